# Settings of the build, which the game reads with `Device::setting(NAME)`. Each is a CMake option `VERUVO_<NAME>`, and
# an environment variable of the same name overrides it at run time. A value that starts with "./" names a file beside
# the "res" folder and reaches the game as a file:// address, so an installed tree can be moved.
set(SETTING_DEFAULTS "")
macro(add_setting name default description)
  set(VERUVO_${name} "${default}" CACHE STRING "${description}")
  string(APPEND SETTING_DEFAULTS "{\"${name}\", R\"setting(${VERUVO_${name}})setting\"},\n")
endmacro()

add_setting(TITLE_MOVIE_URL "" "Archive of the title movie; empty for none")
add_setting(CHINESE_FONT_URL ./archives/font.zip "Archive of the Chinese fonts")
add_setting(KOREAN_FONT_URL ./archives/font_korean.zip "Archive of the Korean font")
add_setting(TEXTURE_URL "" "Archive of extra room textures; empty for none")
add_setting(ENDING_MOVIE_URL "" "Archive of the ending movie; empty for none")
add_setting(DEVELOPER_URL ./about.html "Link to the developer's page")
add_setting(SOCIAL_URL ./about.html "Link to the game's social page")
add_setting(REVIEW_URL ./about.html "Link for writing a review")
add_setting(STORE_URL ./about.html "Link to the store")
add_setting(FOLLOW_URL ./about.html "Link of the invitation to follow the developer")
add_setting(AD_UNIT_ID "" "Identifier of the rewarded video's ad unit")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/SettingDefaults.inc CONTENT "@SETTING_DEFAULTS@" @ONLY)
