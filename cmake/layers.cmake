# The layers of the program, one static library per folder of src/, made by
# one function for every build that needs them: the project itself and the
# stand-alone libFuzzer build in fuzz/.
#
# quorvane_layer(<target> DIR <folder under src/> [DEPS <layers>...]
#                [LIBS <other libraries>...] [EXCLUDE <regex>...]
#                [SEES <layers whose every header it may include>...] [LIBRARY])
#
# LIBRARY marks the layers the shared library libzok is made of: they are
# compiled position independent with hidden symbols, so the tool links the
# very objects that go into libzok. libzok is never sanitized (a host loads
# it without the sanitizers' runtime), so in a sanitizer build a LIBRARY
# layer also gets an unsanitized twin, <target>_plain, for libzok alone;
# otherwise <target>_plain is the layer itself.
#
# The options every layer gets come from two interface targets the including
# build defines: quorvane_options (warnings, and the sanitizers where the
# build wants them) and quorvane_plainoptions (the same without sanitizers).
include_guard(GLOBAL)
get_filename_component(QUORVANE_TOP ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

function(quorvane_layer name)
  cmake_parse_arguments(L "LIBRARY" "DIR" "DEPS;LIBS;EXCLUDE;SEES" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${QUORVANE_TOP}/src/${L_DIR}/*.cpp)
  foreach(pattern IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()
  _quorvane_layer_target(${name} ${L_DIR} "${srcs}" "${L_DEPS}" "${L_LIBS}" "${L_LIBRARY}" quorvane_options)
  foreach(seen IN LISTS L_SEES)
    target_link_libraries(${name} PRIVATE ${seen}_whole)
  endforeach()
  if(L_LIBRARY)
    if(TARGET quorvane_plainoptions_differ)
      set(plaindeps "")
      foreach(dep IN LISTS L_DEPS)
        list(APPEND plaindeps ${dep}_plain)
      endforeach()
      _quorvane_layer_target(${name}_plain ${L_DIR} "${srcs}" "${plaindeps}" "${L_LIBS}" ON quorvane_plainoptions)
      foreach(seen IN LISTS L_SEES)
        target_link_libraries(${name}_plain PRIVATE ${seen}_whole)
      endforeach()
    else()
      add_library(${name}_plain ALIAS ${name})
    endif()
  endif()
endfunction()

# Headers are named from src/ ("console/crt.h"). A layer compiles against a
# view of its own folder, and gives the layers above a view of what they may
# include: for the layers in cmake/public-headers.txt only the headers named
# there, for the others their whole folder. The views are links in the build
# tree, so an include of a header a layer does not give fails to compile;
# scripts/checklayers.sh checks the direction of every include as well.
file(STRINGS ${QUORVANE_TOP}/cmake/public-headers.txt _quorvane_public REGEX "^[a-z]")

function(_quorvane_views dir)
  set(views ${CMAKE_BINARY_DIR}/layerviews)
  if(NOT EXISTS ${views}/whole/${dir}/${dir})
    file(MAKE_DIRECTORY ${views}/whole/${dir})
    file(CREATE_LINK ${QUORVANE_TOP}/src/${dir} ${views}/whole/${dir}/${dir} SYMBOLIC)
  endif()
  set(given ${views}/whole/${dir})
  foreach(line IN LISTS _quorvane_public)
    string(REPLACE " " ";" words "${line}")
    list(POP_FRONT words layer)
    if(layer STREQUAL dir)
      file(REMOVE_RECURSE ${views}/public/${dir})
      file(MAKE_DIRECTORY ${views}/public/${dir}/${dir})
      foreach(header IN LISTS words)
        file(CREATE_LINK ${QUORVANE_TOP}/src/${dir}/${header} ${views}/public/${dir}/${dir}/${header} SYMBOLIC)
      endforeach()
      set(given ${views}/public/${dir})
    endif()
  endforeach()
  set(_whole ${views}/whole/${dir} PARENT_SCOPE)
  set(_given ${given} PARENT_SCOPE)
endfunction()

function(_quorvane_layer_target name dir srcs deps libs library options)
  add_library(${name} STATIC ${srcs})
  _quorvane_views(${dir})
  target_include_directories(${name} PRIVATE ${_whole} INTERFACE ${_given})
  # All of a layer's headers, for the library's own layers and the tests.
  if(NOT TARGET q${dir}_whole)
    add_library(q${dir}_whole INTERFACE)
    target_include_directories(q${dir}_whole INTERFACE ${_whole})
  endif()
  target_link_libraries(${name} PUBLIC ${deps} ${libs} ${options})
  if(library)
    set_target_properties(${name} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
  endif()
endfunction()

# Every layer of the program, in the order they sit (each on those before it).
# The including build defines quorvane_options, quorvane_plainoptions and
# quorvane_curses first.
function(quorvane_program_layers)
  quorvane_layer(qbase DIR base LIBRARY)
  quorvane_layer(qterminal DIR terminal DEPS qbase LIBS quorvane_curses LIBRARY)
  quorvane_layer(qconsole DIR console DEPS qbase LIBRARY)
  # The window library works on the machine itself (all of the console).
  quorvane_layer(qwinlib DIR winlib DEPS qconsole SEES qconsole LIBRARY)
  quorvane_layer(qforms DIR forms DEPS qwinlib)
  quorvane_layer(qshared DIR shared DEPS qforms)
  quorvane_layer(qwindesign DIR windesign DEPS qshared)
  quorvane_layer(qmenudesign DIR menudesign DEPS qwindesign)
  # The shell minus main(), so tests can run the whole program headless.
  quorvane_layer(qshell DIR shell DEPS qmenudesign EXCLUDE "/main\\.cpp$")
  # The headless backend (a key script in, frames out, a virtual clock) and
  # the key-name parser of its scripts: for tests, tools and the fuzz target.
  add_library(qheadless STATIC ${QUORVANE_TOP}/tests/support/headless/headless.cpp
                               ${QUORVANE_TOP}/tests/support/headless/keynames.cpp)
  target_include_directories(qheadless PUBLIC ${QUORVANE_TOP}/tests)
  target_link_libraries(qheadless PUBLIC qbase quorvane_options)
  # A small terminal model that reads a program's output back as cells: for
  # the tests of the frame writer, the tmux tests and the benchmark.
  add_library(qvtscreen STATIC ${QUORVANE_TOP}/tests/support/vtscreen/vtscreen.cpp)
  target_include_directories(qvtscreen PUBLIC ${QUORVANE_TOP}/tests)
  target_link_libraries(qvtscreen PUBLIC qbase quorvane_options)
endfunction()
