# Puts the published folder together: the page's files, the program, and the
# service worker stamped with a version made from all of them, so that any
# change to the page reaches a browser that has it cached.
# And the same folder as a package for teachers, zyklor-seite-VERSION.zip
# beside it: an IMS content package (SCORM 1.2) for a learning platform.
#   cmake -DQUELLE=web -DZIEL=seite -DPROGRAMM=zyklor.js -DSVG=zyklor_bild.wasm
#         -DFEIGENBAUM=feigenbaum.wasm
#         -DQR=node_modules/lean-qr -DNODE=/usr/bin/node -DESBUILD=/usr/bin/esbuild
#         -P web/seite.cmake
get_filename_component(programm_ordner ${PROGRAMM} DIRECTORY)
# Anew each time: a file the page no longer has goes from the folder too.
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
# The QR code's library as its makers built it (its small build: byte mode
# is all a link needs), and its licence behind the fonts'. A module, but
# named .js: every web server sends that as a script, not all know .mjs.
file(COPY_FILE ${QR}/nano.mjs ${ZIEL}/qr.js)
# The PNG encoder of a saved picture: fast-png with fflate and iobuffer, as
# npm has them, bundled into one module of what the encoder uses (esbuild).
get_filename_component(npm ${QR} DIRECTORY)
execute_process(COMMAND ${ESBUILD} --bundle --format=esm --minify --log-level=warning
                        --outfile=${ZIEL}/png.js
                INPUT_FILE ${QUELLE}/png_eingang.js WORKING_DIRECTORY ${npm}
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "could not bundle the PNG encoder from ${npm}")
endif()
# The SVG writer, the program's own, as a module of its own.
file(COPY_FILE ${SVG} ${ZIEL}/svg.wasm)
# The Feigenbaum diagram's code, fetched when the view is first opened.
file(COPY_FILE ${FEIGENBAUM} ${ZIEL}/feigenbaum.wasm)
# The graphics' fonts, fetched with the first graphics.
file(COPY_FILE ${SCHRIFTEN} ${ZIEL}/schriften.bin)
file(READ ${QUELLE}/LIZENZEN.txt lizenzen)
function(lizenz_anhaengen paket datei text)
  file(READ ${npm}/${paket}/package.json angaben)
  string(JSON version GET "${angaben}" version)
  file(READ ${npm}/${paket}/LICENSE wortlaut)
  string(REGEX REPLACE "\n$" "" wortlaut "${wortlaut}")
  string(REGEX REPLACE "\n" "\n  " wortlaut "${wortlaut}")
  set(lizenzen "${lizenzen}
${text} ${paket} ${version} (${datei}, aus npm), unter
dieser Lizenz:

  ${wortlaut}
" PARENT_SCOPE)
endfunction()
lizenz_anhaengen(lean-qr qr.js "Den QR-Code eines Links zeichnet")
lizenz_anhaengen(fast-png png.js "Gespeicherte PNG-Bilder schreibt")
lizenz_anhaengen(fflate png.js "Deren Daten komprimiert")
lizenz_anhaengen(iobuffer png.js "Die Bytes legt")
file(WRITE ${ZIEL}/LIZENZEN.txt "${lizenzen}")
# Those are in place already; the rest is copied below.
set(geschrieben ${ZIEL}/qr.js ${ZIEL}/png.js ${ZIEL}/svg.wasm ${ZIEL}/feigenbaum.wasm ${ZIEL}/schriften.bin
                ${ZIEL}/LIZENZEN.txt)
# The page's two scripts, its controls and the program's loader after them,
# go out as one file: one download fewer before the menu.
file(READ ${QUELLE}/bedienung.js bedienung)
file(READ ${QUELLE}/start.js start)
file(WRITE ${ZIEL}/bedienung.js "${bedienung}\n${start}")
list(APPEND geschrieben ${ZIEL}/bedienung.js)
set(dateien ${QUELLE}/speichern.js ${QUELLE}/../platform/browser/sicht_zeiger.js ${QUELLE}/manifest.webmanifest ${QUELLE}/manifest.en.webmanifest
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
  if(name MATCHES "\\.js$" AND NOT name MATCHES "^(qr|png)\\.js$")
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

# The package for teachers: the folder as it is, with an imsmanifest.xml that
# lists every file of it (IMS Content Packaging 1.1.3 with the SCORM 1.2
# schemas: one organization, one item, one resource, index.html), zipped.
string(REGEX MATCH "[0-9][^ ]*" nummer "${programm_version}")
file(GLOB veroeffentlicht RELATIVE ${ZIEL} ${ZIEL}/*)
list(SORT veroeffentlicht)
get_filename_component(ordner ${ZIEL} DIRECTORY)
# Put together beside the folder, which stays as it is published.
set(paket ${ordner}/paket)
file(REMOVE_RECURSE ${paket})
file(COPY ${ZIEL}/ DESTINATION ${paket})
set(liste "")
foreach(name IN LISTS veroeffentlicht)
  string(APPEND liste "      <file href=\"${name}\"/>\n")
endforeach()
file(WRITE ${paket}/imsmanifest.xml "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<manifest identifier=\"zyklor-seite-${nummer}\" version=\"${nummer}\"
          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"
          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\"
          xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"
          xsi:schemaLocation=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd\">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default=\"zyklor\">
    <organization identifier=\"zyklor\">
      <title>Zyklor</title>
      <item identifier=\"zyklor-seite\" identifierref=\"seite\" isvisible=\"true\">
        <title>Zyklor: Iteration eindimensionaler Abbildungen</title>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier=\"seite\" type=\"webcontent\" adlcp:scormtype=\"asset\" href=\"index.html\">
${liste}    </resource>
  </resources>
</manifest>
")
set(zip ${ordner}/zyklor-seite-${nummer}.zip)
file(REMOVE ${zip})
# Written whole under another name first: a broken build leaves no half zip.
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip}.neu --format=zip --mtime=2000-01-01
                        imsmanifest.xml ${veroeffentlicht}
                WORKING_DIRECTORY ${paket} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "could not zip the page into ${zip}")
endif()
file(RENAME ${zip}.neu ${zip})
