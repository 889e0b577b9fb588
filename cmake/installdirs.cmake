# Libraries go to the multiarch folder (lib/x86_64-linux-gnu on amd64)
# wherever the compiler names one, as Debian places them, in the packages
# under /usr and in any other prefix alike. Set before GNUInstallDirs
# first runs, which would choose it only for the prefix /usr.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR})
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib)")
endif()
include(GNUInstallDirs)
