# Bakes every score and recipe in assets/audio/ to <build>/assets/audio/<name>.ogg, one build step a clip.

foreach(tool abc2midi fluidsynth sox oggenc)
  find_program(KOLBRIX_TOOL_${tool} ${tool} REQUIRED)
endforeach()
find_file(KOLBRIX_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

set(bake_clip ${PROJECT_SOURCE_DIR}/bake/bake-clip.sh)
set(clip_folder ${PROJECT_BINARY_DIR}/assets/audio)
file(GLOB clip_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/audio/*.abc ${PROJECT_SOURCE_DIR}/assets/audio/*.sox)

set(clips)
foreach(source ${clip_sources})
  get_filename_component(name ${source} NAME_WE)
  add_custom_command(
    OUTPUT ${clip_folder}/${name}.ogg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${clip_folder}
    COMMAND bash ${bake_clip} ${source} ${clip_folder}/${name}.ogg ${KOLBRIX_SOUNDFONT}
    DEPENDS ${source} ${bake_clip}
    COMMENT "Baking sound ${name}"
    VERBATIM)
  list(APPEND clips ${clip_folder}/${name}.ogg)
endforeach()

add_custom_target(audio DEPENDS ${clips})
add_dependencies(assets audio)
