option(DDZ_BUILD_TESTS "Build the tests and the benchmarks" ON)
option(DDZ_WERROR "Treat warnings as errors" OFF)
set(DDZ_SANITIZERS "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -fno-semantic-interposition $<$<BOOL:${DDZ_WERROR}>:-Werror>)

if(DDZ_SANITIZERS)
    add_compile_options(-fsanitize=${DDZ_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${DDZ_SANITIZERS})
endif()

find_program(DDZ_CCACHE ccache)
if(DDZ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${DDZ_CCACHE})
endif()

find_program(DDZ_MOLD mold)
if(DDZ_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
