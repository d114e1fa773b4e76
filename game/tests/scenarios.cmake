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
  if(ARGC GREATER 4)
    list(APPEND row_arg "-DEXPECT_LOG=${ARGV4}")
  endif()
  add_test(NAME game_${name}
    COMMAND ${CMAKE_COMMAND} -DPELORINE=$<TARGET_FILE:pelorine> -DSAVE_TOOL=$<TARGET_FILE:pelorine-save>
      -DSCRIPT=${game_tests}/${name}.script -DWORK=${CMAKE_CURRENT_BINARY_DIR}/game-${name}
      -DRESOURCES=${game_tests}/${resources} ${row_arg} -P ${game_tests}/run_scenario.cmake)
endfunction()

game_scenario(play_level "" fixture)
game_scenario(finder "200 4 2 2" fixture)
game_scenario(shuffle "200 4 2 2" fixture)
game_scenario(shop "200 4 2 2" fixture)
game_scenario(bucket "200 4 2 2" fixture)
game_scenario(resume_saved_level "200 6 2 2" fixture)
game_scenario(complete_level_5 "200 5 2 2" fixture)
game_scenario(complete_level_10 "200 10 2 2" fixture)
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
game_scenario(optimized_economy "200 4 0 0" fixture [[{"iap_optimized": 1}]])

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
