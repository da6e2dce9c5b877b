# A recorded tournament match re-run by --verify reaches the score it
# submitted. Each seed is played by the autoplayer and recorded; odd seeds
# start in the kitchen, even ones go through the menu and the lobby first, so
# the re-run also starts from a clock and generators that have moved on.
# Called by CTest with -DEXE=<binary> -DWORK=<scratch> -DSEEDS=<a;b;...>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{HOME} ${WORK})
set(ENV{XDG_DATA_HOME} ${WORK}/data)
file(WRITE ${WORK}/lobby.script "at 0.50 press PlayButton\nat 1.20 press PlayMatchButton\n")

foreach(seed ${SEEDS})
  math(EXPR odd "${seed} % 2")
  if(odd)
    set(start --scene Game)
  else()
    set(start --set-int TraningCompleted=1 --script ${WORK}/lobby.script)
  endif()
  execute_process(COMMAND ${EXE} --headless ${start} --autoplay --seed ${seed} --seconds 127
                          --record ${WORK}/run-${seed}.txt --dump ${WORK}/dump-${seed}.json
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: the recorded run exited with ${rc}:\n${out}${err}")
  endif()
  file(READ ${WORK}/dump-${seed}.json dump)
  string(JSON n LENGTH "${dump}" tournament submissions)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "seed ${seed}: expected one submitted score, found ${n}")
  endif()
  string(JSON submitted GET "${dump}" tournament submissions 0 score)

  execute_process(COMMAND ${EXE} --verify ${WORK}/run-${seed}.txt
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "seed ${seed}: --verify exited with ${rc}:\n${out}${err}")
  endif()
  string(STRIP "${out}" out)
  string(REGEX REPLACE ".*\n" "" last "${out}")
  if(NOT last STREQUAL submitted)
    message(FATAL_ERROR "seed ${seed}: the match submitted ${submitted}, --verify reached '${last}'\n${err}")
  endif()
  message(STATUS "seed ${seed}: ${submitted} submitted and verified")
endforeach()
