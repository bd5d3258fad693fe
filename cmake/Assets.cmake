# The target `assets` fills <build>/assets, where the programs look for them.

set(asset_output ${PROJECT_BINARY_DIR}/assets)
set(copied_assets)

function(kolbrix_copy_asset source destination)
  add_custom_command(OUTPUT ${asset_output}/${destination}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${asset_output}/${destination}
    DEPENDS ${source} COMMENT "Copying ${destination}" VERBATIM)
  set(copied_assets ${copied_assets} ${asset_output}/${destination} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets
  assets/data/* assets/rigs/* assets/text/*)
foreach(asset IN LISTS plain_assets)
  kolbrix_copy_asset(${PROJECT_SOURCE_DIR}/assets/${asset} ${asset})
endforeach()

foreach(weight Black Bold)
  find_file(FONT_${weight} Mplus1-${weight}.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
  kolbrix_copy_asset(${FONT_${weight}} fonts/${weight}.otf)
endforeach()

add_custom_target(assets ALL DEPENDS ${copied_assets})

include(${CMAKE_CURRENT_LIST_DIR}/BakeArt.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/BakeAudio.cmake OPTIONAL)
