# Puts the published folder together: the page's files, the program, and the
# service worker stamped with a version made from all of them, so that any
# change to the page reaches a browser that has it cached.
#   cmake -DQUELLE=web -DZIEL=seite -DPROGRAMM=zyklor.js -DTERSER=/usr/bin/terser -P web/seite.cmake
get_filename_component(programm_ordner ${PROGRAMM} DIRECTORY)
set(dateien ${QUELLE}/bedienung.js ${QUELLE}/manifest.webmanifest
            ${QUELLE}/LIZENZEN.txt ${QUELLE}/../data/zyklor.svg ${PROGRAMM} ${programm_ordner}/zyklor.wasm)
file(MAKE_DIRECTORY ${ZIEL})
# "Über" names the program as the first line of --version does, and its
# licence's copyright line, both from their one source.
file(READ ${QUELLE}/../platform/start/version.cpp version_quelle)
string(REGEX MATCH "\"(zyklor [^\"\\\\]*)\\\\n\"" treffer "${version_quelle}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "no version line in platform/start/version.cpp")
endif()
set(programm_version "${CMAKE_MATCH_1}")
file(STRINGS ${QUELLE}/../LICENSE copyright LIMIT_COUNT 1)
file(READ ${QUELLE}/index.html seite)
string(REPLACE "@ZYKLOR@" "${programm_version}" seite "${seite}")
string(REPLACE "@COPYRIGHT@" "${copyright}" seite "${seite}")
file(WRITE ${ZIEL}/index.html "${seite}")
set(summen "${seite}")
foreach(datei IN LISTS dateien)
  file(COPY ${datei} DESTINATION ${ZIEL})
  get_filename_component(name ${datei} NAME)
  if(name MATCHES "\\.js$")
    # Compressed and local names shortened; the names the scripts share stay.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                            ${TERSER} ${datei} --compress --mangle -o ${ZIEL}/${name}
                    RESULT_VARIABLE ergebnis)
    if(NOT ergebnis EQUAL 0)
      message(FATAL_ERROR "terser could not minify ${datei}")
    endif()
  endif()
  file(SHA256 ${ZIEL}/${name} summe)
  string(APPEND summen ${summe})
endforeach()
file(READ ${QUELLE}/sw.js sw)
string(APPEND summen ${sw})
string(SHA256 version "${summen}")
string(SUBSTRING ${version} 0 16 version)
string(REPLACE "@VERSION@" ${version} sw "${sw}")
file(WRITE ${ZIEL}/sw.js "${sw}")
