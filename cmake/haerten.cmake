# The hardening Debian builds its packages with: fortified string and
# output functions, stack protection, a position-independent binary, and
# relocations bound at start and then read-only. Not under the sanitizers
# or in the browser, which bring their own instrumentation.
if(NOT ZYKLOR_HAERTEN OR ZYKLOR_SANITIZE OR ZYKLOR_FUZZ OR EMSCRIPTEN)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
# Fortify needs the optimiser; -U first, for compilers that set it already.
add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE>
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
                    -fstack-protector-strong -fstack-clash-protection -Wformat
                    -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
  add_compile_options(-fcf-protection)
endif()
add_link_options(LINKER:-z,relro LINKER:-z,now)
