# Third-party libraries. tools/check-includes decides where their headers may appear; tools/install-packages gets them.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt msgpack liblz4 zlib libcrypto)
# Only its headers: the real web client opens the library at its first request, so that no start loads it.
pkg_check_modules(Web REQUIRED libcurl)
pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf fontconfig freetype2)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# A flag that only some targets had would not match the precompiled header, so the libraries bring none of their own.
set_target_properties(PkgConfig::Common PkgConfig::Media PROPERTIES
    INTERFACE_COMPILE_OPTIONS ""
    INTERFACE_INCLUDE_DIRECTORIES "")
set_target_properties(GTest::gtest GTest::gtest_main GTest::gmock PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_get_variable(sdlIncludeRoot sdl2 includedir)
include_directories(SYSTEM ${sdlIncludeRoot}/SDL2)
# FreeType's headers find each other from a folder of their own, which only the code that draws glyphs is given.
pkg_get_variable(freetypeIncludeRoot freetype2 includedir)
set(QUILL_FREETYPE_INCLUDES ${freetypeIncludeRoot}/freetype2)
