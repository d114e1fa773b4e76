#!/bin/sh
# Plays reminders.script on a private session bus with a stand-in notification
# server, and checks that both reminders reached it, each once, with their texts.
# Usage: reminders_on_the_desktop.sh PELORINE WORK   (run by dbus-run-session)
set -eu
pelorine=$1 work=$2
here=$(dirname "$0")
rm -rf "$work" && mkdir -p "$work"
/usr/bin/python3 "$here/fake_notification_server.py" "$work/shown.txt" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
i=0
while [ ! -e "$work/shown.txt.ready" ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "the stand-in notification server did not start" >&2; exit 1; }
  sleep 0.1
done
"$pelorine" --headless --script "$here/reminders.script" --data-dir "$work/data" \
  --resources "$here/fixture" --seed 7 --lang en 2>"$work/log.txt"
expected='Pelorine|starred|Velorakarsu: Nerimtavsu|Yeni bulmacalar çözmeye ne dersin?|image-path,sound-name,urgency
Pelorine|starred|Velorakarsu: Nerimtavsu|İşte sana 100 altın.|image-path,sound-name,urgency'
if [ "$(cat "$work/shown.txt")" != "$expected" ]; then
  echo "shown:"; cat "$work/shown.txt"; echo "expected:"; echo "$expected"; exit 1
fi
if grep -q "Reminders are not shown" "$work/log.txt"; then cat "$work/log.txt"; exit 1; fi
echo "both reminders shown once"
