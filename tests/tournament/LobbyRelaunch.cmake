# The embedded tournaments end to end: a player picks a chef name in the
# lobby, plays a match (the autoplayer's hands), the score screen hands back
# to the lobby with the results open; after a relaunch on the same store the
# lobby still shows the entry, the best and the last score.
# Called by CTest with -DEXE=<binary> -DWORK=<scratch folder>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{HOME} ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)
file(WRITE ${WORK}/play.script "at 0.30 press KeepNameButton\nat 0.60 press PlayMatchButton\nat 140 dump ${WORK}/back.json\n")

execute_process(COMMAND ${EXE} --headless --store ${WORK}/prefs.sqlite --set-int TraningCompleted=1 --scene TournamentLobby
                        --script ${WORK}/play.script --autoplay --seed 9 --dump ${WORK}/first.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the first run exited with ${rc}:\n${out}${err}")
endif()
file(READ ${WORK}/first.json first)
string(JSON score GET "${first}" tournament submissions 0 score)
file(READ ${WORK}/back.json back)
string(JSON scene GET "${back}" scene)
set(results_shown OFF)
string(JSON n LENGTH "${back}" objects)
math(EXPR last "${n} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${back}" objects ${i} name)
  if(name STREQUAL "ResultsPanel")
    string(JSON results_shown GET "${back}" objects ${i} activeInHierarchy)
  endif()
endforeach()
if(NOT scene STREQUAL "TournamentLobby" OR NOT results_shown)
  message(FATAL_ERROR "after the match the lobby should show its results (scene ${scene}): ${WORK}/back.json")
endif()

execute_process(COMMAND ${EXE} --headless --store ${WORK}/prefs.sqlite --scene TournamentLobby --seconds 0.2
                        --dump ${WORK}/relaunch.json
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the relaunch exited with ${rc}:\n${out}${err}")
endif()
file(READ ${WORK}/relaunch.json again)
foreach(label "Best  " "Last  ")
  string(REGEX MATCH "\"${label}([0-9,]+)\"" found "${again}")
  string(REPLACE "," "" shown "${CMAKE_MATCH_1}")
  if(NOT shown STREQUAL score)
    message(FATAL_ERROR "after the relaunch '${label}' shows '${CMAKE_MATCH_1}', the match submitted ${score}")
  endif()
endforeach()
if(NOT again MATCHES "\"1 entry\"")
  message(FATAL_ERROR "after the relaunch the tournament should count 1 entry: ${WORK}/relaunch.json")
endif()
message(STATUS "submitted ${score}; still shown after the relaunch")
