# GoogleTest and the kinds of test. Every test runs on a display and in a Wine prefix of its own.

find_path(GOOGLETEST_SOURCE src/gtest-all.cc PATHS /usr/src/googletest/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_library(gtest STATIC "${GOOGLETEST_SOURCE}/src/gtest-all.cc" "${GOOGLETEST_SOURCE}/src/gtest_main.cc")
target_include_directories(gtest SYSTEM PUBLIC "${GOOGLETEST_SOURCE}/include" PRIVATE "${GOOGLETEST_SOURCE}")

# Lets tests and benchmarks include each other's support code as "tests/...".
add_library(test_options INTERFACE)
target_include_directories(test_options INTERFACE "${PROJECT_SOURCE_DIR}")
target_link_libraries(test_options INTERFACE gtest)

tessaly_precompiled(test_headers HEADERS ${TESSALY_COMMON_HEADERS} <gtest/gtest.h> USES test_options)

set(TESSALY_IN_WINE "${PROJECT_SOURCE_DIR}/scripts/in-wine")
set(TESSALY_TEST_SECONDS 600)
# The long form of the seeded tests, which TESSALY_STRESS asks for, runs far longer.
set(TESSALY_STRESS_SECONDS 10800)

# A console program that tests or benchmarks start, built into bin/.
function(tessaly_test_program name)
    add_executable(${name})
    tessaly_configure(${name} PCH test_headers ${ARGN})
    target_link_libraries(${name} PRIVATE test_options)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
endfunction()

# Runs a command as a test. It finds the program folder in TESSALY_DIST, the test programs in
# TESSALY_BIN and the source tree in TESSALY_SOURCE.
function(tessaly_script_test name)
    add_test(NAME ${name} COMMAND "${TESSALY_IN_WINE}" ${ARGN})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${TESSALY_TEST_SECONDS} ENVIRONMENT
        "TESSALY_DIST=${TESSALY_DIST};TESSALY_BIN=${CMAKE_BINARY_DIR}/bin;TESSALY_SOURCE=${PROJECT_SOURCE_DIR}")
endfunction()

# A GoogleTest program, with the program's resources.
function(tessaly_tests name)
    tessaly_test_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tessaly_resources)
    tessaly_script_test(${name} wine "$<TARGET_FILE:${name}>")
endfunction()

# Gives these tests of the current folder the long limit in a run of CTest that asks for their long form.
function(tessaly_stress_limit)
    set(TESSALY_STRESS_TESTS ${ARGN})
    add_subdirectory("${PROJECT_SOURCE_DIR}/cmake/stress-limit" "${CMAKE_CURRENT_BINARY_DIR}/stress-limit")
endfunction()
