# Runs in CPack before the package is built: strips the staged binaries as
# Debian's tools do, without symbols or the compiler's notes and comments.
file(GLOB_RECURSE dateien LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(datei ${dateien})
  file(READ ${datei} kopf LIMIT 4 HEX)
  if(kopf STREQUAL "7f454c46")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                            --strip-unneeded ${datei} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "cannot strip ${datei}")
    endif()
  endif()
endforeach()
