# Shared build settings and small helpers for every folder.

find_package(PkgConfig REQUIRED)

# Every external library through pkg-config (Debian packages); imported
# targets keep their headers out of our warnings.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
pkg_check_modules(FMT REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
find_package(CLI11 CONFIG REQUIRED)

add_library(pelorine_options INTERFACE)
target_compile_options(pelorine_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough -Werror)
# g++ 12 at -O3 reports impossible overlaps in inlined std::string
# concatenation ("lit" + std::string&&); the warning is a known false alarm.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(pelorine_options INTERFACE -Wno-restrict)
endif()
target_include_directories(pelorine_options INTERFACE ${PROJECT_SOURCE_DIR})
if(PELORINE_SANITIZE)
  target_compile_options(pelorine_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(pelorine_options INTERFACE -fsanitize=address,undefined)
endif()

# Where the shipped resources live, for tests and the game binary.
set(PELORINE_DATA_DIR "${PROJECT_SOURCE_DIR}/data")

# pelorine_library(NAME SOURCES ... DEPS ...)
function(pelorine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC pelorine_options ${ARG_DEPS})
  if(NOT name STREQUAL "pelorine_base")
    target_link_libraries(${name} PUBLIC pelorine_base)
  endif()
  target_compile_definitions(${name} PRIVATE PELORINE_DATA_DIR="${PELORINE_DATA_DIR}")
endfunction()

# pelorine_tests(NAME SOURCES ... DEPS ...): one GoogleTest binary, each test
# registered with CTest.
function(pelorine_tests name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pelorine_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PELORINE_DATA_DIR="${PELORINE_DATA_DIR}"
    PELORINE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()

# pelorine_bench(NAME SOURCES ... DEPS ...): a Google Benchmark binary, built
# with the tests so it never rots; run by hand from the release build.
function(pelorine_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE pelorine_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE PELORINE_DATA_DIR="${PELORINE_DATA_DIR}")
endfunction()
