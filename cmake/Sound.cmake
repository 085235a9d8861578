# The encoded sounds are committed, so only the `sounds` target needs the packages in tools/sound/packages.txt.
# The system's interpreter comes first because it is the one that sees a packaged numpy.
find_program(SOUND_PYTHON python3 HINTS /usr/bin)
find_program(FFMPEG_COMMAND ffmpeg)

add_custom_target(sounds
  COMMAND ${SOUND_PYTHON} -B tools/sound/make_sounds.py assets/sound
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Remaking the music and sound effects"
  VERBATIM)

add_test(NAME sound_files COMMAND ${SOUND_PYTHON} ${PROJECT_SOURCE_DIR}/tests/sound/check_sounds.py)
if(NOT SOUND_PYTHON OR NOT FFMPEG_COMMAND)
  message(STATUS "The sound_files test is disabled: it needs python3 and the ffmpeg command")
  set_tests_properties(sound_files PROPERTIES DISABLED TRUE)
endif()
