# Reads packaging/release-notes (its head says how it is written) into the
# AppStream data's <releases> and the Debian changelog, so that both tell the
# same changes. Sets ZUMEKO_APPSTREAM_RELEASES, ZUMEKO_CHANGELOG and
# ZUMEKO_RELEASE_DATE, the newest release's day.
#
#   zumeko_read_release_notes(FILE MAINTAINER)

function(zumeko_read_release_notes file maintainer)
  file(STRINGS ${file} lines)
  set(appstream "")
  set(changelog "")
  set(version "")
  set(newest "")
  set(number 0)
  # An item, a release and a changelog entry end where the next begins or
  # the file ends, with what these hold once one is open.
  set(end_item "")
  set(end_release "")
  set(end_entry "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    elseif(line MATCHES "^([0-9][0-9A-Za-z.+~-]*) ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
      set(version ${CMAKE_MATCH_1})
      set(date ${CMAKE_MATCH_2})
      if(newest STREQUAL "")
        set(newest ${version})
        set(newest_date ${date})
      endif()
      # Debian's changelogs give the day as RFC 2822 does, weekday first.
      execute_process(COMMAND date -u -R -d ${date}
        OUTPUT_VARIABLE rfc2822_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      string(APPEND appstream "${end_item}${end_release}"
        "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n        <ul>\n")
      string(APPEND changelog "${end_entry}zumeko (${version}) unstable; urgency=medium\n\n")
      set(end_item "")
      set(end_release "        </ul>\n      </description>\n    </release>\n")
      set(end_entry "\n -- ${maintainer}  ${rfc2822_date}\n\n")
      continue()
    elseif(NOT version STREQUAL "" AND line MATCHES "^- (.+)$")
      string(APPEND appstream "${end_item}          <li>")
      string(APPEND changelog "  * ")
      set(end_item "</li>\n")
    elseif(NOT end_item STREQUAL "" AND line MATCHES "^  ([^ ].*)$")
      string(APPEND appstream " ")
      string(APPEND changelog "    ")
    else()
      message(FATAL_ERROR "${file}:${number}: neither a release's version and date, nor a change, nor its "
        "continuation: \"${line}\"")
    endif()
    # The change's text, or the next line of it.
    string(APPEND changelog "${CMAKE_MATCH_1}\n")
    string(REPLACE "&" "&amp;" text "${CMAKE_MATCH_1}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(APPEND appstream "${text}")
  endforeach()

  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the newest release is \"${newest}\", but the project's version is "
      "${PROJECT_VERSION}: write the notes of ${PROJECT_VERSION} at its head")
  endif()
  # The last entry ends the file, with no blank line after it.
  string(REGEX REPLACE "\n$" "" end_entry "${end_entry}")
  set(ZUMEKO_APPSTREAM_RELEASES "${appstream}${end_item}${end_release}" PARENT_SCOPE)
  set(ZUMEKO_CHANGELOG "${changelog}${end_entry}" PARENT_SCOPE)
  set(ZUMEKO_RELEASE_DATE ${newest_date} PARENT_SCOPE)
endfunction()
