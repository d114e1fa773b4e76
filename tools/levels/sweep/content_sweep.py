#!/usr/bin/env python3
"""Plays hostile level catalogues through the game and the level check.

Each case is a resources folder whose English catalogue is broken in one way
(sizes, grids, huge strings, gzip bombs, bad JSON); the game plays it headless
with the bot and `pelorine-levels check` reads it. A crash (a signal or an
"internal error" line), a hang (past the time limit) or a peak above the
memory limit is a failure. Prints one line per case and a summary.

usage: content_sweep.py BUILD_DIR WORK_DIR
"""
import gzip
import json
import pathlib
import re
import shutil
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[3]
FIXTURE = SOURCE / "game/tests/fixture"
TIME_LIMIT = 120  # seconds per run
MEMORY_LIMIT_KB = 300 * 1024


def level(n, **over):
    rec = {"level": n, "subject": "Friends", "row": 3, "column": 3,
           "quote": "The cat and the dog are friends.", "words": ["CAT", "DOG"],
           "generated_set": "000CATDOG"}
    rec.update(over)
    return rec


def catalogue(levels):
    return json.dumps({"logosarray": levels}).encode()


def with_first(**over):
    return catalogue([level(1, **over)] + [level(n) for n in range(2, 6)])


def cases():
    big = 10 * 1024 * 1024
    yield "rows 0", with_first(row=0)
    yield "rows -3 columns -3", with_first(row=-3, column=-3)
    yield "rows 2147483647", with_first(row=2147483647)
    yield "columns 2147483647", with_first(column=2147483647)
    yield "empty grid", with_first(generated_set="")
    yield "grid longer than rows x columns", with_first(generated_set="000CATDOGX")
    yield "grid shorter than rows x columns", with_first(generated_set="CATDOG")
    yield "combining accent in the grid", with_first(generated_set="000CATDO\u0301G")
    yield "duplicate row key", (b'{"logosarray":[{"level":1,"subject":"S","row":3,"row":4,"column":3,'
                                b'"quote":"The cat and the dog.","words":["CAT","DOG"],"generated_set":"000CATDOG"}]}')
    yield "300 x 300 grid", with_first(row=300, column=300, generated_set="A" * 90000, words=["A" * 300])
    yield "1000 x 1000 grid", with_first(row=1000, column=1000, generated_set="A" * 1000000, words=["A" * 1000])
    yield "10 MB quote", with_first(quote="word " * (big // 5))
    yield "10 MB subject", with_first(subject="S" * big)
    yield "10 MB hidden word", with_first(words=["CAT", "D" * big])
    yield "10,000 identical words", with_first(words=["CAT"] * 10000)
    yield "no words", with_first(words=[])
    yield "empty catalogue", catalogue([])
    yield "200,000 levels", catalogue([level(n) for n in range(1, 200001)])
    yield "not JSON", b"\x00\xff garbage {"
    yield "truncated JSON", with_first()[:-10]
    yield "invalid UTF-8 in the quote", with_first().replace(b"friends", b"fr\xc3\x28iends")
    yield "deep nesting", b'{"logosarray":' + b"[" * 100000 + b"]" * 100000 + b"}"
    yield "gzip bomb (400 MB inflated)", ("gz", b'{"logosarray":[' + b" " * (400 << 20) + b"]}")
    yield "truncated gzip", ("gzcut", with_first())
    # The dictionary broken instead, beside a good catalogue.
    yield "dictionary: gzip bomb (400 MB inflated)", {"dictionary": ("gz", b'{"wordsarray":[' + b" " * (400 << 20) + b"]}")}
    yield "dictionary: 2 M one-letter words", {"dictionary": json.dumps({"wordsarray": ["A"] * 2000000}).encode()}
    yield "dictionary: not JSON", {"dictionary": b"\x00\xff {"}
    yield "dictionary: bad UTF-8", {"dictionary": b'{"wordsarray":["CAT","D\xc3\x28G"]}'}


def write_blob(path, data):
    if isinstance(data, tuple):
        kind, raw = data
        packed = gzip.compress(raw, compresslevel=9)
        if kind == "gzcut":
            packed = packed[: len(packed) // 2]
        path = path.with_name(path.name + ".gz")
        path.write_bytes(packed)
    else:
        path.write_bytes(data)
    return path


def write_case(folder, data):
    database = folder / "database"
    database.mkdir(parents=True)
    shutil.copytree(FIXTURE / "wordlists", folder / "wordlists")
    if isinstance(data, dict):
        (folder / "wordlists/en.json").unlink()
        write_blob(folder / "wordlists/en.json", data["dictionary"])
        return write_blob(database / "LogoListEN.json", (FIXTURE / "database/LogoListEN.json").read_bytes())
    return write_blob(database / "LogoListEN.json", data)


def run(command, cwd):
    timed = ["/usr/bin/time", "-v"] + command
    try:
        done = subprocess.run(timed, cwd=cwd, capture_output=True, timeout=TIME_LIMIT)
    except subprocess.TimeoutExpired:
        return {"hang": True, "rc": None, "peak_kb": 0, "out": ""}
    err = done.stderr.decode(errors="replace")
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", err)
    signalled = re.search(r"Command terminated by signal (\d+)", err)
    out = done.stdout.decode(errors="replace") + err
    return {"hang": False, "rc": done.returncode, "peak_kb": int(peak.group(1)) if peak else 0,
            "signal": signalled.group(1) if signalled else None,
            "internal": "internal error" in out, "out": out}


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    build, work = pathlib.Path(argv[1]).resolve(), pathlib.Path(argv[2]).resolve()
    game, check = build / "app/pelorine", build / "tools/levels/pelorine-levels"
    shutil.rmtree(work, ignore_errors=True)
    failures = 0
    peak_game = peak_check = 0
    total = 0
    for name, data in cases():
        total += 1
        folder = work / re.sub(r"[^a-z0-9]+", "-", name.lower())
        catalogue_file = write_case(folder / "resources", data)
        (folder / "report").mkdir()
        g = run([str(game), "--headless", "--autoplay", "3", "--data-dir", str(folder / "data"),
                 "--resources", str(folder / "resources"), "--seed", "1", "--lang", "en"], folder)
        c = run([str(check), "check", "--lang", "en", "--data", str(folder / "resources"),
                 "--dict", str(next((folder / "resources/wordlists").iterdir())), "--out", str(folder / "report"),
                 str(catalogue_file)], folder)
        peak_game, peak_check = max(peak_game, g["peak_kb"]), max(peak_check, c["peak_kb"])
        bad = []
        for who, r in (("game", g), ("check", c)):
            if r["hang"]:
                bad.append(f"{who} hung")
            elif r.get("signal") or r.get("internal"):
                bad.append(f"{who} crashed")
            elif r["peak_kb"] > MEMORY_LIMIT_KB:
                bad.append(f"{who} peak {r['peak_kb'] // 1024} MB")
        failures += bool(bad)
        print(f"{'FAIL' if bad else 'ok  '} {name}: game exit {g['rc']} ({g['peak_kb'] // 1024} MB), "
              f"check exit {c['rc']} ({c['peak_kb'] // 1024} MB){' — ' + ', '.join(bad) if bad else ''}")
    print(f"{total} catalogues, {failures} failing; peak {peak_game // 1024} MB in the game, "
          f"{peak_check // 1024} MB in the check")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
