# Puts the published folder together: the page's files, the program, and the
# service worker stamped with a version made from all of them, so that any
# change to the page reaches a browser that has it cached.
#   cmake -DQUELLE=web -DZIEL=seite -DPROGRAMM=zyklor.js -P web/seite.cmake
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
# Each file's checksum for the service worker, which takes the copies the
# page loaded only where they are this version's.
string(SHA256 summe "${seite}")
string(SUBSTRING ${summe} 0 16 summe)
set(tabelle "'index.html': '${summe}'")
foreach(datei IN LISTS dateien)
  file(COPY ${datei} DESTINATION ${ZIEL})
  file(SHA256 ${datei} summe)
  string(APPEND summen ${summe})
  get_filename_component(name ${datei} NAME)
  string(SUBSTRING ${summe} 0 16 summe)
  string(APPEND tabelle ",\n  '${name}': '${summe}'")
endforeach()
file(READ ${QUELLE}/sw.js sw)
string(APPEND summen ${sw})
string(SHA256 version "${summen}")
string(SUBSTRING ${version} 0 16 version)
string(REPLACE "@VERSION@" ${version} sw "${sw}")
string(REPLACE "@SUMMEN@" "{\n  ${tabelle}\n}" sw "${sw}")
file(WRITE ${ZIEL}/sw.js "${sw}")
