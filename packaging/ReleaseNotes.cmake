# Reads packaging/release-notes (its head says how it is written) into the
# AppStream data's <releases> and the Debian changelog, so that both tell the
# same changes. Sets ZUMEKO_APPSTREAM_RELEASES, ZUMEKO_CHANGELOG and
# ZUMEKO_RELEASE_DATE, the newest release's day.
#
#   zumeko_read_release_notes(FILE MAINTAINER)

set(zumeko_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(zumeko_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

# A day as RFC 2822 writes it, weekday first, as Debian's changelogs do
# (Sakamoto's rule for the weekday).
function(zumeko_rfc2822_date year month day out)
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET month_offsets ${index} month_offset)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${day}) % 7")
  list(GET zumeko_weekdays ${weekday} weekday_name)
  list(GET zumeko_months ${index} month_name)
  set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The reader's steps at the end of an item and of a release, in its scope.
macro(zumeko_end_item)
  if(NOT item STREQUAL "")
    string(REPLACE "&" "&amp;" item "${item}")
    string(REPLACE "<" "&lt;" item "${item}")
    string(REPLACE ">" "&gt;" item "${item}")
    string(APPEND appstream "          <li>${item}</li>\n")
    set(item "")
  endif()
endmacro()
macro(zumeko_end_release)
  zumeko_end_item()
  if(NOT version STREQUAL "")
    string(APPEND appstream "        </ul>\n      </description>\n    </release>\n")
    string(APPEND changelog "\n -- ${maintainer}  ${date}\n")
  endif()
endmacro()

function(zumeko_read_release_notes file maintainer)
  file(STRINGS ${file} lines)

  set(appstream "")
  set(changelog "")
  set(item "")  # the item being read, for AppStream's <li>
  set(version "")
  set(newest "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    elseif(line MATCHES "^([0-9][0-9A-Za-z.+~-]*) (([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9]))$")
      zumeko_end_release()
      set(version ${CMAKE_MATCH_1})
      set(iso_date ${CMAKE_MATCH_2})
      zumeko_rfc2822_date(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} date)
      if(newest STREQUAL "")
        set(newest ${version})
        set(newest_date ${iso_date})
      else()
        string(APPEND changelog "\n")
      endif()
      string(APPEND appstream
        "    <release version=\"${version}\" date=\"${iso_date}\">\n      <description>\n        <ul>\n")
      string(APPEND changelog "zumeko (${version}) unstable; urgency=medium\n\n")
    elseif(NOT version STREQUAL "" AND line MATCHES "^- (.+)$")
      zumeko_end_item()
      set(item "${CMAKE_MATCH_1}")
      string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
    elseif(NOT item STREQUAL "" AND line MATCHES "^  ([^ ].*)$")
      string(APPEND item " ${CMAKE_MATCH_1}")
      string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
    else()
      message(FATAL_ERROR "${file}:${number}: neither a release's version and date, nor a change, nor its "
        "continuation: \"${line}\"")
    endif()
  endforeach()
  zumeko_end_release()

  if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the newest release is \"${newest}\", but the project's version is "
      "${PROJECT_VERSION}: write the notes of ${PROJECT_VERSION} at its head")
  endif()
  set(ZUMEKO_APPSTREAM_RELEASES "${appstream}" PARENT_SCOPE)
  set(ZUMEKO_CHANGELOG "${changelog}" PARENT_SCOPE)
  set(ZUMEKO_RELEASE_DATE ${newest_date} PARENT_SCOPE)
endfunction()
