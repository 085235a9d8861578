# The game asks for its fonts by fixed file names. Debian's fonts are installed under those names: the default one among
# the resources, the Korean and Chinese ones in the archives that the game unpacks on first start.

# Copies `file` of the Debian `package` to `destination`, and the package's licence to licences/.
function(provide_font destination package file)
  string(MAKE_C_IDENTIFIER "FONT_${file}" source)
  find_file(${source} ${file} PATHS /usr/share/fonts
    PATH_SUFFIXES opentype/mplus truetype/nanum truetype/wqy NO_DEFAULT_PATH)
  if(NOT ${source})
    message(FATAL_ERROR "The font ${file} is missing: install ${package}")
  endif()
  configure_file(${${source}} ${destination} COPYONLY)
  configure_file(/usr/share/doc/${package}/copyright ${CMAKE_BINARY_DIR}/licences/${package}.txt COPYONLY)
endfunction()

set(FONT_STAGE ${CMAKE_BINARY_DIR}/fonts)
set(FONT_ARCHIVES ${CMAKE_BINARY_DIR}/archives)

# Zips the staged fonts that follow `name`.
function(add_font_archive name)
  list(TRANSFORM ARGN PREPEND ${FONT_STAGE}/ OUTPUT_VARIABLE fonts)
  add_custom_command(OUTPUT ${FONT_ARCHIVES}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FONT_ARCHIVES}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${FONT_ARCHIVES}/${name} --format=zip ${ARGN}
    WORKING_DIRECTORY ${FONT_STAGE}
    DEPENDS ${fonts}
    VERBATIM)
endfunction()

provide_font(${CMAKE_BINARY_DIR}/res/mgenplus-1c-regular.ttf fonts-mplus Mplus1-Medium.otf)
provide_font(${FONT_STAGE}/NanumBarunGothic.ttf fonts-nanum NanumBarunGothic.ttf)
# One font covers both Chinese scripts.
provide_font(${FONT_STAGE}/ZCOOLQingKeHuangYou-Regular.ttf fonts-wqy-microhei wqy-microhei.ttc)
provide_font(${FONT_STAGE}/wt011.ttf fonts-wqy-microhei wqy-microhei.ttc)

add_font_archive(font.zip ZCOOLQingKeHuangYou-Regular.ttf wt011.ttf)
add_font_archive(font_korean.zip NanumBarunGothic.ttf)
add_custom_target(fonts DEPENDS ${FONT_ARCHIVES}/font.zip ${FONT_ARCHIVES}/font_korean.zip)
