# A run given a server loads the network client's module (stack-serve-network.so,
# beside the program): it starts, plays its frames offline (nothing answers on
# that port) and keeps the client's file beside the store; a server address it
# cannot use is refused before anything is loaded.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EXE} --headless --server http://127.0.0.1:9 --store ${WORK}/prefs.sqlite --frames 30
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a run with a server exited ${rc}: ${err}")
endif()
if(NOT EXISTS ${WORK}/prefs.tournaments.sqlite)
  message(FATAL_ERROR "the network client kept no file beside the store")
endif()
execute_process(COMMAND ${EXE} --headless --server ftp://127.0.0.1:9 --store ${WORK}/prefs.sqlite --frames 30
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "--server")
  message(FATAL_ERROR "a server address of another kind was taken (exit ${rc}): ${err}")
endif()
