# zyklor_raum(NAME SOURCES...): one room of the house, the library
# zyklor_NAME. Its face is the folder include/ beside its sources: what links
# the room sees those headers and no others. The headers beside the sources
# are the room's own (and its unit tests', which name the folder).
function(zyklor_raum name)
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
