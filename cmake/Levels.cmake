# The mini-games' level layouts, tiles and tables are made from assets/levels, for the asset compiler to pick up.
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated)
file(GLOB level_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/assets/levels/*.txt ${PROJECT_SOURCE_DIR}/tools/levels/*.py)

add_custom_command(OUTPUT ${GENERATED_ASSETS}/levels.stamp
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/levels/make_levels.py
    ${PROJECT_SOURCE_DIR}/assets/levels ${GENERATED_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_ASSETS}/levels.stamp
  DEPENDS ${level_sources}
  COMMENT "Making the mini-games' levels"
  VERBATIM)
add_custom_target(levels DEPENDS ${GENERATED_ASSETS}/levels.stamp)
