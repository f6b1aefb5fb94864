# The hardening of a Debian package build (dpkg-buildflags with every
# hardening feature: _FORTIFY_SOURCE, the stack protector, -z relro -z now,
# PIE) for every target. Off in the sanitizer and fuzz presets, whose flags
# it would fight.
option(VELANTRIX_HARDENING "Build with dpkg-buildflags' hardening (the default and clang presets)" OFF)
if(NOT VELANTRIX_HARDENING)
  return()
endif()

find_program(VELANTRIX_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(flags CPPFLAGS CXXFLAGS CFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${VELANTRIX_DPKG_BUILDFLAGS} --get ${flags}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(velantrix_${flags} UNIX_COMMAND "${value}")
endforeach()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${velantrix_CPPFLAGS};${velantrix_CXXFLAGS}>"
                    "$<$<COMPILE_LANGUAGE:C>:${velantrix_CPPFLAGS};${velantrix_CFLAGS}>")
add_link_options(${velantrix_LDFLAGS})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
