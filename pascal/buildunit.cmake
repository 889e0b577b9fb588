# Compiles the Pascal unit into the build tree and writes the fpc options
# that compile a program against it there: `fpc @<dir>/zok.cfg prog.pas`.
# The source is copied under its lower-case name first: fpc names the
# unit's files after the source file, and on Linux it looks for a unit's
# lower-case file name first, so `uses zok73;` and `uses ZOK73;` both find
# zok73.ppu. Run as cmake -P with SRC (the unit's source), OUT (the
# folder of the unit and the library) and FPC (the compiler; when empty it
# is looked for now, so that a build finds a compiler installed after the
# tree was configured). STAMP, when set, is written once a compiler is
# found, which makes the next build configure again with the unit's
# install rules.
cmake_minimum_required(VERSION 3.21)  # policies as the project has them (find_program wants an executable)
if(NOT FPC)
  find_program(FPC fpc)
  if(NOT FPC)
    message(STATUS "The Pascal unit ZOK73 is not built: Free Pascal is not installed. "
                   "Install it (sudo apt-get install fp-compiler, or scripts/deps.sh build) and build again.")
    return()
  endif()
endif()
# The lower-case copy lies in a folder of its own, off the unit path the
# options name: a program compiled against the unit would otherwise find
# the source beside it and compile the unit again into the build tree (and
# programs compiled side by side would write it over each other).
file(MAKE_DIRECTORY ${OUT} ${OUT}/src)
configure_file(${SRC} ${OUT}/src/zok73.pas COPYONLY)
file(REMOVE ${OUT}/zok73.pas)  # where a build tree of before kept its copy
execute_process(COMMAND ${FPC} -v0 -FU${OUT} ${OUT}/src/zok73.pas RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "fpc could not compile the Pascal unit ZOK73")
endif()
file(WRITE ${OUT}/zok.cfg "-Fu${OUT}\n-Fl${OUT}\n-k-rpath=${OUT}\n")
if(STAMP)
  file(WRITE ${STAMP} "${FPC}\n")
endif()
