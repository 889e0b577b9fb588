# Installing the program and its manual page under the usual prefixes, and
# a Debian package of everything that any install() rule of the project
# puts in place (the library and the Pascal unit bring their own rules).
include(GNUInstallDirs)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages are installed compressed, as Debian keeps them; -n leaves
# the time stamp out, so the package is the same from one build to the next.
find_program(QUORVANE_GZIP gzip REQUIRED)
set(quorvane_man ${PROJECT_BINARY_DIR}/man/quorvane.1.gz)
add_custom_command(OUTPUT ${quorvane_man}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND ${QUORVANE_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/docs/quorvane.1 > ${quorvane_man}
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/quorvane.1
  COMMENT "Compressing the manual page" VERBATIM)
add_custom_target(quorvane_manpage ALL DEPENDS ${quorvane_man})
install(FILES ${quorvane_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Quorvane developers")
set(CPACK_PACKAGE_CONTACT "Quorvane developers <quorvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "text-mode designer of pop-up windows and menus for the ZOK and ZUV libraries")
set(CPACK_PACKAGE_DESCRIPTION
    "On an emulated 80x25 PC text screen, describe a framed pop-up window and a
vertical pick-list menu, preview both as the ZOK/ZUV text-window library draws
them, and write window statements and complete menu programs in Pascal or
Basic.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The dependencies are read off the installed binaries by dpkg-shlibdeps:
# the real Debian packages of ncurses, the C++ runtime and libc, with the
# versions this build needs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A library the package brings itself is found in the staging tree (the
# directory dpkg-shlibdeps runs in), not looked for among the system's.
string(REGEX REPLACE "^/" "" quorvane_staged_lib "${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${quorvane_staged_lib} ${quorvane_staged_lib}/quorvane)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS fp-compiler)

include(CPack)

# An install into a scratch prefix that is then run, and the package built
# and looked into.
if(BUILD_TESTING)
  set(quorvane_tmuxtests "")
  if(TARGET test_tmux)
    set(quorvane_tmuxtests $<TARGET_FILE:test_tmux>)
  endif()
  add_test(NAME install_scratch_prefix
    COMMAND ${PROJECT_SOURCE_DIR}/tests/ship/installtest.sh ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR}
            ${quorvane_tmuxtests})
  add_test(NAME debian_package
    COMMAND ${PROJECT_SOURCE_DIR}/tests/ship/debtest.sh ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR})
  set_tests_properties(install_scratch_prefix debian_package PROPERTIES LABELS slow)
endif()
