# The programs find what they load in ../share beside their own folder: content/, fonts/ and icons.tsv.

set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${share}/content SYMBOLIC)

# The fonts were found in libraries.cmake.
foreach(link title:Vollkorn-Bold regular:PTS55F italic:PTS56F bold:PTS75F bold-italic:PTS76F fallback:DejaVuSans)
  string(REPLACE ":" ";" pair ${link})
  list(GET pair 0 name)
  list(GET pair 1 font)
  file(CREATE_LINK ${FONT_FILE_${font}} ${share}/fonts/${name}.ttf SYMBOLIC)
endforeach()

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${share}/icons.tsv
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${CMAKE_SOURCE_DIR}/content ${share}/icons.tsv
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${content_files}
  COMMENT "Extracting the icons in use")
add_custom_target(resources DEPENDS ${share}/icons.tsv)
