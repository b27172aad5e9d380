# Finds Liberation Sans 2, the fonts built into the program, and their licence:
# sets ZUMEKO_FONT_DIR and ZUMEKO_FONT_LICENCE unless they were given.
#
# The layout is measured with the 2.x fonts. Debian packs them in one folder
# on Debian 12 (fonts-liberation2; its fonts-liberation is still 1.x) and in
# another from Debian 13 on (fonts-liberation), where the 1.x fonts lay before,
# so a folder is taken by the version of the fonts it holds. Each licence is
# the copyright file of the package that owns the folder.

set(zumeko_font_folders
  /usr/share/fonts/truetype/liberation /usr/share/doc/fonts-liberation/copyright
  /usr/share/fonts/truetype/liberation2 /usr/share/doc/fonts-liberation2/copyright)
set(zumeko_font_names LiberationSans-Regular.ttf LiberationSans-Bold.ttf)

# The major version of a TrueType font: the integer part of the fontRevision
# in its head table, or 0 if the file is no font with one.
function(zumeko_font_major_version file out)
  set(${out} 0 PARENT_SCOPE)
  file(READ ${file} header LIMIT 12 HEX)
  if(NOT header MATCHES "^00010000(....)")
    return()
  endif()
  math(EXPR tables "0x${CMAKE_MATCH_1}")
  # The table records follow the header, 16 bytes each: tag, checksum, offset, length.
  math(EXPR size "16 * ${tables}")
  file(READ ${file} records OFFSET 12 LIMIT ${size} HEX)
  string(REGEX MATCHALL "................................" records "${records}")
  foreach(record IN LISTS records)
    if(record MATCHES "^68656164........(........)")  # "head"
      math(EXPR at "0x${CMAKE_MATCH_1} + 4")
      file(READ ${file} revision OFFSET ${at} LIMIT 2 HEX)
      math(EXPR major "0x${revision}")
      set(${out} ${major} PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# Whether every font the program needs is in FOLDER, at version 2 or later.
function(zumeko_holds_liberation_2 folder out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(name IN LISTS zumeko_font_names)
    if(NOT EXISTS ${folder}/${name})
      return()
    endif()
    zumeko_font_major_version(${folder}/${name} major)
    if(major LESS 2)
      return()
    endif()
  endforeach()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

if(NOT ZUMEKO_FONT_DIR)
  while(zumeko_font_folders)
    list(POP_FRONT zumeko_font_folders folder licence)
    zumeko_holds_liberation_2(${folder} found)
    if(found AND EXISTS ${licence})
      set(ZUMEKO_FONT_DIR ${folder} CACHE PATH "Where LiberationSans-*.ttf 2.x are")
      set(ZUMEKO_FONT_LICENCE ${licence} CACHE FILEPATH "The fonts' licence")
      break()
    endif()
  endwhile()
endif()

set(zumeko_font_help "on Debian install fonts-liberation2 (Debian 12) or fonts-liberation (Debian 13 and later), as \
tools/install-dependencies does; elsewhere set ZUMEKO_FONT_DIR and ZUMEKO_FONT_LICENCE (see the README)")
if(NOT ZUMEKO_FONT_DIR)
  message(FATAL_ERROR " Liberation Sans 2 is missing: ${zumeko_font_help}")
endif()
zumeko_holds_liberation_2(${ZUMEKO_FONT_DIR} found)
if(NOT found)
  list(JOIN zumeko_font_names " and " names)
  message(FATAL_ERROR " ${ZUMEKO_FONT_DIR} holds no ${names} of version 2 or later: ${zumeko_font_help}")
endif()
if(NOT EXISTS "${ZUMEKO_FONT_LICENCE}")
  message(FATAL_ERROR " The fonts' licence, '${ZUMEKO_FONT_LICENCE}', is missing: ${zumeko_font_help}")
endif()
