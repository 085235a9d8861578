# The hint tables of all languages come from one source, so that their ids and conditions cannot drift apart.
find_package(Python3 3.8 REQUIRED COMPONENTS Interpreter)

set(hint_source ${PROJECT_SOURCE_DIR}/assets/text/hints.txt)
set(hint_generator ${PROJECT_SOURCE_DIR}/tools/hints/make_hints.py)
set(hint_directory ${CMAKE_BINARY_DIR}/res/CsvData)
set(hint_tables Japanese English Korean Simplified Traditional)
list(TRANSFORM hint_tables REPLACE ".+" "${hint_directory}/Hint_\\0_fix.csv")

add_custom_command(
  OUTPUT ${hint_tables}
  COMMAND Python3::Interpreter ${hint_generator} ${hint_source} ${hint_directory}
  DEPENDS ${hint_generator} ${hint_source}
  COMMENT "Making the hint tables"
  VERBATIM)
add_custom_target(hints ALL DEPENDS ${hint_tables})
