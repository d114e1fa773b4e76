# Plays one scripted scenario of the game screen on a fresh data folder.
# -DPELORINE=… -DSAVE_TOOL=… -DSCRIPT=… -DWORK=… -DRESOURCES=… [-DROW="coin level search shuffle"]
# [-DREMOTE_CONFIG='{"key":value}'] (the remote configuration the run starts with)
# [-DEXPECT_LOG="text"] (a line the run's log must hold)
# The save is built with pelorine-save; ROW rewrites the English row so a
# scenario can start at any level.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# The save's language: English, or what a "# language: xx" line of the script says.
set(language en)
file(STRINGS ${SCRIPT} language_line REGEX "^# language: [a-z][a-z]$" LIMIT_COUNT 1)
if(language_line)
  string(SUBSTRING "${language_line}" 12 2 language)
endif()
set(common --headless --data-dir ${WORK} --resources ${RESOURCES} --seed 7 --lang ${language})
if(DEFINED REMOTE_CONFIG)
  file(WRITE ${WORK}/remote_config.json "${REMOTE_CONFIG}")
  list(APPEND common --remote-config ${WORK}/remote_config.json)
endif()
# A first run always starts in Turkish; these scenarios play a save in their
# language, made from the shipped new-record sample, with that row as given.
get_filename_component(source_dir ${SCRIPT} DIRECTORY)
run(${SAVE_TOOL} dump ${source_dir}/../../save/fuzz/corpus/new_record.dat)
set(record "${out}")
string(REGEX REPLACE "userLanguage \"[a-z]*\"" "userLanguage \"${language}\"" record "${record}")
if(DEFINED ROW)
  # A row line ends with its language code.
  string(REGEX REPLACE "user ([0-9]+) [0-9]+ [0-9]+ [0-9]+ [0-9]+ ([^\n]*\"${language}\")" "user \\1 ${ROW} \\2"
         record "${record}")
endif()
# A "# saved level: GRID WORDS LEVEL" line of the script starts the save with
# that level left half played (one character a cell, the remaining words comma-separated).
file(STRINGS ${SCRIPT} saved_line REGEX "^# saved level: " LIMIT_COUNT 1)
if(saved_line)
  string(REGEX MATCH "^# saved level: ([^ ]+) ([^ ]+) ([0-9]+)$" matched "${saved_line}")
  if(NOT matched)
    message(FATAL_ERROR "malformed saved level line: ${saved_line}")
  endif()
  string(REPLACE "saveLevelTable 0"
         "saveLevelTable 1\n  saveLevel \"${CMAKE_MATCH_1}\" \"${CMAKE_MATCH_2}\" ${CMAKE_MATCH_3} \"${language}\""
         record "${record}")
endif()
file(WRITE ${WORK}/record.txt "${record}")
run(${SAVE_TOOL} build ${WORK}/record.txt ${WORK}/Users_v1.dat)
run(${PELORINE} ${common} --script ${SCRIPT})
message("${out}")
if(DEFINED EXPECT_LOG)
  string(FIND "${err}" "${EXPECT_LOG}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log does not hold \"${EXPECT_LOG}\":\n${err}")
  endif()
endif()
