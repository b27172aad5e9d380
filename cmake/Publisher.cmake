# Who publishes the game, as AppStream asks of a published application and
# Windows' list of apps shows: its web page and its developer. The defaults
# are placeholders, as the Debian package's Maintainer's is. Sets
# ZUMEKO_HOMEPAGE, its host ZUMEKO_HOMEPAGE_HOST, ZUMEKO_DEVELOPER, and
# ZUMEKO_COPYRIGHT, the copyright line of the game's own files in
# packaging/copyright.
set(ZUMEKO_HOMEPAGE "https://placeholder.invalid/set-ZUMEKO_HOMEPAGE" CACHE STRING
  "The game's web page, for the AppStream data and Windows' list of apps: the default is a placeholder")
set(ZUMEKO_DEVELOPER "Placeholder Developer (set ZUMEKO_DEVELOPER)" CACHE STRING
  "Who develops the game, for the AppStream data and Windows' list of apps: the default is a placeholder")
if(NOT ZUMEKO_HOMEPAGE MATCHES "^https?://([^/:]+)")
  message(FATAL_ERROR " ZUMEKO_HOMEPAGE must be a web address, not '${ZUMEKO_HOMEPAGE}'")
endif()
set(ZUMEKO_HOMEPAGE_HOST ${CMAKE_MATCH_1})
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/copyright copyright_lines REGEX "^Copyright: .")
list(GET copyright_lines 0 ZUMEKO_COPYRIGHT)
string(REPLACE "Copyright: " "Copyright (c) " ZUMEKO_COPYRIGHT "${ZUMEKO_COPYRIGHT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/copyright)
