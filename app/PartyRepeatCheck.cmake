# Plays one autoplay party twice from the same seed, first on a fresh data folder and then on the one the first
# run left (its how-to-play guides seen, its settings saved), and checks that every turn's state, every drawn
# mini-game and the result are the same. Arguments: -DEXE=<partygames> -DDATA=<data folder> -DMODE=<race|cup>
# -DSEED=<n>.
file(REMOVE_RECURSE "${DATA}")
foreach(run fresh used)
  execute_process(COMMAND "${EXE}" --headless --autoplay --party ${MODE} --players 1 --seed ${SEED}
                          --frames 200000 --data "${DATA}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${rc}: ${out} ${err}")
  endif()
  string(REGEX MATCHALL "party turn [0-9]+: state [0-9a-f]+|party mini-game [0-9]+: game [0-9]+|result: party [^\n]*"
         lines "${out}")
  if(NOT lines MATCHES "result: party ${MODE} winner seat")
    message(FATAL_ERROR "the ${run} run found no winner: ${out}")
  endif()
  if(NOT lines MATCHES "party turn 1: state")
    message(FATAL_ERROR "the ${run} run printed no turn's state: ${out}")
  endif()
  set(${run}_lines "${lines}")
endforeach()
if(NOT fresh_lines STREQUAL used_lines)
  string(REPLACE ";" "\n" fresh_text "${fresh_lines}")
  string(REPLACE ";" "\n" used_text "${used_lines}")
  message(FATAL_ERROR "the same seed played another party on used saves:\nfresh:\n${fresh_text}\nused:\n${used_text}")
endif()
list(LENGTH fresh_lines count)
message("the same party on fresh and used saves (${count} lines)")
