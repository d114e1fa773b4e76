find_package(Python3 REQUIRED COMPONENTS Interpreter)
# Scripted scenarios of the game screen, played headless by the real binary
# on the fixture catalogue. Each entry: name, the save language's row (coins level free
# finders free shuffles, or "" for a first run), resources folder.
set(game_tests ${PROJECT_SOURCE_DIR}/game/tests)
# An optional fourth argument is the remote configuration (a JSON object, or
# "" for none), a fifth a line the run's log must hold.
function(game_scenario name row resources)
  set(row_arg "")
  if(NOT row STREQUAL "")
    set(row_arg "-DROW=${row}")
  endif()
  if(ARGC GREATER 3 AND NOT ARGV3 STREQUAL "")
    list(APPEND row_arg "-DREMOTE_CONFIG=${ARGV3}")
  endif()
  if(ARGC GREATER 4 AND NOT ARGV4 STREQUAL "")
    list(APPEND row_arg "-DEXPECT_LOG=${ARGV4}")
  endif()
  set(resources_dir ${game_tests}/${resources})
  if(IS_ABSOLUTE ${resources})
    set(resources_dir ${resources})
  endif()
  # Further arguments are -D settings of run_scenario.cmake (LAST_PLAYED, CONSENT, EXPECT_EVENTS,
  # or SCRIPT=… to play another scenario's script).
  if(ARGC GREATER 5)
    list(SUBLIST ARGV 5 -1 extra)
    foreach(setting IN LISTS extra)
      list(APPEND row_arg "-D${setting}")
    endforeach()
  endif()
  add_test(NAME game_${name}
    COMMAND ${CMAKE_COMMAND} -DPELORINE=$<TARGET_FILE:pelorine> -DSAVE_TOOL=$<TARGET_FILE:pelorine-save>
      -DSCRIPT=${game_tests}/${name}.script -DWORK=${CMAKE_CURRENT_BINARY_DIR}/game-${name}
      -DRESOURCES=${resources_dir} ${row_arg} -P ${game_tests}/run_scenario.cmake)
endfunction()

game_scenario(play_level "" fixture)
game_scenario(finder "200 4 2 2" fixture)
game_scenario(shuffle "200 4 2 2" fixture)
game_scenario(shop "200 4 2 2" fixture)
game_scenario(bucket "200 4 2 2" fixture)
game_scenario(resume_saved_level "200 6 2 2" fixture)
game_scenario(complete_level_5 "200 5 2 2" fixture)
game_scenario(complete_level_10 "200 10 2 2" fixture "" "" "EXPECT_EVENTS=LEVEL_10,level_up,custom_ad_impression")
game_scenario(complete_level_10_no_consent "200 10 2 2" fixture "" "" "SCRIPT=${game_tests}/complete_level_10.script"
  "CONSENT=0" "EXPECT_EVENTS=")
game_scenario(doubled_claim_closed_early "200 10 2 2" fixture)
game_scenario(complete_level_11 "200 11 2 2" fixture)
game_scenario(complete_level_15 "200 15 2 2" fixture)
game_scenario(end_of_content "200 16 2 2" fixture)
game_scenario(no_levels "" broken)
game_scenario(refused_level "200 5 2 2" refused_level ""
  "database/LogoListEN: level 5 refused (rows 0 not in 1..20)")
game_scenario(settings_after_advancing "200 5 2 2" fixture)
game_scenario(rtl_level "200 5 2 2" rtl)
game_scenario(keyboard_level "200 4 2 2" fixture)
game_scenario(keyboard_focus "200 4 2 2" fixture)
game_scenario(keyboard_no_levels "" broken)
game_scenario(stuck_saved_level "200 6 2 2" fixture "" "hiç kelime bulamadım.")
game_scenario(optimized_economy "200 4 0 0" fixture [[{"iap_optimized": 1}]])
game_scenario(reminders "200 4 2 2" fixture ""
  "Reminders are not shown: no notification service (no D-Bus session bus)")
# The same trip away with a notification service: a private session bus and a
# stand-in server that records what it is asked to show.
add_test(NAME game_reminders_on_the_desktop
  COMMAND dbus-run-session -- sh ${game_tests}/reminders_on_the_desktop.sh $<TARGET_FILE:pelorine>
    ${CMAKE_CURRENT_BINARY_DIR}/game-reminders-desktop)
# Gifts: the seed picks the prize (1: 2 finders, 7: 60 coins).
game_scenario(gift_doubled_finders "200 7 2 2" fixture "" "" "SEED=1")
game_scenario(gift_coins "200 7 2 2" fixture "" "" "SEED=7")
# The retention gift by the days since the record was last played (the scripted clock starts on 2026-01-01).
game_scenario(retention_gift "200 9 2 2" fixture "" "" "LAST_PLAYED=2025-12-30")
game_scenario(retention_gift_optimized "200 9 2 2" fixture [[{"iap_optimized": 1}]] "" "LAST_PLAYED=2025-12-30")
game_scenario(no_retention_after_one_day "200 9 2 2" fixture "" "" "LAST_PLAYED=2025-12-31")
game_scenario(level_one_no_gap "200 1 3 3" fixture "" "" "LAST_PLAYED=2025-12-31")
game_scenario(welcome_gift "200 13 2 2" fixture [[{"iap_optimized": 1}]])
game_scenario(welcome_gift_flag_off "200 13 2 2" fixture)
game_scenario(tutorial_level_one "200 1 3 3" fixture)
game_scenario(tutorial_level_four "200 4 2 2" fixture)
game_scenario(tutorial_no_ads_level "200 12 2 2" fixture)

# Ads, on a catalogue of 30 quick levels: when interstitials show, the banner
# and its room, reloads after failures, the app-open return, the coin videos
# and their daily cap, ad removal.
game_scenario(ads_interstitial_levels "200 11 2 2" ads)
game_scenario(ads_long_play "200 22 2 2" ads)
game_scenario(ads_long_play_slow "200 23 2 2" ads)
game_scenario(ads_premium "200 15 2 2" ads)
game_scenario(ads_app_open "200 13 2 2" ads [[{"enters_foreground_inters": 1}]])
game_scenario(ads_app_open_over_dialog "200 13 2 2" ads [[{"enters_foreground_inters": 1}]])
game_scenario(ads_app_open_display_fail "200 11 2 2" ads [[{"enters_foreground_inters": 1}]])
game_scenario(ads_video_cap "200 13 2 2" ads)
game_scenario(ads_video_turkish "200 13 2 2" ads)
game_scenario(ads_shop_video "200 13 2 2" ads)
game_scenario(ads_reload_never "200 12 2 2" ads)
game_scenario(ads_reload_once "200 12 2 2" ads)
game_scenario(ads_language_change "200 12 2 2" ads)
game_scenario(ads_display_fail "200 11 2 2" ads ""
  "Interstitial failed to display with error code: DisplayFailed")

# The soak: levels 1 to 500 of the shipped English catalogue by the bot, in
# ten shards of 50 that run in parallel, each on a fresh data folder whose
# record starts at its first level; a progress line every 50 levels.
foreach(first RANGE 1 451 50)
  math(EXPR last "${first} + 49")
  add_test(NAME game_autoplay_${first}_${last}
    COMMAND sh -c "rm -rf \"$1\" && \"$0\" --headless --autoplay 50 --autoplay-from $2 --data-dir \"$1\" --seed 11 --lang en 2>/dev/null"
      $<TARGET_FILE:pelorine> ${CMAKE_CURRENT_BINARY_DIR}/game-autoplay-${first} ${first})
  set_tests_properties(game_autoplay_${first}_${last} PROPERTIES
    PASS_REGULAR_EXPRESSION "50 levels played, [0-9]+ moves, every check passed")
endforeach()

# The game killed with SIGKILL at random moments while it buys, then started
# again: every purchase the store took is granted exactly once.
add_test(NAME store_kill_grants
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/store/kill_grants.py $<TARGET_FILE:pelorine>
    $<TARGET_FILE:pelorine-save> ${game_tests}/fixture ${CMAKE_CURRENT_BINARY_DIR}/store-kill 100)
set_tests_properties(store_kill_grants PROPERTIES PASS_REGULAR_EXPRESSION "none lost or doubled")
# The calendar and the levels map play a generated catalogue of 1003 levels
# whose daily list runs from 1 January to 28 March. Days are played at saved
# level 19: at 20 an offer pops up over the first level opened.
set(daily_fixture ${CMAKE_CURRENT_BINARY_DIR}/daily-fixture)
execute_process(COMMAND ${Python3_EXECUTABLE} ${game_tests}/make_daily_fixture.py ${daily_fixture}
                COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${game_tests}/make_daily_fixture.py)

game_scenario(daily_calendar "200 20 2 2" ${daily_fixture})
game_scenario(daily_no_puzzle "200 20 2 2" ${daily_fixture})
game_scenario(daily_today_solved "200 20 2 2" ${daily_fixture})
game_scenario(daily_locked_day "24 20 2 2" ${daily_fixture})
game_scenario(daily_unlock_day "25 19 2 2" ${daily_fixture})
game_scenario(daily_unlocked_day "0 19 2 2" ${daily_fixture})
game_scenario(daily_watch_day "0 19 2 2" ${daily_fixture})
game_scenario(daily_watch_closed_early "0 19 2 2" ${daily_fixture})
game_scenario(daily_star "200 19 2 2" ${daily_fixture})
# The month milestones: the 2nd, 10th and 20th solved day, and the last day of a full month,
# one script whose @NAME@ fields each case fills ("VARS=NAME=value|…").
game_scenario(daily_milestone_2 "200 19 2 2" ${daily_fixture} "" ""
  "SCRIPT=${game_tests}/daily_milestone.script"
  "VARS=SOLVED=1/3|CLOCK=2026-03-15T10:00|AMOUNT=25|COINS=225|EVENT=DAILY_PUZZLE_2GUN")
game_scenario(daily_milestone_10 "200 19 2 2" ${daily_fixture} "" ""
  "SCRIPT=${game_tests}/daily_milestone.script"
  "VARS=SOLVED=1/3 2/3 3/3 4/3 5/3 6/3 7/3 8/3 9/3|CLOCK=2026-03-15T10:00|AMOUNT=50|COINS=250|EVENT=DAILY_PUZZLE_10GUN")
game_scenario(daily_milestone_20 "200 19 2 2" ${daily_fixture} "" ""
  "SCRIPT=${game_tests}/daily_milestone.script"
  "VARS=SOLVED=1/3 2/3 3/3 4/3 5/3 6/3 7/3 8/3 9/3 10/3 11/3 12/3 13/3 14/3 15/3 16/3 17/3 18/3 19/3|CLOCK=2026-03-25T10:00|AMOUNT=100|COINS=300|EVENT=DAILY_PUZZLE_20GUN")
game_scenario(daily_milestone_all "200 19 2 2" ${daily_fixture} "" ""
  "SCRIPT=${game_tests}/daily_milestone.script"
  "VARS=SOLVED=1/2 2/2 3/2 4/2 5/2 6/2 7/2 8/2 9/2 10/2 11/2 12/2 13/2 14/2 15/2 16/2 17/2 18/2 19/2 20/2 21/2 22/2 23/2 24/2 25/2 26/2 27/2|CLOCK=2027-02-28T10:00|AMOUNT=500|COINS=700|EVENT=DAILY_PUZZLE_30GUN")
game_scenario(levels_map_first "200 1 2 2" ${daily_fixture})
game_scenario(levels_map_replay "200 16 2 2" ${daily_fixture})
game_scenario(levels_map_picture "200 47 2 2" ${daily_fixture})
game_scenario(levels_map_end "200 1003 2 2" ${daily_fixture})
game_scenario(levels_map_back "200 47 2 2" ${daily_fixture})
game_scenario(about_licences "200 4 2 2" fixture)
game_scenario(complete_level_8 "200 8 2 2" fixture)
