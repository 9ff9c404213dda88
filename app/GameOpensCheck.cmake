# Opens one game from the command line under autoplay and checks its result line and its exit code (0 once a
# winner is named). Arguments: -DEXE=<partygames> -DDATA=<data folder>.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
execute_process(COMMAND "${EXE}" --headless --autoplay --game 1005 --mode 1 --seed 7 --frames 7200 --data "${DATA}"
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT out MATCHES "result: game 1005 mode 1 winner seat [01] after [0-9]+ frames")
  message(FATAL_ERROR "no winner line: ${out} ${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "a game that named its winner exited with ${rc}: ${err}")
endif()
message("the game named its winner and the run exited 0")
