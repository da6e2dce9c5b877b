# The game itself: one library built from the subsystem folders, so that the
# executable, the tests and the benchmarks all link the very same code.
set(SS_GAME_DIRS matchmodel savedata tournament screenkit station customers kitchen drinks tutorial scorescreen settings match pause menu career shop lobby autoplay startup)
set(SS_GAME_SOURCES)
foreach(dir ${SS_GAME_DIRS})
  file(GLOB dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND SS_GAME_SOURCES ${dir_sources})
endforeach()

# The art version: a hash of everything that decides how a picture is painted
# (the game's sources and the drawing kit), remade whenever one of them changes.
set(SS_ART_INPUTS)
# Pictures hold words: the texts' code and the catalogues count too.
foreach(dir ${SS_GAME_DIRS} engine/draw engine/render engine/lang)
  file(GLOB dir_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(APPEND SS_ART_INPUTS ${dir_inputs})
endforeach()
file(GLOB ss_catalogue_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/lang/*.po)
list(APPEND SS_ART_INPUTS ${ss_catalogue_inputs})
list(SORT SS_ART_INPUTS)
string(REPLACE ";" "\n" ss_art_list "${SS_ART_INPUTS}")
file(WRITE ${CMAKE_BINARY_DIR}/generated/art-inputs.txt.in "${ss_art_list}\n")
configure_file(${CMAKE_BINARY_DIR}/generated/art-inputs.txt.in ${CMAKE_BINARY_DIR}/generated/art-inputs.txt COPYONLY)
set(SS_ART_VERSION_CPP ${CMAKE_BINARY_DIR}/generated/ArtVersion.cpp)
add_custom_command(
  OUTPUT ${SS_ART_VERSION_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUT=${SS_ART_VERSION_CPP} -DLIST=${CMAKE_BINARY_DIR}/generated/art-inputs.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/ArtVersion.cmake
  DEPENDS ${SS_ART_INPUTS} ${CMAKE_SOURCE_DIR}/cmake/ArtVersion.cmake
  COMMENT "Hashing the painting code"
  VERBATIM)

add_library(ss_game ${SS_GAME_SOURCES} ${SS_ART_VERSION_CPP})
target_include_directories(ss_game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(ss_game PUBLIC ss_engine ss_draw ss_audio ss_store ss_tournament)
ss_strict(ss_game)
