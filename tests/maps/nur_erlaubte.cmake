# cmake -DLINKS=FILE -DERLAUBT=ROOMS -P nur_erlaubte.cmake: fails when the
# targets in FILE (a list, written at configuration) hold a room of the
# program (zyklor_...) that is not among ROOMS.
cmake_minimum_required(VERSION 3.20)
file(READ ${LINKS} gelinkt)
set(fremd)
foreach(link ${gelinkt})
  if(link MATCHES "^zyklor_" AND NOT link IN_LIST ERLAUBT)
    list(APPEND fremd ${link})
  endif()
endforeach()
if(NOT gelinkt OR fremd)
  list(JOIN fremd " " fremd)
  message(FATAL_ERROR "test_maps links ${fremd} beside ${ERLAUBT} (all it links: ${gelinkt})")
endif()
message(STATUS "test_maps links: ${gelinkt}")
