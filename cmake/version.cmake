# The version of project() reaches the program through a generated header,
# so that only the files that include it rebuild when it changes.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in
               ${PROJECT_BINARY_DIR}/generated/quorvane_version.h @ONLY)
include_directories(${PROJECT_BINARY_DIR}/generated)
