# Installing the program, the library and the Pascal unit under the usual
# prefixes, and the Debian packages that split them the way Debian ships
# a tool and a library: one package per install component.
#   tool   -> quorvane      the program, its manual page and documentation
#   lib    -> libzok1       the shared library (runtime)
#   dev    -> libzok-dev    the link, the C header, zok.pc
#   pascal -> fp-units-zok  the compiled unit in Free Pascal's unit tree
# The component prefixcfg (fpc options for a prefix) is installed by
# `cmake --install` only.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/debversion.cmake)
set(deb ${PROJECT_SOURCE_DIR}/cmake/debian)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tool)

# The library's ABI is libzok.so.1; the file carries the full version.
set_target_properties(zok PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
install(TARGETS zok LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib NAMELINK_COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/src/capi/zokapi.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zok COMPONENT dev)
# zok.pc names the prefix it is installed under, known only at install time.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(libdir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}\")
  set(includedir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_INCLUDEDIR}\")
  set(PROJECT_VERSION ${PROJECT_VERSION})
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/zok.pc.in\" \"\$ENV{DESTDIR}\${libdir}/pkgconfig/zok.pc\" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${libdir}/pkgconfig/zok.pc\")" COMPONENT dev)

# Manual pages and changelogs are installed compressed, as Debian keeps
# them; -n leaves the time stamp out, so the packages are the same from
# one build to the next.
find_program(QUORVANE_GZIP gzip REQUIRED)
function(quorvane_gzip src dst)
  add_custom_command(OUTPUT ${dst}
    COMMAND ${QUORVANE_GZIP} -9 -n -c ${src} > ${dst}
    DEPENDS ${src} VERBATIM)
endfunction()
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
set(quorvane_man ${PROJECT_BINARY_DIR}/man/quorvane.1.gz)
set(zok_man ${PROJECT_BINARY_DIR}/man/zok.3.gz)
set(quorvane_changelog ${PROJECT_BINARY_DIR}/man/changelog.gz)
quorvane_gzip(${PROJECT_SOURCE_DIR}/docs/quorvane.1 ${quorvane_man})
quorvane_gzip(${PROJECT_SOURCE_DIR}/docs/zok.3 ${zok_man})
configure_file(${deb}/changelog.in ${PROJECT_BINARY_DIR}/man/changelog @ONLY)
quorvane_gzip(${PROJECT_BINARY_DIR}/man/changelog ${quorvane_changelog})
add_custom_target(quorvane_manpage ALL DEPENDS ${quorvane_man} ${zok_man} ${quorvane_changelog})
install(FILES ${quorvane_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tool)
# The C interface's page, and the library's whole reference with its
# pictures, go with the header.
install(FILES ${zok_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/docs/library.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libzok-dev COMPONENT dev)
file(GLOB zok_gallery ${PROJECT_SOURCE_DIR}/docs/img/library-*.svg)
install(FILES ${zok_gallery} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libzok-dev/img COMPONENT dev)

# The tool's documentation: the README with what it links to where it
# links to it (the user's guide, the pictures, the library's reference
# with its own, the example application), and a
# menu program as the tool saves it with how to compile it.
set(tooldoc ${CMAKE_INSTALL_DATADIR}/doc/quorvane)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${tooldoc} COMPONENT tool)
install(FILES ${PROJECT_SOURCE_DIR}/docs/guide.md ${PROJECT_SOURCE_DIR}/docs/library.md
        DESTINATION ${tooldoc}/docs COMPONENT tool)
file(GLOB readme_pictures ${PROJECT_SOURCE_DIR}/docs/img/*.svg)
install(FILES ${readme_pictures} DESTINATION ${tooldoc}/docs/img COMPONENT tool)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/examples/addressbook DESTINATION ${tooldoc}/docs/examples
        COMPONENT tool)
install(FILES ${PROJECT_SOURCE_DIR}/docs/examples/TESTMENU.PAS ${PROJECT_SOURCE_DIR}/docs/examples/README
        DESTINATION ${tooldoc}/examples COMPONENT tool)

set(quorvane_packages tool lib dev)
if(ZOK_UNITDIR)
  list(APPEND quorvane_packages pascal)
endif()
# Every package: the licence and the changelog, where Debian looks.
set(pkg_tool quorvane)
set(pkg_lib libzok${PROJECT_VERSION_MAJOR})
set(pkg_dev libzok-dev)
set(pkg_pascal fp-units-zok)
foreach(c IN LISTS quorvane_packages)
  install(FILES ${deb}/copyright ${quorvane_changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${pkg_${c}} COMPONENT ${c})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${quorvane_packages})
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_CONTACT "${QUORVANE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVANE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_VERSION ${QUORVANE_DEB_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the installed binaries by dpkg-shlibdeps:
# the real Debian packages of ncurses, the C++ runtime and libc, with the
# versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Packages that need another of this build's packages need exactly it.
set(same "(= ${QUORVANE_DEB_VERSION})")
# CPack has no field for Multi-Arch: it rides on the line of Section.
macro(quorvane_deb c name section multiarch summary description)
  string(TOUPPER ${c} C)
  set(CPACK_DEBIAN_${C}_PACKAGE_NAME ${name})
  set(CPACK_DEBIAN_${C}_PACKAGE_SECTION "${section}\nMulti-Arch: ${multiarch}")
  set(CPACK_DEBIAN_${C}_DESCRIPTION "${summary}\n${description}")
endmacro()

quorvane_deb(tool ${pkg_tool} devel foreign
  "text-mode designer of pop-up windows and menus for the ZOK and ZUV libraries"
  "On an emulated 80x25 PC text screen, describe a framed pop-up window and a
vertical pick-list menu, preview both as the ZOK/ZUV text-window library draws
them, and write window statements and complete menu programs in Pascal or
Basic. The Pascal programs compile against the unit in fp-units-zok.")
if(ZOK_UNITDIR)
  set(CPACK_DEBIAN_TOOL_PACKAGE_RECOMMENDS ${pkg_pascal})
endif()

quorvane_deb(lib ${pkg_lib} libs same
  "text-window library of pop-up windows and menus - runtime"
  "The window library the Quorvane tool draws its own screens with: framed
pop-up windows with shadows and zoom, vertical and horizontal menus, on an
emulated 80x25 PC text screen shown in a terminal through ncurses. Programs
the tool generates call it through the Pascal unit zok73; others through its
C interface.
.
This package holds the shared library.")
# The library's shlibs file, so that dpkg-shlibdeps finds the package of
# any program built against it; ldconfig runs through dpkg's trigger.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIB_PACKAGE_CONTROL_EXTRA ${deb}/triggers)
# Control files get the modes Debian wants (0644), whatever the checkout's.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

quorvane_deb(dev ${pkg_dev} libdevel same
  "text-window library of pop-up windows and menus - development files"
  "The window library the Quorvane tool draws its own screens with: framed
pop-up windows with shadows and zoom, vertical and horizontal menus, on an
emulated 80x25 PC text screen shown in a terminal through ncurses.
.
This package holds the C header zokapi.h, the link to the shared library
and zok.pc for pkg-config: cc prog.c $(pkg-config --cflags --libs zok).")
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${pkg_lib} ${same}")

if(ZOK_UNITDIR)
  quorvane_deb(pascal ${pkg_pascal} devel same
    "Free Pascal unit zok73 of the text-window library"
    "The Pascal unit zok73 over the window library libzok, compiled, in Free
Pascal's own unit tree, so that plain `fpc prog.pas` compiles a program
that says `uses crt, zok73;`, as the menu programs of the Quorvane tool do.
Its source is in /usr/share/quorvane/pascal.")
  # A .ppu is read only by the very compiler build that wrote it.
  set(CPACK_DEBIAN_PASCAL_PACKAGE_DEPENDS "${pkg_dev} ${same}, ${ZOK_FPC_DEBDEP}")
endif()

include(CPack)

# An install into a scratch prefix that is then run, and the packages built
# and looked into.
if(BUILD_TESTING)
  set(quorvane_tmuxtests "")
  set(quorvane_pascaltests "")
  if(TARGET test_tmux)
    set(quorvane_tmuxtests $<TARGET_FILE:test_tmux>)
  endif()
  if(TARGET test_pascal)
    set(quorvane_pascaltests $<TARGET_FILE:test_pascal>)
  endif()
  add_test(NAME install_scratch_prefix
    COMMAND ${PROJECT_SOURCE_DIR}/tests/ship/installtest.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
            ${quorvane_tmuxtests})
  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/ship/debtest.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}
            ${quorvane_pascaltests})
  # The chroot maker used by CI and fresh-debian.sh deletes nothing while mounted.
  add_test(NAME debian_chroot_removal
    COMMAND ${PROJECT_SOURCE_DIR}/tests/ship/chroottest.sh ${PROJECT_SOURCE_DIR}/scripts/debian-chroot.sh)
  set_tests_properties(debian_chroot_removal PROPERTIES SKIP_RETURN_CODE 77)
  # It runs the preview comparisons once more, in tmux, on the packages.
  set_tests_properties(debian_package PROPERTIES COST 50)
  set_tests_properties(install_scratch_prefix debian_package PROPERTIES LABELS slow)
endif()
