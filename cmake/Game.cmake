# The desktop program, and what is installed with it.
configure_file(assets/about.html about.html COPYONLY)

add_executable(veruvo-voza src/app/main.cpp)
target_link_libraries(veruvo-voza PRIVATE app desktop)
add_dependencies(veruvo-voza assets)

# The program looks for its files in ../share/veruvo-voza, so the installed tree can be moved as a whole.
install(TARGETS veruvo-voza DESTINATION bin)
install(FILES assets/about.html DESTINATION share/veruvo-voza)
install(DIRECTORY ${CMAKE_BINARY_DIR}/res ${CMAKE_BINARY_DIR}/archives ${CMAKE_BINARY_DIR}/licences
  DESTINATION share/veruvo-voza PATTERN .manifest EXCLUDE)

set(app_id com.veruvovoza.game)
install(FILES packaging/${app_id}.desktop DESTINATION share/applications)
install(FILES packaging/${app_id}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/res/Images/icon.png DESTINATION share/icons/hicolor/192x192/apps RENAME ${app_id}.png)
