# Puts the published folder together: the page's files, the program, and the
# service worker stamped with a version made from all of them, so that any
# change to the page reaches a browser that has it cached.
#   cmake -DQUELLE=web -DZIEL=seite -DPROGRAMM=zyklor.js -DQR=node_modules/lean-qr
#         -DNODE=/usr/bin/node -P web/seite.cmake
get_filename_component(programm_ordner ${PROGRAMM} DIRECTORY)
file(MAKE_DIRECTORY ${ZIEL})
# The QR code's library as its makers built it (its small build: byte mode
# is all a link needs), and its licence behind the fonts'. A module, but
# named .js: every web server sends that as a script, not all know .mjs.
file(COPY_FILE ${QR}/nano.mjs ${ZIEL}/qr.js)
file(READ ${QUELLE}/LIZENZEN.txt lizenzen)
file(READ ${QR}/LICENSE qr_lizenz)
file(READ ${QR}/package.json qr_paket)
string(JSON qr_version GET "${qr_paket}" version)
string(REGEX REPLACE "\n$" "" qr_lizenz "${qr_lizenz}")
string(REGEX REPLACE "\n" "\n  " qr_lizenz "${qr_lizenz}")
file(WRITE ${ZIEL}/LIZENZEN.txt "${lizenzen}
Den QR-Code eines Links zeichnet lean-qr ${qr_version} (qr.js, aus npm), unter
dieser Lizenz:

  ${qr_lizenz}
")
# Those two are in place already; the rest is copied below.
set(geschrieben ${ZIEL}/qr.js ${ZIEL}/LIZENZEN.txt)
set(dateien ${QUELLE}/bedienung.js ${QUELLE}/manifest.webmanifest ${QUELLE}/manifest.en.webmanifest
            ${QUELLE}/../data/zyklor.svg ${PROGRAMM} ${programm_ordner}/zyklor.wasm)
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
# Scripts and markup minified (web/verkleinern.js, Debian's terser).
function(verkleinern quelle ziel)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                          ${NODE} ${QUELLE}/verkleinern.js ${quelle} ${ziel}
                  RESULT_VARIABLE ergebnis)
  if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "could not minify ${quelle}")
  endif()
endfunction()
file(WRITE ${ZIEL}/index.html "${seite}")
verkleinern(${ZIEL}/index.html ${ZIEL}/index.html)
file(READ ${ZIEL}/index.html seite)
set(summen "${seite}")
# Each file's checksum for the service worker, which takes the copies the
# page loaded only where they are this version's.
string(SHA256 summe "${seite}")
string(SUBSTRING ${summe} 0 16 summe)
set(tabelle "'index.html': '${summe}'")
foreach(datei IN LISTS dateien geschrieben)
  get_filename_component(name ${datei} NAME)
  if(NOT datei STREQUAL "${ZIEL}/${name}")
    file(COPY ${datei} DESTINATION ${ZIEL})
  endif()
  # Compressed and local names shortened; the names the scripts share stay.
  if(name MATCHES "\\.js$" AND NOT name STREQUAL qr.js)
    verkleinern(${datei} ${ZIEL}/${name})
  endif()
  file(SHA256 ${ZIEL}/${name} summe)
  string(APPEND summen ${summe})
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
verkleinern(${ZIEL}/sw.js ${ZIEL}/sw.js)
