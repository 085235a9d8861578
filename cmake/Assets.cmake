include(${CMAKE_CURRENT_LIST_DIR}/Fonts.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Levels.cmake)

# Runs on every build: the compiler itself works out what has changed.
add_custom_target(assets ALL
  COMMAND assetc compile ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/res ${GENERATED_ASSETS}
  COMMENT "Compiling assets"
  VERBATIM)
add_dependencies(assets fonts levels)
