# What the Debian packages say of themselves besides their contents.
#
# The version names the Debian release the packages were built for, as
# Debian's own updates for a stable release do: 1.0.0~deb12u1 on Debian 12,
# 1.0.0~deb13u1 on Debian 13. A build for the later release sorts after the
# earlier one, so upgrading the system upgrades the packages with it (their
# dependencies, the exact fpc build and libc, differ from one release to the
# next); any later upstream version sorts after both. Elsewhere (testing,
# a derivative) the upstream version alone. The changelog's distribution is
# the release's code name.
#
# The maintainer is whoever builds the packages: QUORVANE_DEB_MAINTAINER
# at configure time, else DEBFULLNAME and DEBEMAIL as Debian's own tools
# take them, else the builder's login at this host, as dch takes it: the
# one address known to reach whoever built them (lintian rejects root and a
# host name without a domain, so packages for others want one of the first
# two).
set(deb_release "")
set(deb_suite UNRELEASED)
if(EXISTS /etc/os-release)
  file(STRINGS /etc/os-release os_release)
  set(os_id "")
  set(os_version "")
  set(os_codename "")
  foreach(line IN LISTS os_release)
    if(line MATCHES "^ID=\"?([^\"]*)\"?$")
      set(os_id ${CMAKE_MATCH_1})
    elseif(line MATCHES "^VERSION_ID=\"?([0-9]+)\"?$")
      set(os_version ${CMAKE_MATCH_1})
    elseif(line MATCHES "^VERSION_CODENAME=\"?([a-z]+)\"?$")
      set(os_codename ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(os_id STREQUAL debian AND os_version)
    set(deb_release ${os_version})
    if(os_codename)
      set(deb_suite ${os_codename})
    endif()
  endif()
endif()
if(deb_release)
  set(deb_version_default ${PROJECT_VERSION}~deb${deb_release}u1)
else()
  set(deb_version_default ${PROJECT_VERSION})
endif()
set(QUORVANE_DEB_VERSION ${deb_version_default} CACHE STRING
    "Version of the Debian packages (the upstream version and the Debian release they are built for)")
set(QUORVANE_DEB_SUITE ${deb_suite} CACHE STRING "Distribution named in the packages' changelog")

if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if("$ENV{DEBEMAIL}" MATCHES "<")
    set(maintainer_default "$ENV{DEBEMAIL}")
  elseif(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(maintainer_default "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(maintainer_default "$ENV{DEBEMAIL} <$ENV{DEBEMAIL}>")
  endif()
else()
  execute_process(COMMAND id -un OUTPUT_VARIABLE login OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND hostname -f OUTPUT_VARIABLE host OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT host)
    cmake_host_system_information(RESULT host QUERY FQDN)
  endif()
  if(NOT login)
    set(login root)
  endif()
  set(maintainer_default "${login} <${login}@${host}>")
endif()
set(QUORVANE_DEB_MAINTAINER "${maintainer_default}" CACHE STRING
    "Maintainer of the Debian packages, \"Name <address>\" (default: DEBFULLNAME and DEBEMAIL, else login@host)")
set(QUORVANE_DEB_MAINTAINER_DEFAULT "${maintainer_default}" CACHE INTERNAL "")
if(QUORVANE_DEB_MAINTAINER STREQUAL maintainer_default AND NOT DEFINED ENV{DEBEMAIL})
  message(STATUS "Debian packages: maintainer ${QUORVANE_DEB_MAINTAINER}, the builder at this host "
                 "(set -DQUORVANE_DEB_MAINTAINER=\"Name <address>\" or DEBFULLNAME and DEBEMAIL)")
endif()
