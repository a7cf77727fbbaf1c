# The build tree is laid out like the installed one: the launcher finds these beside itself.
set(DDZ_ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
set(DDZ_JAR ${PROJECT_BINARY_DIR}/doudizhu.jar)

# Sets `out` to every C++ source below `folder`.
function(ddz_sources out folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One subsystem of the core, made of all sources below `folder`. USES names what it may include.
function(ddz_subsystem name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
    ddz_sources(sources ${folder})
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/Classes)
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

# The tests of Tests/<label>, as the program <label>Tests. CTest gives each test a process of its own.
# SUBFOLDER narrows them to one folder below it.
function(ddz_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" SUBFOLDER USES)
    string(JOIN / folder ${label} ${arg_SUBFOLDER})
    ddz_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${label}Tests ${sources})
    target_link_libraries(${label}Tests PRIVATE ${arg_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${label}Tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label} TIMEOUT 300
                                    FAIL_REGULAR_EXPRESSION "WARNING.*(JNI|in native method)")
endfunction()

# The benchmarks of Benchmarks/<folder>, as the program <folder>Bench.
function(ddz_benchmarks folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
    ddz_sources(sources ${folder})
    if(NOT sources)
        return()
    endif()
    add_executable(${folder}Bench ${sources})
    target_link_libraries(${folder}Bench PRIVATE ${arg_USES} benchmark::benchmark_main)
endfunction()
