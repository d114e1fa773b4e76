#!/bin/sh
# Runs one start-up scenario: one or more headless runs over one fresh data
# folder, with the device locale and ad stand-in settings the scenario needs.
# usage: scenario.sh NAME PELORINE PELORINE_SAVE WORK_DIR
set -eu
name=$1 game=$2 savetool=$3 work=$4
here=$(dirname "$0")
data="$work/$name"
rm -rf "$data"
mkdir -p "$data"
# The scenario chooses the locale; nothing leaks in from the machine.
unset LANGUAGE LC_ALL LANG || true

run() {  # run SCRIPT [options...]
  script=$1
  shift
  "$game" --headless --seed 7 --data-dir "$data" --script "$here/$script.script" "$@"
}

# A save made from the new-record sample, last played on the scripted clock's
# first day (so no retention gift is due): make_save LANGUAGE [ROW LEVEL]...
make_save() {
  lang=$1
  shift
  "$savetool" dump "$here/../../save/fuzz/corpus/new_record.dat" |
    sed -e "s/^userLanguage \".*\"/userLanguage \"$lang\"/" \
      -e 's/^lastPlayedDate ".*"/lastPlayedDate "2026-01-01"/' >"$data/record.txt"
  while [ $# -ge 2 ]; do
    sed -i "s/^  user $1 200 1 /  user $1 200 $2 /" "$data/record.txt"
    shift 2
  done
  "$savetool" build "$data/record.txt" "$data/Users_v1.dat"
}

# The run must end because the game quit.
quits() {
  if run "$@" 2>"$data/quit.log"; then
    echo "the game did not quit" >&2
    exit 1
  fi
  grep -q 'the game has quit' "$data/quit.log" || { cat "$data/quit.log" >&2; exit 1; }
}

case "$name" in
  first_run_tr) LANG=tr_TR.UTF-8 run first_run_tr ;;
  first_run_ru) LANGUAGE=ru_RU:en LANG=en_US.UTF-8 run first_run_ru ;;
  first_run_en) LANG=en_GB.UTF-8 run first_run_other ;;
  first_run_lang_flag) LANG=tr_TR.UTF-8 run first_run_other --lang en ;;
  second_run)
    "$savetool" dump "$here/../../save/fuzz/corpus/new_record.dat" >"$work/$name.before"
    "$savetool" build "$work/$name.before" "$data/Users_v1.dat"
    touch -d 2001-01-01 "$data/Users_v1.dat"
    LANG=tr_TR.UTF-8 run second_run
    # Saved back at once, unchanged.
    test -n "$(find "$data/Users_v1.dat" -newermt 2002-01-01)"
    "$savetool" dump "$data/Users_v1.dat" >"$work/$name.after"
    cmp "$work/$name.before" "$work/$name.after"
    ;;
  corrupt_save)
    printf 'not a save file' >"$data/Users_v1.dat"
    LANG=tr_TR.UTF-8 run corrupt_save
    ls "$data" | grep -q '^Users_v1\.dat\.corrupt-'
    ;;
  unplayable_save)
    # The good record is the backup; the save beside it has a flipped bit in its language.
    make_save en 9 5
    mv "$data/Users_v1.dat" "$data/Users_v1.bak"
    cp "$data/Users_v1.bak" "$work/$name.backup"
    sed 's/^userLanguage "en"/userLanguage "dn"/' "$data/record.txt" >"$data/bad.txt"
    "$savetool" build "$data/bad.txt" "$data/Users_v1.dat"
    if "$savetool" check "$data/Users_v1.dat" 2>"$data/check.txt"; then exit 1; fi
    grep -q 'userLanguage "dn" is not a language of the game' "$data/check.txt"
    LANG=tr_TR.UTF-8 run unplayable_save >"$data/out.txt"
    grep -q 'saveNoticeText active=true text="Your save could not be read; progress was restored from the last backup (level 5)\."' \
      "$data/out.txt" || { cat "$data/out.txt" >&2; exit 1; }
    cmp "$work/$name.backup" "$data/Users_v1.bak"
    ls "$data" | grep -q '^Users_v1\.dat\.corrupt-'
    "$savetool" check "$data/Users_v1.dat"
    ;;
  services_ready_at_once) run services_ready_at_once ;;
  services_ready_after_1s) run services_ready_after_1s --ads-ready 1 ;;
  services_ready_after_7s) run services_ready_after_7s --ads-ready 7 --lang tr ;;
  services_never_ready) run services_never_ready --ads-ready never ;;
  services_bad_remote_config)
    printf '{"force_update": "soon"}' >"$data/remote-config.json"
    run services_never_ready 2>"$work/$name.log"
    grep -q '^Fetch encountered an error\.$' "$work/$name.log"
    ;;
  consent_untick_start)
    run consent_untick_start --ads-consent-rules
    run consent_asked_again --ads-consent-rules
    run consent_stored --ads-consent-rules
    ;;
  consent_settings) run consent_settings --ads-consent-rules ;;
  privacy_link_panel)
    # No opener on the path, whatever the machine has.
    PATH=/nonexistent run privacy_link_panel --ads-consent-rules >"$data/out.txt"
    grep -q '^PrivacyLinkText active=true text="http' "$data/out.txt" || { cat "$data/out.txt" >&2; exit 1; }
    ;;
  consent_settings_ticked) run consent_settings_ticked --ads-consent-rules ;;
  consent_support)
    run consent_support --ads-consent-rules
    run consent_stored --ads-consent-rules
    ;;
  home_first_run_other) LANG=en_GB.UTF-8 run home_first_run_other ;;
  home_first_run_tr) LANG=tr_TR.UTF-8 run home_first_run_tr ;;
  home_back_quits)
    make_save tr 1 5
    quits home_back_quits
    ;;
  settings_switches)
    make_save tr 1 5
    run settings_switches >"$data/out.txt"
    grep -qx "deviceIDText active=true text=\"Device ID: $(cat "$data/device-id")\".*" "$data/out.txt" ||
      { cat "$data/out.txt" >&2; exit 1; }
    run settings_switches_kept
    ;;
  language_switch)
    make_save tr 1 5 31 9
    run language_switch
    ;;
  forced_update)
    make_save tr 1 5
    printf '{"force_update": 1}' >"$data/remote-config.json"
    quits forced_update
    ;;
  back_on_game_screen)
    make_save en 9 5
    run back_on_game_screen --resources "$here/../../game/tests/fixture"
    ;;
  *)
    echo "no scenario $name" >&2
    exit 2
    ;;
esac
