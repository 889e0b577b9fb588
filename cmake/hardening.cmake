# The compiler and linker flags Debian builds its own packages with: the
# stack protector, fortified C library calls, a read-only relocation table
# bound at start (relro, now), stack clash and control flow protection. Taken from dpkg-buildflags where it is
# installed, with every hardening feature on, so a build here is hardened as
# the release it runs on hardens; elsewhere the same four by hand. The
# optimisation and debug options stay the build type's own, and file names
# stay as they are (no -ffile-prefix-map: tests find the source tree by
# __FILE__). Not in the
# sanitizer build, whose -O0 fortify cannot work with and whose runtime
# catches more.
option(QUORVANE_HARDEN "Build with Debian's hardening flags (dpkg-buildflags)" ON)
if(NOT QUORVANE_HARDEN OR QUORVANE_SANITIZE)
  return()
endif()

find_program(QUORVANE_DPKG_BUILDFLAGS dpkg-buildflags)
set(harden_cxx "")
set(harden_ld "")
if(QUORVANE_DPKG_BUILDFLAGS)
  foreach(what CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${QUORVANE_DPKG_BUILDFLAGS} --get ${what}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*|f(file|debug|macro)-prefix-map=.*)$")
    if(what STREQUAL LDFLAGS)
      list(APPEND harden_ld ${flags})
    else()
      list(APPEND harden_cxx ${flags})
    endif()
  endforeach()
endif()
if(NOT harden_cxx MATCHES "fstack-protector" OR NOT harden_cxx MATCHES "_FORTIFY_SOURCE")
  set(harden_cxx -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
endif()
if(NOT harden_ld MATCHES "relro" OR NOT harden_ld MATCHES "now")
  set(harden_ld -Wl,-z,relro -Wl,-z,now)
endif()
# Older dpkg (Debian 12's) knows neither stack clash protection nor control
# flow protection (Intel CET), which its compiler has: asked for here too.
include(CheckCXXCompilerFlag)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "QUORVANE_HAS${flag}" known)
  if(NOT harden_cxx MATCHES "${flag}")
    check_cxx_compiler_flag(${flag} ${known})
    if(${known})
      list(APPEND harden_cxx ${flag})
    endif()
  endif()
endforeach()
list(REMOVE_DUPLICATES harden_cxx)
string(JOIN " " harden_cxx ${harden_cxx})
string(JOIN " " harden_ld ${harden_ld})
message(STATUS "Hardening: ${harden_cxx} ${harden_ld}")
string(APPEND CMAKE_CXX_FLAGS " ${harden_cxx}")
string(APPEND CMAKE_C_FLAGS " ${harden_cxx}")
foreach(kind EXE SHARED MODULE)
  string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${harden_ld}")
endforeach()
