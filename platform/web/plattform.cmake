# The platform layer of the browser build, read by platform/CMakeLists.txt in
# its place: the core (console, graphics, screen, speaker) with the web
# backend, but neither the headless machine (its PNGs need libpng, which
# the toolchain lacks) nor the window.
file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM quellen ${CMAKE_CURRENT_SOURCE_DIR}/start.cpp ${CMAKE_CURRENT_SOURCE_DIR}/png.cpp)
add_library(zyklor_platform STATIC ${quellen})

# The font tables, made by a generator built for the build machine.
add_subdirectory(schriften)
target_link_libraries(zyklor_platform PUBLIC zyklor_schriften)

add_subdirectory(web)
