# The programs find what they load in ../share beside their own folder: content/, fonts/ and icons.tsv.

set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/fonts)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${share}/content SYMBOLIC)

function(dunmarrow_font name)
  find_file(FONT_${name} NAMES ${ARGN} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/vollkorn opentype/vollkorn truetype/paratype truetype/dejavu TTF)
  file(CREATE_LINK ${FONT_${name}} ${share}/fonts/${name}.ttf SYMBOLIC)
endfunction()

dunmarrow_font(title Vollkorn-Bold.ttf Vollkorn-Bold.otf)
dunmarrow_font(regular PTS55F.ttf)
dunmarrow_font(italic PTS56F.ttf)
dunmarrow_font(bold PTS75F.ttf)
dunmarrow_font(bold-italic PTS76F.ttf)
dunmarrow_font(fallback DejaVuSans.ttf)

find_program(NODE NAMES node nodejs REQUIRED)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
add_custom_command(OUTPUT ${share}/icons.tsv
  COMMAND ${NODE} ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${CMAKE_SOURCE_DIR}/content ${share}/icons.tsv
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/setup/extract_icons.mjs ${content_files}
  COMMENT "Extracting the icons in use")
add_custom_target(resources DEPENDS ${share}/icons.tsv)
