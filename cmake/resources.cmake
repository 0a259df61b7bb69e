# The programs find what they load in ../share beside their own folder: content/, fonts/ and icons.tsv.

set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${share}/content SYMBOLIC)
# A feature's folder may hold its own layouts (.xml) and texts (.csv) beside its code.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src ${share}/features SYMBOLIC)

# The fonts were found in libraries.cmake.
foreach(link title:Vollkorn-Bold regular:PTS55F italic:PTS56F bold:PTS75F bold-italic:PTS76F fallback:DejaVuSans)
  string(REPLACE ":" ";" pair ${link})
  list(GET pair 0 name)
  list(GET pair 1 font)
  file(CREATE_LINK ${FONT_FILE_${font}} ${share}/fonts/${name}.ttf SYMBOLIC)
endforeach()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/* ${CMAKE_SOURCE_DIR}/src/*.xml)
add_custom_command(OUTPUT ${share}/icons.tsv
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/src
          ${share}/icons.tsv
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${content_files}
  COMMENT "Extracting the icons in use")
add_custom_target(resources DEPENDS ${share}/icons.tsv)

# The game's features: every `void Register<Name>(Registrar&)` that begins a line of a source under src/, which
# app/game.cpp calls. The build looks again whenever a source changes, and a source file that comes or goes makes it
# configure again, which looks too: a removed file touches no source that is left.
set(feature_list ${CMAKE_BINARY_DIR}/generated/app/feature_list.h)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCES=${CMAKE_SOURCE_DIR}/src -DOUTPUT=${feature_list} -P
                        ${CMAKE_SOURCE_DIR}/cmake/features.cmake COMMAND_ERROR_IS_FATAL ANY)
add_custom_command(OUTPUT ${feature_list}
  COMMAND ${CMAKE_COMMAND} -DSOURCES=${CMAKE_SOURCE_DIR}/src -DOUTPUT=${feature_list} -P
          ${CMAKE_SOURCE_DIR}/cmake/features.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/features.cmake ${game_sources}
  COMMENT "Finding the features' Register functions")
