# Plays one scripted scenario of the game screen on a fresh data folder.
# -DPELORINE=… -DSAVE_TOOL=… -DSCRIPT=… -DWORK=… -DRESOURCES=… [-DEN_ROW="coin level search shuffle"]
# EN_ROW first lets the game write a first-run save, then rewrites the English
# row with pelorine-save so a scenario can start at any level.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

set(common --headless --data-dir ${WORK} --resources ${RESOURCES} --seed 7 --lang en)
if(DEFINED EN_ROW)
  file(WRITE ${WORK}/first.script "frames 1\n")
  run(${PELORINE} ${common} --script ${WORK}/first.script)
  run(${SAVE_TOOL} dump ${WORK}/Users_v1.dat)
  string(REGEX REPLACE "user 9 [0-9]+ [0-9]+ [0-9]+ [0-9]+ " "user 9 ${EN_ROW} " record "${out}")
  file(WRITE ${WORK}/record.txt "${record}")
  run(${SAVE_TOOL} build ${WORK}/record.txt ${WORK}/Users_v1.dat)
endif()
run(${PELORINE} ${common} --script ${SCRIPT})
message("${out}")
