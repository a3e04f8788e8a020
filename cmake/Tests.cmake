# Unit tests, scenarios, fuzz targets and benchmarks. Each is found by its folder and the ending of its name.
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
add_executable(vortaxa-tests ${test_sources})
target_include_directories(vortaxa-tests PRIVATE tests tools)
target_link_libraries(vortaxa-tests PRIVATE vortaxa-game vortaxa-relay-server GTest::gmock GTest::gtest_main ${HTTPLIB_LINK_LIBRARIES})
target_precompile_headers(vortaxa-tests PRIVATE ${VORTAXA_PRECOMPILED} <gmock/gmock.h> <gtest/gtest.h>)
set_source_files_properties(tests/support/LoopbackServer.cpp PROPERTIES
    COMPILE_OPTIONS "${HTTPLIB_CFLAGS}" SKIP_PRECOMPILE_HEADERS ON)
target_compile_options(vortaxa-tests PRIVATE -O0) # The tests' own code takes longer to optimise than to run.
gtest_discover_tests(vortaxa-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS unit TIMEOUT 600)

file(GLOB_RECURSE scenarios CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests/scenarios
    tests/scenarios/*.drive tests/scenarios/*.sh)
list(FILTER scenarios EXCLUDE REGEX "(^|/)common/")
foreach(scenario IN LISTS scenarios)
    string(REGEX REPLACE "\\.[a-z]+$" "" name "scenario/${scenario}")
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-scenario
        ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/tests/scenarios/${scenario})
    set_tests_properties(${name} PROPERTIES LABELS scenario TIMEOUT 900)
endforeach()

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
add_executable(vortaxa-bench ${bench_sources})
target_link_libraries(vortaxa-bench PRIVATE vortaxa-game vortaxa-relay-server benchmark::benchmark_main)
add_dependencies(vortaxa-bench vortaxa-relay)

# Without VORTAXA_FUZZ the fuzz targets are only compiled, so that they keep up with the code.
file(GLOB fuzz_sources CONFIGURE_DEPENDS tests/fuzz/*Fuzz.cpp)
if(VORTAXA_FUZZ)
    # Only the code that reads outside input guides the fuzzer, so that the same build runs the scenarios at full pace.
    set(fuzzed ${game_sources} ${wire_sources} ${relay_sources})
    list(FILTER fuzzed INCLUDE REGEX "/(player/(cloud|store|Remote)|multiplayer/(messages|invitation)|realtime/|relay/|Utf8|Markup|Png)")
    set_property(SOURCE ${fuzzed} ${fuzz_sources} APPEND PROPERTY COMPILE_OPTIONS
        -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp)
    foreach(source IN LISTS fuzz_sources)
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source})
        target_include_directories(${name} PRIVATE tests)
        target_link_libraries(${name} PRIVATE vortaxa-game vortaxa-relay-server)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        add_test(NAME fuzz/${name} COMMAND ${name} -max_total_time=10 -seed=1)
        set_tests_properties(fuzz/${name} PROPERTIES LABELS fuzz)
    endforeach()
else()
    add_library(vortaxa-fuzz-objects OBJECT ${fuzz_sources})
    target_include_directories(vortaxa-fuzz-objects PRIVATE tests)
    target_link_libraries(vortaxa-fuzz-objects PRIVATE vortaxa-options)
endif()

# The bad network that online scenarios race through.
add_executable(vortaxa-lag tools/lag/Main.cpp)
target_link_libraries(vortaxa-lag PRIVATE vortaxa-options)
target_compile_options(vortaxa-lag PRIVATE -O0)

# Kills and failures at a chosen file call of any thread, loaded into the game, for the scenarios that must lose nothing.
# It stays out of the sanitizers, whose runtime is the game's alone.
add_library(vortaxa-faults MODULE tools/faults/Faults.cpp)
target_compile_options(vortaxa-faults PRIVATE -Wall -Wextra -Werror)
target_link_libraries(vortaxa-faults PRIVATE ${CMAKE_DL_LIBS})

# A game that lies to the one in the other seat, for the online scenarios.
add_executable(vortaxa-hostile tools/hostile/Main.cpp)
target_link_libraries(vortaxa-hostile PRIVATE vortaxa-game)
