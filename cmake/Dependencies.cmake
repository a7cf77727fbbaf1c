# Everything comes from the system; scripts/setup lists the Debian packages.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(JsonCpp REQUIRED IMPORTED_TARGET jsoncpp)
find_package(OpenSSL REQUIRED COMPONENTS Crypto SSL)
find_package(ZLIB REQUIRED)

find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH DDZ_JDK_HOME)

# Only the headers: the launcher loads the virtual machine itself, so that it can say when there is none.
add_library(Jni INTERFACE)
target_include_directories(Jni SYSTEM INTERFACE ${DDZ_JDK_HOME}/include ${DDZ_JDK_HOME}/include/linux)

if(DDZ_BUILD_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    include(GoogleTest)
endif()
