# The browser build's libraries. Under emscripten, find_package and pkg-config
# see only the desktop's libraries, so the same target names are defined here:
# SDL2 and SQLite built for WebAssembly from Debian's source packages by
# scripts/web-deps.sh (cached outside the checkout), and the header-only
# libraries from Debian's packages through a folder that holds only their
# headers (never the whole of /usr/include, whose C library is the desktop's).

execute_process(
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-deps.sh --jobs 4
  OUTPUT_VARIABLE web_deps_out
  RESULT_VARIABLE web_deps_rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT web_deps_rc EQUAL 0)
  message(FATAL_ERROR "scripts/web-deps.sh failed (${web_deps_rc}); run scripts/setup.sh first")
endif()
string(REGEX REPLACE ".*\n" "" SS_WEB_DEPS "${web_deps_out}")
message(STATUS "WebAssembly SDL2 and SQLite: ${SS_WEB_DEPS}")

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES
  IMPORTED_LOCATION ${SS_WEB_DEPS}/lib/libSDL2.a
  # SDL2's own folder first: emscripten's sysroot has an SDL 1.2 <SDL.h>.
  INTERFACE_INCLUDE_DIRECTORIES "${SS_WEB_DEPS}/include/SDL2;${SS_WEB_DEPS}/include")

add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES
  IMPORTED_LOCATION ${SS_WEB_DEPS}/lib/libsqlite3.a
  INTERFACE_INCLUDE_DIRECTORIES ${SS_WEB_DEPS}/include)

set(SS_WEB_HEADERS ${CMAKE_BINARY_DIR}/third-party-headers)
file(MAKE_DIRECTORY ${SS_WEB_HEADERS})
foreach(dir nlohmann CLI stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing; run scripts/setup.sh first")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${SS_WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SS_WEB_HEADERS})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${SS_WEB_HEADERS})

# Debian's libstb is built for the desktop only: compile the two parts the
# game uses from their headers.
add_library(ss_stb STATIC ${CMAKE_SOURCE_DIR}/web/StbImplementation.c)
target_include_directories(ss_stb SYSTEM PUBLIC ${SS_WEB_HEADERS} ${SS_WEB_HEADERS}/stb)
add_library(PkgConfig::STB ALIAS ss_stb)

# emscripten's libc++ 13 lacks a few C++20 pieces: the compat folder fills them in.
add_compile_options(
  "SHELL:-isystem ${CMAKE_SOURCE_DIR}/web/compat"
  "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/Libcxx13.h"
  $<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)
