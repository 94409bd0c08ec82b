# Unit tests: one program per layer, unit_LAYER, made of the files under unit/ in the
# layer's folders (unit/ follows src/) and linking that layer only, so that each
# layer's tests prove what it needs. A file NAME_test.cpp holds tests of its folder's
# layer; any other .cpp file there is a helper, compiled into the programs of that
# layer and of the layers above it. A file in a folder of no layer stops the
# configuration.
#
# ctest runs each GoogleTest suite of a program in one process, and every program once
# more whole in an order chosen afresh each run (the seed is printed), so that no test
# depends on what another left behind.

set(UNIT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/unit)
file(GLOB_RECURSE UNIT_FILES CONFIGURE_DEPENDS RELATIVE ${UNIT_DIR} ${UNIT_DIR}/*.cpp)

# The layer whose folder holds each unit file: UNIT_LAYER_<file>.
get_property(UNIT_LAYERS GLOBAL PROPERTY QUILLET_LAYERS)
foreach(layer ${UNIT_LAYERS})
  get_property(folders GLOBAL PROPERTY QUILLET_LAYER_FOLDERS_${layer})
  foreach(folder ${folders})
    set(UNIT_OWNER_${folder} ${layer})
  endforeach()
endforeach()
set(unowned)
foreach(file ${UNIT_FILES})
  cmake_path(GET file PARENT_PATH folder)
  if(NOT UNIT_OWNER_${folder})
    list(APPEND unowned tests/unit/${file})
  endif()
endforeach()
if(unowned)
  list(JOIN unowned ", " unowned)
  message(FATAL_ERROR "Unit test files in a folder of no layer (tests/unit follows src/): ${unowned}")
endif()

# The helpers under tests/support read pictures with the platform's PNG codec.
add_library(quillet_test_support STATIC ${TEST_SUPPORT_SOURCES})
target_include_directories(quillet_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
quillet_test_paths(quillet_test_support QUILLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
target_link_libraries(quillet_test_support PUBLIC quillet_machine GTest::gtest)

set(UNIT_SUITES_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/unit_suites.cmake)

function(quillet_unit_program layer)
  quillet_layer_closure(${layer} closure)
  set(sources)
  set(has_tests FALSE)
  foreach(file ${UNIT_FILES})
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(GET file FILENAME name)
    if(UNIT_OWNER_${folder} STREQUAL layer)
      list(APPEND sources ${UNIT_DIR}/${file})
      if(name MATCHES "_test\\.cpp$")
        set(has_tests TRUE)
      endif()
    elseif(NOT name MATCHES "_test\\.cpp$" AND UNIT_OWNER_${folder} IN_LIST closure)
      list(APPEND sources ${UNIT_DIR}/${file})
    endif()
  endforeach()
  if(NOT has_tests)
    return()
  endif()
  string(REGEX REPLACE "^quillet_" "" short ${layer})
  set(program unit_${short})
  add_executable(${program} ${sources})
  # Shared fixtures are included as "unit/FOLDER/NAME.h".
  target_include_directories(${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  # Golden pictures are read from, and regenerated into, the source tree.
  quillet_test_paths(${program} QUILLET_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  quillet_test_batches(${program})
  target_link_libraries(${program} PRIVATE ${layer} GTest::gtest GTest::gmock GTest::gtest_main
                        ${MPFR_LIBRARY} ${GMP_LIBRARY})
  if(quillet_machine IN_LIST closure)
    target_link_libraries(${program} PRIVATE quillet_test_support)
  endif()
  # After each link the program's suites become ctest entries, unit.SHORT.SUITE.
  set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_suites.cmake)
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> -DPREFIX=unit.${short}
            -DOUTPUT=${suites_file} -P ${UNIT_SUITES_SCRIPT}
    BYPRODUCTS ${suites_file}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${program}_include.cmake)
  file(WRITE ${include_file} "if(EXISTS [==[${suites_file}]==])\n  include([==[${suites_file}]==])\n"
       "else()\n  add_test(${program}_NOT_BUILT ${program}_NOT_BUILT)\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
  add_test(NAME unit.${short}.shuffled COMMAND ${program} --gtest_shuffle --gtest_random_seed=0)
  set_tests_properties(unit.${short}.shuffled PROPERTIES LABELS unit TIMEOUT 300)
endfunction()

foreach(layer ${UNIT_LAYERS})
  if(TARGET ${layer})
    get_target_property(type ${layer} TYPE)
    if(type MATCHES "LIBRARY$")
      quillet_unit_program(${layer})
    endif()
  endif()
endforeach()
