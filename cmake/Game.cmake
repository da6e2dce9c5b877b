# The game itself: one library built from the subsystem folders, so that the
# executable, the tests and the benchmarks all link the very same code.
set(SS_GAME_DIRS state match customers kitchen drinks tutorial frontend presentation content)
set(SS_GAME_SOURCES)
foreach(dir ${SS_GAME_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND SS_GAME_SOURCES ${dir_sources})
endforeach()
if(SS_GAME_SOURCES)
  add_library(ss_game STATIC ${SS_GAME_SOURCES})
else()
  add_library(ss_game INTERFACE)
endif()
