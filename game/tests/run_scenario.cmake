# Plays one scripted scenario of the game screen on a fresh data folder.
# -DPELORINE=… -DSAVE_TOOL=… -DSCRIPT=… -DWORK=… -DRESOURCES=… [-DROW="coin level search shuffle"]
# [-DREMOTE_CONFIG='{"key":value}'] (the remote configuration the run starts with)
# [-DEXPECT_LOG="text"] (a line the run's log must hold)
# The script's own "# language: xx", "# options: …" and "# record: FIELD VALUE"
# lines set the save's language, extra options and device-wide record fields;
# "# analytics: TEXT" lines are texts the run's analytics.jsonl must hold.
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
# "# options: …" adds options to the run (the ad stand-in's --ads-fill, …).
file(STRINGS ${SCRIPT} options_line REGEX "^# options: " LIMIT_COUNT 1)
if(options_line)
  string(SUBSTRING "${options_line}" 11 -1 options)
  separate_arguments(options UNIX_COMMAND "${options}")
  list(APPEND common ${options})
endif()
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
# "# record: FIELD VALUE" lines set a device-wide field of the record
# (premium, watchedRewardedCount, lastRewardedWatchedDate, …).
file(STRINGS ${SCRIPT} record_lines REGEX "^# record: [A-Za-z]+ [^ ]+$")
foreach(line IN LISTS record_lines)
  string(REGEX REPLACE "^# record: ([A-Za-z]+) ([^ ]+)$" "\\1;\\2" field "${line}")
  list(GET field 0 name)
  list(GET field 1 value)
  string(REGEX REPLACE "([ \n])${name} [^ \n]+" "\\1${name} ${value}" record "${record}")
endforeach()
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
# "# analytics: TEXT" lines: the run's analytics.jsonl must hold each TEXT.
file(STRINGS ${SCRIPT} analytics_lines REGEX "^# analytics: ")
foreach(line IN LISTS analytics_lines)
  string(SUBSTRING "${line}" 13 -1 wanted)
  file(READ ${WORK}/analytics.jsonl events)
  string(FIND "${events}" "${wanted}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "analytics.jsonl does not hold ${wanted}:\n${events}")
  endif()
endforeach()
