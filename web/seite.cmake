# Puts the published folder together: the page's files, the program, and the
# service worker stamped with a version made from all of them, so that any
# change to the page reaches a browser that has it cached.
#   cmake -DQUELLE=web -DZIEL=seite -DPROGRAMM=zyklor.js -P web/seite.cmake
get_filename_component(programm_ordner ${PROGRAMM} DIRECTORY)
set(dateien ${QUELLE}/index.html ${QUELLE}/bedienung.js ${QUELLE}/manifest.webmanifest
            ${QUELLE}/LIZENZEN.txt ${QUELLE}/../data/zyklor.svg ${PROGRAMM} ${programm_ordner}/zyklor.wasm)
file(MAKE_DIRECTORY ${ZIEL})
set(summen "")
foreach(datei IN LISTS dateien)
  file(COPY ${datei} DESTINATION ${ZIEL})
  file(SHA256 ${datei} summe)
  string(APPEND summen ${summe})
endforeach()
file(READ ${QUELLE}/sw.js sw)
string(APPEND summen ${sw})
string(SHA256 version "${summen}")
string(SUBSTRING ${version} 0 16 version)
string(REPLACE "@VERSION@" ${version} sw "${sw}")
file(WRITE ${ZIEL}/sw.js "${sw}")
