# stack-serve --watch: a recorded run watched headless ends in the very state
# --verify re-runs it to, whether it is played straight through or scrubbed
# with the viewer's own controls (window pixels, as a finger would); a damaged
# run file is refused with the sentence a player sees and exit code 1.
# Called by CTest with -DEXE=<binary> -DWORK=<scratch>.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{HOME} ${WORK})
set(ENV{XDG_CACHE_HOME} ${WORK}/cache)

function(run what)
  execute_process(COMMAND ${EXE} ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exited with ${rc}:\n${out}${err}")
  endif()
endfunction()

run("recording" --headless --scene Game --autoplay --seed 4 --seconds 126 --record ${WORK}/run.txt)
run("verifying" --verify ${WORK}/run.txt --dump ${WORK}/verified.json)
file(READ ${WORK}/verified.json verified)

# Straight through at 1x: 126 s cover the recorded 125 s or so.
run("watching" --headless --watch ${WORK}/run.txt --seconds 127 --dump ${WORK}/straight.json --size 540x960)
file(READ ${WORK}/straight.json straight)
if(NOT straight STREQUAL verified)
  message(FATAL_ERROR "the watched run ends elsewhere than the verified one (${WORK}/straight.json)")
endif()

# At 540x960 the scrubber's track runs from x 35 to 505 at y 861: drag to 80 %,
# back to 30 %, let go; then 4x (the speed button, tapped twice) to the end,
# which 26 s reach only from 30 % on.
file(WRITE ${WORK}/scrub.script "at 0.50 down 411 861
at 0.60 move 411 861
at 0.70 move 176 861
at 0.80 up
at 1.00 down 350 905
at 1.05 up
at 1.20 down 350 905
at 1.25 up
at 2.00 screenshot ${WORK}/scrubbed.png
")
run("scrubbing" --headless --watch ${WORK}/run.txt --script ${WORK}/scrub.script --seconds 26 --dump ${WORK}/scrubbed.json
    --size 540x960)
file(READ ${WORK}/scrubbed.json scrubbed)
if(NOT scrubbed STREQUAL verified)
  message(FATAL_ERROR "scrubbed, then played to the end, the run ends elsewhere (${WORK}/scrubbed.json)")
endif()

# The score screen's chart watches the player's own run (a match left idle, so
# that no autoplayer holds the pointer), and back returns to
# the score screen: the dump shows the watched match while it is open (just
# begun: nothing submitted yet), the game's own match once it is closed.
file(WRITE ${WORK}/own.script "at 128.0 press MatchChart
at 129.0 dump ${WORK}/own-watching.json
at 129.5 escape
at 130.0 dump ${WORK}/own-back.json
")
run("watching one's own run" --headless --scene Game --seed 4 --script ${WORK}/own.script)
file(READ ${WORK}/own-watching.json watching)
file(READ ${WORK}/own-back.json back)
string(JSON watchingSubs LENGTH "${watching}" tournament submissions)
string(JSON backSubs LENGTH "${back}" tournament submissions)
string(JSON backScene GET "${back}" scene)
if(NOT watchingSubs EQUAL 0 OR NOT backSubs EQUAL 1 OR NOT backScene STREQUAL "Game")
  message(FATAL_ERROR "the score screen's Watch: ${watchingSubs} submissions while watching, ${backSubs} after, in '${backScene}'")
endif()

# One changed character: refused before anything plays.
file(READ ${WORK}/run.txt text)
string(REPLACE "\nfps 60\n" "\nfps 61\n" damaged "${text}")
file(WRITE ${WORK}/damaged.txt "${damaged}")
execute_process(COMMAND ${EXE} --headless --watch ${WORK}/damaged.txt --seconds 1 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "This run cannot be shown. The run file is damaged or incomplete")
  message(FATAL_ERROR "a damaged run file: exit ${rc}, said:\n${err}")
endif()
message(STATUS "watched straight, scrubbed and refused as expected")
