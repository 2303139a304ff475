# zyklor_raum(NAME SOURCES...): one room of the house, the library
# zyklor_NAME. Its face is the folder include/ beside its sources: what links
# the room sees those headers and no others. The headers beside the sources
# are the room's own (and its unit tests', which name the folder). A room
# without sources is its face alone: an INTERFACE library.
function(zyklor_raum name)
  if(NOT ARGN)
    add_library(zyklor_${name} INTERFACE)
    target_include_directories(zyklor_${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    return()
  endif()
  add_library(zyklor_${name} STATIC ${ARGN})
  target_include_directories(zyklor_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  # In the browser the page's download counts: what is not iterated by the
  # million is built for size.
  if(EMSCRIPTEN AND NOT name IN_LIST zyklor_schnelle_raeume)
    target_compile_options(zyklor_${name} PRIVATE -Oz)
  endif()
endfunction()
set(zyklor_schnelle_raeume maps feigenbaum)

# zyklor_gesichter(TARGET ROOMS...): the faces of these rooms for a target
# that does not link them (the window module takes them from the binary).
function(zyklor_gesichter ziel)
  foreach(raum ${ARGN})
    target_include_directories(${ziel} PRIVATE
      $<TARGET_PROPERTY:zyklor_${raum},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
endfunction()

# zyklor_gelinkt(TARGET VAR): every target on TARGET's link line, the links'
# links included (a static library passes on its private links too), as the
# build declares them; read once every link is declared.
function(zyklor_gelinkt ziel ergebnis)
  get_target_property(offen ${ziel} LINK_LIBRARIES)
  set(gesehen)
  while(offen)
    list(POP_FRONT offen link)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link IN_LIST gesehen OR NOT TARGET ${link})
      continue()
    endif()
    list(APPEND gesehen ${link})
    get_target_property(weiter ${link} INTERFACE_LINK_LIBRARIES)
    if(weiter)
      list(APPEND offen ${weiter})
    endif()
  endwhile()
  set(${ergebnis} ${gesehen} PARENT_SCOPE)
endfunction()
