# Test programs, benchmarks and fuzzers, with the support code they share.

set(QUILL_TEST_FILES_PER_SHARD 4)
# Each test of the plays starts the game, so a file of them takes as long as a whole program of the others.
set(QUILL_PLAY_FILES_PER_SHARD 1)
# Programs whose tests kill or fail every file operation of a road in turn, or play a change of screen again at every
# gap between two taps, one such test as long as a file of the plays, with the number of shards that each runs in:
# enough that under the sanitizers no shard comes near its time-out.
set(QUILL_SWEEP_TEST_SHARDS Trellis.GameSkeleton.Serialization.Tests:10 FW2.Purchasing.Tests:10
    FW2.Core.AppServices.Tests:10 FW2.Google.Tests:12 plays.taps.Tests:4)
# Tests that take minutes each under the sanitizers, each run in a shard of its own so that no two of them meet in one
# near the time-out, the other shards of their program leaving them out: the plays at a reading pace in a window, whose
# minutes at the lesson's lines pass on the real clock, and those that kill the game at each of its file changes or
# uploads in turn. Each must name one test, which must pass.
set(QUILL_LONG_TESTS
    plays.Tests:Paces/NewPlayerAtAReadingPaceTest.TheFirstLevelIsWonOnTheFirstTry/EightSecondsALineInAWindow
    plays.Tests:Paces/NewPlayerAtAReadingPaceTest.TheFirstLevelIsWonOnTheFirstTry/TwoMinutesAtTheFirstLineInAWindow
    plays.Tests:Windows/SecondLevelAtAReadingPaceTest.TheSecondLevelIsWonOnTheFirstTry/InAWindow
    plays.Tests:Windows/ThirdLevelAtAReadingPaceTest.TheThirdLevelIsWonOnTheFirstTryWithItsGoalOfHeartsExplained/InAWindow
    plays.Tests:ProgramMigrationTest.AConversionKilledBeforeAnyOfItsOddFileChangesLosesNoSlotAndLeavesNoHalfOne
    plays.Tests:ProgramMigrationTest.AConversionKilledBeforeAnyOfItsEvenFileChangesLosesNoSlotAndLeavesNoHalfOne
    plays.Tests:ProgramCloudTest.AGameKilledBeforeAnyOfItsOddUploadChangesLosesNoSaveAndTheNextStartMendsTheCloud
    plays.Tests:ProgramCloudTest.AGameKilledBeforeAnyOfItsEvenUploadChangesLosesNoSaveAndTheNextStartMendsTheCloud
    plays.Tests:NewPlayerTest.AKillAtAnyMomentLosesAtMostTheSaveInProgress)
set(QUILL_FUZZ_RUNS 20000)
# The programs whose tests run code on several threads, which alone QUILL_SANITIZE_THREADS builds and runs: the fill
# threads, the worker thread, the file pipeline and the stand-ins. Each one more costs CI its build and its run.
set(QUILL_THREADED_TEST_PROGRAMS
    Engine.Async.Tests Engine.IO.Tests Host.Drawing.Tests Trellis.IO.Tests Trellis.GameSkeleton.Serialization.Tests
    Platform.Tests)

# Finds the support files that are told where the checkout is. The cache cannot share those, so they stay out of batches.
function(quill_define_paths result)
    file(GLOB sources RELATIVE ${PROJECT_SOURCE_DIR} tests/Support/*.cpp)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sources})
    set(users "")
    foreach(source IN LISTS sources)
        file(STRINGS ${source} uses REGEX "QUILL_SOURCE_DIR|QUILL_PROGRAM_PATH")
        if(uses)
            list(APPEND users ${source})
        endif()
    endforeach()
    set_property(SOURCE ${users} PROPERTY COMPILE_DEFINITIONS
        QUILL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        QUILL_PROGRAM_PATH="${PROJECT_BINARY_DIR}/fizzwick")
    set(${result} ${users} PARENT_SCOPE)
endfunction()

# Makes a target that hands the objects of a support folder, and of the ALONE sources in it, to whatever links it.
function(quill_add_support target root)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ALONE")
    add_library(${target} INTERFACE)

    set(allUnits ${arg_ALONE})
    quill_find_folders(folders ${root}/*.cpp)
    foreach(folder IN LISTS folders)
        quill_compile_units(units ${folder} ${arg_ALONE})
        list(APPEND allUnits ${units})
    endforeach()
    if(allUnits)
        add_library(${target}.Objects OBJECT ${allUnits})
        target_precompile_headers(${target}.Objects REUSE_FROM TestHeaders)
        target_sources(${target} INTERFACE $<TARGET_OBJECTS:${target}.Objects>)
    endif()
endfunction()

# "<layer>.Support" is all that a test of the layer links; "Game.Support" serves those that belong to no layer.
function(quill_add_support_targets)
    quill_define_paths(pathUsers)
    quill_add_support(Support tests/Support ALONE ${pathUsers})
    target_link_libraries(Support INTERFACE GTest::gmock)

    foreach(layer IN LISTS QUILL_LAYERS)
        quill_add_support(${layer}.Support tests/${layer}/Support)
        list(TRANSFORM QUILL_BELOW_${layer} APPEND .Support OUTPUT_VARIABLE below)
        target_link_libraries(${layer}.Support INTERFACE ${layer}.Layer ${below} Support)
        if(NOT layer STREQUAL "Engine")
            target_link_libraries(${layer}.Support INTERFACE Host.Layer Platform.Layer)
        endif()
    endforeach()
    target_link_libraries(Trellis.Support INTERFACE Host.Support Platform.Support)

    add_library(Game.Support INTERFACE)
    target_link_libraries(Game.Support INTERFACE FW2.Support)
endfunction()

# Adds a program that links the layer its name starts with, or else the whole game.
function(quill_add_check_program target)
    string(REGEX MATCH "^[^.]+" layer ${target})
    if(NOT layer IN_LIST QUILL_LAYERS)
        set(layer Game)
    endif()
    add_executable(${target} ${ARGN})
    target_precompile_headers(${target} REUSE_FROM TestHeaders)
    target_link_libraries(${target} PRIVATE ${layer}.Support)
    if(layer STREQUAL "Game" AND target MATCHES "Tests$" AND TARGET fizzwick)
        add_dependencies(${target} fizzwick)
    endif()
endfunction()

function(quill_add_test_program target)
    set(allUnits "")
    set(fileCount 0)
    foreach(folder IN LISTS ARGN)
        quill_compile_units(units ${folder})
        list(APPEND allUnits ${units})
        file(GLOB sources ${folder}/*.cpp)
        list(LENGTH sources count)
        math(EXPR fileCount "${fileCount} + ${count}")
    endforeach()
    quill_add_check_program(${target} ${allUnits})
    target_link_libraries(${target} PRIVATE GTest::gtest_main)

    set(filesPerShard ${QUILL_TEST_FILES_PER_SHARD})
    if(target MATCHES "^plays\\.")
        set(filesPerShard ${QUILL_PLAY_FILES_PER_SHARD})
    endif()
    math(EXPR shardCount "(${fileCount} - 1) / ${filesPerShard} + 1")
    foreach(sweep IN LISTS QUILL_SWEEP_TEST_SHARDS)
        if(sweep MATCHES "^${target}:([0-9]+)$")
            set(shardCount ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(longTests "")
    foreach(long IN LISTS QUILL_LONG_TESTS)
        string(FIND ${long} "${target}:" start)
        if(start EQUAL 0)
            string(LENGTH "${target}:" prefix)
            string(SUBSTRING ${long} ${prefix} -1 test)
            list(APPEND longTests ${test})
        endif()
    endforeach()
    set(others "")
    if(longTests)
        list(JOIN longTests ":" others)
        set(others --gtest_filter=-${others})
    endif()

    math(EXPR lastShard "${shardCount} - 1")
    foreach(shard RANGE ${lastShard})
        add_test(NAME ${target}/${shard} COMMAND ${target} --gtest_brief=1 ${others})
        set_tests_properties(${target}/${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shardCount};GTEST_SHARD_INDEX=${shard}")
    endforeach()
    # A name that no longer matches its test would run nothing and pass, and one that matches several would bring long
    # ones together again. The totals are read for that alone, so that the exit status still counts, which beside a
    # pass expression it would not: a test that passes and then leaks, or crashes as the program ends, fails its shard.
    foreach(test IN LISTS longTests)
        add_test(NAME ${target}/${test} COMMAND ${target} --gtest_brief=1 --gtest_filter=${test})
        set_tests_properties(${target}/${test} PROPERTIES
            FAIL_REGULAR_EXPRESSION "\\[==========\\] ([02-9]|[1-9][0-9]+) tests? from|\\[  SKIPPED \\]")
    endforeach()
endfunction()

# A program for each test folder. Every one links a whole layer, so folders more than three deep join their parent's.
function(quill_add_test_programs)
    quill_find_folders(folders tests/*.cpp)
    list(JOIN QUILL_LAYERS "|" anyLayer)
    list(FILTER folders EXCLUDE REGEX "^tests/(fuzz|Support|(${anyLayer})/Support)(/|$)")

    set(targets "")
    foreach(folder IN LISTS folders)
        string(REGEX MATCH "^tests(/[^/]+)?(/[^/]+)?(/[^/]+)?" group ${folder})
        quill_dotted_name(target ${group}/Tests)
        list(APPEND targets ${target})
        list(APPEND foldersOf${target} ${folder})
    endforeach()
    list(REMOVE_DUPLICATES targets)
    if(QUILL_SANITIZE_THREADS)
        foreach(target IN LISTS QUILL_THREADED_TEST_PROGRAMS)
            if(NOT target IN_LIST targets)
                message(FATAL_ERROR "QUILL_THREADED_TEST_PROGRAMS names ${target}, which has no folder of tests")
            endif()
        endforeach()
        set(targets ${QUILL_THREADED_TEST_PROGRAMS})
    endif()
    foreach(target IN LISTS targets)
        quill_add_test_program(${target} ${foldersOf${target}})
    endforeach()
    if(QUILL_SANITIZE_THREADS)
        add_custom_target(ThreadedTests)
        add_dependencies(ThreadedTests ${targets})
    endif()
endfunction()

# bench/Engine/EventBench.cpp becomes "Engine.EventBench".
function(quill_add_benchmarks)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} bench/*.cpp)
    foreach(source IN LISTS sources)
        string(REGEX REPLACE "\\.cpp$" "" path ${source})
        quill_dotted_name(target ${path})
        quill_add_check_program(${target} ${source})
        target_link_libraries(${target} PRIVATE benchmark::benchmark_main)
    endforeach()
endfunction()

# tests/fuzz/SaveFuzzer.cpp becomes "SaveFuzzer", and starts from the files in tests/fuzz/SaveFuzzer/ if there are any.
function(quill_add_fuzzers)
    file(GLOB sources CONFIGURE_DEPENDS tests/fuzz/*.cpp)
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM LAST_ONLY target)
        quill_add_check_program(${target} ${source})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)

        file(GLOB seeds CONFIGURE_DEPENDS tests/fuzz/${target}/*)
        if(seeds)
            list(JOIN seeds "," seeds)
            string(PREPEND seeds -seed_inputs=)
        endif()
        add_test(NAME ${target} COMMAND ${target} -runs=${QUILL_FUZZ_RUNS} -seed=1 ${seeds})
    endforeach()
endfunction()

# Debian's own interpreter is the one that sees the python3-* packages.
function(quill_add_script_tests)
    find_program(QUILL_PYTHON python3 HINTS /usr/bin REQUIRED)
    file(GLOB_RECURSE scripts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*_test.py)
    foreach(script IN LISTS scripts)
        add_test(NAME ${script} COMMAND ${QUILL_PYTHON} ${PROJECT_SOURCE_DIR}/${script})
    endforeach()
endfunction()

quill_add_support_targets()
quill_add_test_programs()
if(NOT QUILL_SANITIZE_THREADS)
    quill_add_script_tests()
    quill_add_benchmarks()
endif()
if(QUILL_SANITIZE)
    quill_add_fuzzers()
endif()
