# The game itself: one library built from the subsystem folders, so that the
# executable, the tests and the benchmarks all link the very same code.
set(SS_GAME_DIRS state match customers kitchen drinks tutorial frontend presentation career shop content)
set(SS_GAME_SOURCES)
foreach(dir ${SS_GAME_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND SS_GAME_SOURCES ${dir_sources})
endforeach()
add_library(ss_game STATIC ${SS_GAME_SOURCES})
target_include_directories(ss_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(ss_game PUBLIC ss_engine ss_draw ss_audio ss_store ss_tournament)
ss_strict(ss_game)
