# Profile-guided optimisation of the optimised build (GCC): the programs are
# first built instrumented in pgo/build, assemble a training program there
# (cmake/pgo_training.py), and are then compiled again with the counts of
# that run, which tell the compiler the hot paths of the line parser, what
# to inline and how to lay out branches. About 15 % fewer instructions on a
# large program. The training build follows every change of the sources, so
# that the counts always match the code; -DZELMAR_PGO=OFF builds once, for
# quick rebuilds during development.
set(ZELMAR_PGO_DEFAULT OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT ZELMAR_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 11)
  set(ZELMAR_PGO_DEFAULT ON)
endif()
option(ZELMAR_PGO "Optimise with the counts of a training run (GCC, optimised builds)" ${ZELMAR_PGO_DEFAULT})
# Set by the outer build for the training build: where its runs write their counts.
set(ZELMAR_PGO_GENERATE "" CACHE PATH "Build instrumented for profile-guided optimisation, writing the counts here")
mark_as_advanced(ZELMAR_PGO_GENERATE)

set(ZELMAR_PGO_TARGETS zelmar_core zelmar zelmar-noscript)
set(ZELMAR_PGO_PROGRAMS zelmar zelmar-noscript)

# The counts are filed under each object's path relative to its build
# directory, so that the two builds find the same names.
if(ZELMAR_PGO_GENERATE)
  foreach(target ${ZELMAR_PGO_TARGETS})
    target_compile_options(${target} PRIVATE -fprofile-generate=${ZELMAR_PGO_GENERATE}
                                             -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  endforeach()
  foreach(target ${ZELMAR_PGO_PROGRAMS})
    target_link_options(${target} PRIVATE -fprofile-generate)
  endforeach()
  return()
endif()

if(NOT ZELMAR_PGO)
  return()
endif()

find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_FOUND)
  message(STATUS "No Python 3: the build is not profile-guided")
  return()
endif()

include(ExternalProject)
set(ZELMAR_PGO_DIR ${CMAKE_BINARY_DIR}/pgo)
set(ZELMAR_PGO_DATA ${ZELMAR_PGO_DIR}/data)
set(ZELMAR_PGO_TRAINED ${ZELMAR_PGO_DIR}/build/zelmar ${ZELMAR_PGO_DIR}/build/zelmar-noscript)
ExternalProject_Add(zelmar_pgo_build
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${ZELMAR_PGO_DIR}/build
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DZELMAR_TESTS=OFF -DZELMAR_PGO=OFF
             -DZELMAR_PGO_GENERATE=${ZELMAR_PGO_DATA}
             -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER} -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  BUILD_BYPRODUCTS ${ZELMAR_PGO_TRAINED})

# The training (cmake/pgo_train.cmake): the program without scripting on the
# training program, once with a listing; the scripting program on a shorter
# one with LUA blocks.
set(ZELMAR_PGO_STAMP ${ZELMAR_PGO_DIR}/trained.stamp)
add_custom_command(
  OUTPUT ${ZELMAR_PGO_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZELMAR_PGO_DATA}
  COMMAND ${CMAKE_COMMAND} -DPYTHON=${Python3_EXECUTABLE} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
          -DBUILD=${ZELMAR_PGO_DIR}/build -DWORK=${ZELMAR_PGO_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/pgo_train.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${ZELMAR_PGO_STAMP}
  DEPENDS zelmar_pgo_build ${ZELMAR_PGO_TRAINED} ${CMAKE_SOURCE_DIR}/cmake/pgo_training.py
          ${CMAKE_SOURCE_DIR}/cmake/pgo_train.cmake
  COMMENT "Training run of the profile-guided build"
  VERBATIM)
add_custom_target(zelmar_pgo_profile DEPENDS ${ZELMAR_PGO_STAMP})

# Code that the training did not run is optimised as without counts.
foreach(target ${ZELMAR_PGO_TARGETS})
  add_dependencies(${target} zelmar_pgo_profile)
  target_compile_options(${target} PRIVATE -fprofile-use=${ZELMAR_PGO_DATA} -fprofile-partial-training
                                           -fprofile-prefix-path=${CMAKE_BINARY_DIR})
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${ZELMAR_PGO_STAMP})
endforeach()
