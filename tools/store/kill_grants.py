#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while it buys coins, starts
it again and counts the grants: every purchase the store took is granted
exactly once, whatever moment the kill came at.

    kill_grants.py PELORINE SAVE_TOOL RESOURCES WORK [REPEATS] [SEED]
"""
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

PURCHASES = 5
PRICE_COINS = 240
START_COINS = 200

BUY = "wait 0.2\n" + "".join(
    "tap shopButton\nwait 0.1\ntap gold240BuyButton\nframes 1\ntap storeConfirmBuyButton\nwait 0.3\n"
    for _ in range(PURCHASES))
CHECK = "wait 1\nstate\n"


def run(args, **kw):
    return subprocess.run(args, check=True, capture_output=True, text=True, **kw)


def build_save(save_tool, source, folder):
    """The record every run starts from, built once into `folder`; returns its path."""
    os.makedirs(folder, exist_ok=True)
    record = run([save_tool, "dump", os.path.join(source, "save/fuzz/corpus/new_record.dat")]).stdout
    record = re.sub(r'userLanguage "[a-z]*"', 'userLanguage "en"', record)
    record = re.sub(r'user ([0-9]+) [0-9]+ [0-9]+ [0-9]+ [0-9]+ ([^\n]*"en")', r'user \1 200 4 2 2 \2', record)
    # Played on the headless clock's first day: no retention gift in front of the shop.
    record = re.sub(r'lastPlayedDate "[^"]*"', 'lastPlayedDate "2026-01-01"', record)
    with open(os.path.join(folder, "record.txt"), "w") as f:
        f.write(record)
    run([save_tool, "build", os.path.join(folder, "record.txt"), os.path.join(folder, "Users_v1.dat")])
    return os.path.join(folder, "Users_v1.dat")


def fresh_folder(save, folder):
    os.makedirs(folder, exist_ok=True)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    shutil.copyfile(save, os.path.join(folder, "Users_v1.dat"))


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w") as f:
        f.write(text)
    return path


def game(pelorine, resources, folder, script, seed):
    return [pelorine, "--headless", "--data-dir", folder, "--resources", resources, "--seed", str(seed),
            "--lang", "en", "--script", write(folder, script[0], script[1])]


def read_json(path, default):
    try:
        with open(path) as f:
            return json.load(f)
    except (OSError, ValueError):
        return default


def store_state(save_tool, folder):
    """(transactions the store took, those not acknowledged, the save's marker)."""
    taken = set()
    try:
        with open(os.path.join(folder, "receipts.jsonl")) as f:
            for line in f:
                entry = json.loads(line)
                if entry["event"] == "purchased":
                    taken.add(entry["transaction"])
    except OSError:
        pass
    open_ids = {t["id"] for t in read_json(os.path.join(folder, "store-transactions.json"), {"open": []})["open"]}
    dump = run([save_tool, "dump", os.path.join(folder, "Users_v1.dat")]).stdout
    marker = re.search(r'strFeature3 "([^"]*)"', dump).group(1)
    return taken | open_ids, open_ids, marker


def main():
    pelorine, save_tool, resources, work = sys.argv[1:5]
    repeats = int(sys.argv[5]) if len(sys.argv) > 5 else 100
    seed = int(sys.argv[6]) if len(sys.argv) > 6 else time.time_ns() % 1000000
    rng = random.Random(seed)
    source = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    folder = os.path.join(work, "kill")
    save = build_save(save_tool, source, os.path.join(work, "record"))

    # One run to its end: how long a whole run takes, and that it buys what it should.
    fresh_folder(save, folder)
    started = time.monotonic()
    run(game(pelorine, resources, folder, ("buy.script", BUY), 1))
    whole = time.monotonic() - started
    taken, _, _ = store_state(save_tool, folder)
    if len(taken) != PURCHASES:
        sys.exit(f"kill_grants: an unkilled run bought {len(taken)} times, not {PURCHASES}")

    moments = {"before any purchase": 0, "bought, not granted": 0, "granted, not acknowledged": 0,
               "between purchases": 0}
    grants = 0
    for i in range(repeats):
        fresh_folder(save, folder)
        proc = subprocess.Popen(game(pelorine, resources, folder, ("buy.script", BUY), i + 2),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0, whole))
        proc.send_signal(signal.SIGKILL)
        proc.wait()
        taken, open_ids, marker = store_state(save_tool, folder)
        if not taken:
            moments["before any purchase"] += 1
        elif marker in open_ids:
            moments["granted, not acknowledged"] += 1
        elif open_ids:
            moments["bought, not granted"] += 1
        else:
            moments["between purchases"] += 1
        out = run(game(pelorine, resources, folder, ("check.script", CHECK), 1)).stdout
        state = json.loads([line for line in out.splitlines() if line.startswith("{")][-1])
        granted = (state["coins"] - START_COINS) // PRICE_COINS
        left = read_json(os.path.join(folder, "store-transactions.json"), {"open": []})["open"]
        if state["coins"] != START_COINS + PRICE_COINS * len(taken) or left:
            sys.exit(f"kill_grants: seed {seed}, repeat {i}: the store took {len(taken)} purchases, "
                     f"{state['coins']} coins after the restart, {len(left)} left open")
        grants += granted
    print(f"kill_grants: seed {seed}, {repeats} kills, {grants} grants for {grants} purchases taken, none lost or doubled; "
          + ", ".join(f"{k}: {v}" for k, v in moments.items()))


if __name__ == "__main__":
    main()
