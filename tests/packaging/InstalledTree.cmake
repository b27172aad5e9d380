# Installs the build in BUILD_DIR under a scratch root in WORK_DIR, as a
# package would, and checks what a desktop sees there: exactly the expected
# files, in the install folders the build was configured with; a desktop
# entry and AppStream data that the desktops' validators accept; the version
# and its notes in the AppStream release; and each icon at its size. The
# scratch root is removed afterwards, whatever the outcome.
#
#   cmake -D BUILD_DIR=... -D WORK_DIR=... -D VERSION=... -D DESKTOP_FILE_VALIDATE=... -D APPSTREAMCLI=...
#         -D BINDIR=... -D DATADIR=... -D DOCDIR=... -D MANDIR=... -D AUDIO_MODULE=... -D "ICON_SIZES=16;22;..."
#         -P InstalledTree.cmake

set(root ${WORK_DIR}/root)

# The install folders as paths under the root: relative ones lie under the
# prefix, /usr.
foreach(folder BINDIR DATADIR DOCDIR MANDIR AUDIO_MODULE)
  if(NOT IS_ABSOLUTE "${${folder}}")
    set(${folder} /usr/${${folder}})
  endif()
  string(REGEX REPLACE "^/+" "" ${folder} "${${folder}}")
endforeach()
set(desktop_entry ${root}/${DATADIR}/applications/zumeko.desktop)
set(metainfo ${root}/${DATADIR}/metainfo/nl.zumeko.zumeko.metainfo.xml)

set(expected
  ${BINDIR}/zumeko
  ${AUDIO_MODULE}
  ${DATADIR}/applications/zumeko.desktop
  ${DATADIR}/metainfo/nl.zumeko.zumeko.metainfo.xml
  ${DOCDIR}/LiberationSans-LICENCE
  ${DOCDIR}/changelog.gz
  ${DOCDIR}/copyright
  ${MANDIR}/man6/zumeko.6.gz)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/zumeko.png)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/Failures.cmake)

# The width and height from a PNG's header chunk, or nothing if it is not one.
function(PngSize file out)
  set(${out} "" PARENT_SCOPE)
  file(READ ${file} header LIMIT 24 HEX)
  if(header MATCHES "^89504e470d0a1a0a0000000d49484452(........)(........)$")
    math(EXPR width "0x${CMAKE_MATCH_1}")
    math(EXPR height "0x${CMAKE_MATCH_2}")
    set(${out} "${width}x${height}" PARENT_SCOPE)
  endif()
endfunction()

# Fails for each text after `file` that the file does not hold; a text that
# starts a line begins with a line break, which the failure leaves out.
function(RequireTexts file)
  file(READ ${file} text)
  foreach(wanted IN LISTS ARGN)
    string(FIND "${text}" "${wanted}" at)
    if(at EQUAL -1)
      string(STRIP "${wanted}" named)
      Fail("${file} has no ${named}")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  Fail("cmake --install failed:\n${output}")
else()
  file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  set(missing ${expected})
  list(REMOVE_ITEM missing ${installed})
  set(unexpected ${installed})
  list(REMOVE_ITEM unexpected ${expected})
  if(missing)
    Fail("not installed: ${missing}")
  endif()
  if(unexpected)
    Fail("installed but not expected: ${unexpected}")
  endif()

  if(EXISTS ${desktop_entry})
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_entry}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    # It lets warnings pass, so it must have nothing to say.
    if(NOT status EQUAL 0 OR output)
      Fail("desktop-file-validate ${desktop_entry}: status ${status}\n${output}")
    endif()
    # The game speaks Dutch, and so does its entry, beside the English.
    RequireTexts(${desktop_entry} "\nGenericName[nl]=" "\nComment[nl]=")
  endif()
  if(EXISTS ${metainfo})
    # The metainfo as `validate` checks it, and also against the desktop
    # entry and icon beside it; warnings fail too.
    execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${root}
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
      Fail("appstreamcli validate-tree --no-net ${root}: status ${status}\n${output}")
    endif()
    RequireTexts(${metainfo} "<summary xml:lang=\"nl\">" "<p xml:lang=\"nl\">")
    file(READ ${metainfo} text)
    string(REPLACE "." "[.]" version_pattern "${VERSION}")
    if(NOT text MATCHES "<release version=\"${version_pattern}\"[^>]*>[ \n]*<description>[ \n]*<ul>[ \n]*<li>[^<]")
      Fail("${metainfo} has no release ${VERSION} with its notes")
    endif()
  endif()

  foreach(size IN LISTS ICON_SIZES)
    set(icon ${root}/${DATADIR}/icons/hicolor/${size}x${size}/apps/zumeko.png)
    if(EXISTS ${icon})
      PngSize(${icon} actual)
      if(NOT actual STREQUAL "${size}x${size}")
        Fail("${icon} is '${actual}', not a ${size}x${size} PNG")
      endif()
    endif()
  endforeach()
endif()
file(REMOVE_RECURSE ${WORK_DIR})

ReportFailures()
