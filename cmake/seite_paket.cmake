# After the Debian package: the page's package for teachers,
# zyklor-seite-VERSION.zip, beside it. web/bauen builds the page (where the
# browser test built it already, it only checks it is up to date); without
# emscripten the .deb comes alone, and this says why.
find_program(zyklor_emxx em++)
if(NOT zyklor_emxx)
  message(WARNING "the page's zip is left out: it needs Debian's emscripten (tools/einrichten --tests)")
  return()
endif()
execute_process(COMMAND ${CPACK_ZYKLOR_QUELLEN}/web/bauen ${CPACK_ZYKLOR_SEITE}
                OUTPUT_QUIET RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "web/bauen could not build the page's zip")
endif()
file(GLOB zip ${CPACK_ZYKLOR_SEITE}/zyklor-seite-*.zip)
# Where CPack puts the .deb once this script is done.
file(COPY ${zip} DESTINATION ${CPACK_PACKAGE_DIRECTORY})
