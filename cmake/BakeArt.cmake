# Bakes assets/art/<folder>/*.svg into atlases, pictures and sprites.json (see docs/art.md).
# One step per sheet, one per folder and one for the index, so that an edit redoes only what it touches.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ArtLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml)

file(GLOB baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bake/art/*.cpp)
add_executable(kolbrix-bake-art ${baker_sources})
target_link_libraries(kolbrix-bake-art PRIVATE PkgConfig::ArtLibraries)
# Whatever the game is built with, nobody wants to wait for a slow baker.
target_compile_options(kolbrix-bake-art PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(kolbrix-bake-art PRIVATE -fno-sanitize=all)

function(bake_art source assets scratch)
  set(folder_manifests)
  file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*)
  foreach(folder IN LISTS folders)
    file(GLOB shared CONFIGURE_DEPENDS ${source}/${folder}/_*.svg)
    file(GLOB sheets CONFIGURE_DEPENDS RELATIVE ${source} ${source}/${folder}/*.svg)
    list(FILTER sheets EXCLUDE REGEX "/_")

    set(sheet_manifests)
    foreach(sheet IN LISTS sheets)
      add_custom_command(
        OUTPUT ${scratch}/${sheet}.json
        COMMAND kolbrix-bake-art sheet ${assets} ${scratch}/${sheet}.json ${source}/${sheet}
        DEPENDS kolbrix-bake-art ${source}/${sheet} ${shared}
        COMMENT "Drawing ${sheet}"
        VERBATIM)
      list(APPEND sheet_manifests ${scratch}/${sheet}.json)
    endforeach()

    add_custom_command(
      OUTPUT ${scratch}/${folder}.json
      COMMAND kolbrix-bake-art pack ${assets} ${scratch}/${folder}.json ${folder} ${sheet_manifests}
      DEPENDS kolbrix-bake-art ${sheet_manifests}
      COMMENT "Packing the ${folder} atlas"
      VERBATIM)
    list(APPEND folder_manifests ${scratch}/${folder}.json)
  endforeach()

  add_custom_command(
    OUTPUT ${assets}/sprites.json
    COMMAND kolbrix-bake-art index ${assets} ${folder_manifests}
    DEPENDS kolbrix-bake-art ${folder_manifests}
    COMMENT "Indexing the sprites"
    VERBATIM)
  add_custom_target(art DEPENDS ${assets}/sprites.json)
endfunction()

bake_art(${PROJECT_SOURCE_DIR}/assets/art ${PROJECT_BINARY_DIR}/assets ${PROJECT_BINARY_DIR}/baking/art)
add_dependencies(assets art)
