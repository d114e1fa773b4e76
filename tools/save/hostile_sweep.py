#!/usr/bin/env python3
"""Hostile inputs against the save layer, the start-up and the remote
configuration, through the real binaries: mutated saves, well-formed saves the
game cannot play, broken data folders and remote-configuration files.

For every input it records the exit, a hang (past the time limit), the peak
memory (/usr/bin/time -v) and whether data was lost: a refused save must be
kept byte for byte as Users_v1.dat.corrupt-*, and the good backup beside it
must stay as it was. pelorine-save check and the game must agree on which
saves they refuse.

usage: hostile_sweep.py BUILD_DIR WORK_DIR [--mutations N] [--seed S]
                        [--classes mutated,well-formed,folders,remote] [--judge PELORINE_SAVE]
"""

import argparse
import os
import pathlib
import random
import re
import shutil
import stat
import struct
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
SAMPLE = HERE.parent.parent / "save" / "fuzz" / "corpus" / "sample.dat"
# Through the loading bar into the home screen, where the notice shows.
START_SCRIPT = "wait 7\nframes 3\n"


class Sweep:
    def __init__(self, build, work, judge=None):
        self.tool = build / "tools" / "save" / "pelorine-save"
        # The check whose verdict says which saves must be kept aside (another build's, to compare).
        self.judge = judge or self.tool
        self.game = build / "app" / "pelorine"
        self.work = work
        self.script = work / "start.script"
        self.script.write_text(START_SCRIPT)
        self.rows = {}

    def timed(self, cmd, timeout, user=None, env=None):
        """(exit or None on a hang, peak KiB, stderr text)."""
        prefix = ["/usr/bin/time", "-v"]
        if user is not None:
            prefix = ["setpriv", f"--reuid={user}", f"--regid={user}", "--clear-groups"] + prefix
        try:
            done = subprocess.run(prefix + [str(c) for c in cmd], capture_output=True, timeout=timeout,
                                  env=env, check=False)
        except subprocess.TimeoutExpired:
            return None, 0, ""
        err = done.stderr.decode("utf-8", "replace")
        peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", err)
        code = re.search(r"Exit status: (\d+)", err)
        signal = re.search(r"Command terminated by signal (\d+)", err)
        rc = -int(signal.group(1)) if signal else int(code.group(1)) if code else done.returncode
        return rc, int(peak.group(1)) if peak else 0, err

    @staticmethod
    def failed(rc, err, allowed=(0,)):
        """A crash: a signal, an exit we do not expect, or a fault the run reported."""
        if rc is None:
            return False
        faults = ("internal error", "AddressSanitizer", "runtime error:", "LeakSanitizer")
        return rc < 0 or rc not in allowed or any(f in err for f in faults)

    def note(self, klass, *, crash=False, hang=False, peak=0, lost=False, disagree=False, unsafe=False,
             refused=False, detail=""):
        row = self.rows.setdefault(klass, {"inputs": 0, "crashes": 0, "hangs": 0, "peak_kib": 0,
                                           "data_lost": 0, "disagreements": 0, "unsafe": 0, "refused": 0})
        row["unsafe"] += unsafe
        row["refused"] += refused
        row["inputs"] += 1
        row["crashes"] += crash
        row["hangs"] += hang
        row["peak_kib"] = max(row["peak_kib"], peak)
        row["data_lost"] += lost
        row["disagreements"] += disagree
        if crash or hang or lost or disagree or unsafe:
            print(f"  {klass}: {detail} crash={crash} hang={hang} lost={lost} disagree={disagree} "
                  f"unsafe={unsafe}", file=sys.stderr)

    def folder(self, name):
        d = self.work / name
        if d.exists() or d.is_symlink():
            for p in d.iterdir() if d.is_dir() else []:
                if p.is_dir() and not p.is_symlink():
                    os.chmod(p, 0o700)
            os.chmod(d, 0o700)
            shutil.rmtree(d)
        d.mkdir(parents=True)
        return d

    def start(self, data, user=None, extra=()):
        env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LANG")}
        env["LANG"] = "en_US.UTF-8"
        return self.timed([self.game, "--headless", "--seed", "7", "--data-dir", data, "--script", self.script,
                           *extra], 30, user=user, env=env)

    def save_through_both(self, klass, blob, backup):
        """pelorine-save check and a start-up over one save with a good backup."""
        data = self.folder("save")
        (data / "Users_v1.dat").write_bytes(blob)
        rc, peak, terr = self.timed([self.tool, "check", data / "Users_v1.dat"], 10)
        tool_crash = self.failed(rc, terr, allowed=(0, 1))
        reason = re.split(r"Command exited with|Command terminated by|\tCommand being timed", terr)[0]
        # One line, printable ASCII only: a crafted file cannot forge output.
        unsafe = reason.count("\n") > 1 or any(not (" " <= c <= "~") for c in reason.rstrip("\n"))
        if rc is None or tool_crash:
            self.note(klass, crash=tool_crash, hang=rc is None, peak=peak, unsafe=unsafe, detail="check")
            return
        refused = self.verdict(data / "Users_v1.dat") if self.judge != self.tool else rc == 1
        (data / "Users_v1.bak").write_bytes(backup)
        grc, gpeak, err = self.start(data)
        crash = self.failed(grc, err)
        # The next start must still find the good record in the backup.
        nrc, npeak, nerr = self.start(data)
        crash = crash or self.failed(nrc, nerr)
        gpeak = max(gpeak, npeak)
        aside = [p for p in data.iterdir() if p.name.startswith("Users_v1.dat.corrupt-")]
        kept = len(aside) == 1 and aside[0].read_bytes() == blob
        if refused:
            lost = not kept or self.record(data / "Users_v1.bak") != self.record_of(backup)
            disagree = not aside
        else:
            lost = False
            disagree = bool(aside)
        self.note(klass, crash=crash, hang=grc is None, peak=max(peak, gpeak), lost=lost, disagree=disagree,
                  unsafe=unsafe, refused=refused, detail=f"rc={grc}")

    def verdict(self, path):
        """Whether the judge refuses a save."""
        return subprocess.run([self.judge, "check", path], capture_output=True, timeout=10).returncode != 0

    def record(self, path):
        """The record a file holds, in the text form, or None."""
        if not path.is_file():
            return None
        done = subprocess.run([self.judge, "dump", path], capture_output=True, timeout=10)
        return done.stdout if done.returncode == 0 else None

    def record_of(self, blob):
        path = self.work / "record_of.dat"
        path.write_bytes(blob)
        return self.record(path)

    def sample_text(self):
        return subprocess.run([self.tool, "dump", SAMPLE], capture_output=True, check=True).stdout.decode()

    def built(self, text):
        src, out = self.work / "built.txt", self.work / "built.dat"
        src.write_text(text)
        subprocess.run([self.tool, "build", src, out], check=True)
        return out.read_bytes()

    def mutated(self, count, rng):
        base = SAMPLE.read_bytes()
        for _ in range(count):
            b = bytearray(base)
            op = rng.randrange(6)
            if op == 0:  # flip a few bits
                for _ in range(rng.randint(1, 4)):
                    i = rng.randrange(len(b))
                    b[i] ^= 1 << rng.randrange(8)
            elif op == 1:  # truncate
                b = b[:rng.randrange(len(b))]
            elif op == 2:  # random bytes in the middle
                i = rng.randrange(len(b))
                b[i:i] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
            elif op == 3:  # an int32 at a random place set to an extreme
                i = rng.randrange(len(b) - 4)
                b[i:i + 4] = struct.pack("<i", rng.choice([0, -1, 1, 2**31 - 1, -2**31, 1 << 24]))
            elif op == 4:  # a chunk repeated
                i = rng.randrange(len(b))
                j = min(len(b), i + rng.randint(1, 64))
                b[j:j] = b[i:j] * rng.randint(1, 8)
            else:  # a byte overwritten
                b[rng.randrange(len(b))] = rng.randrange(256)
            self.save_through_both("mutated saves", bytes(b), base)

    def well_formed(self):
        base = SAMPLE.read_bytes()
        text = self.sample_text()
        variants = []
        for lang in ["", "zz", "EN", "en ", "dn", "\\u0000", "tr\\u001b[2J"]:
            variants.append(re.sub(r'(?m)^userLanguage ".*"$', lambda _, v=lang: f'userLanguage "{v}"', text))
        variants.append(re.sub(r'(?m)^userLanguage ".*"$', "userLanguage null", text))
        for level in ["0", "-1", "-2147483648", "2147483647"]:
            variants.append(re.sub(r"(?m)^(  user 9 -?\d+) -?\d+ ", rf"\g<1> {level} ", text))
        lines = text.split("\n")
        users = [i for i, l in enumerate(lines) if l.startswith("  user ")]
        for keep in [0, 1, 38]:
            short = lines[:users[0]] + lines[users[0]:users[0] + keep] + lines[users[-1] + 1:]
            short[0] = f"userTable {keep}"
            variants.append("\n".join(short))
        extra = lines[:users[-1] + 1] + [lines[users[-1]]] + lines[users[-1] + 1:]
        extra[0] = "userTable 40"
        variants.append("\n".join(extra))
        for t in variants:
            self.save_through_both("well-formed hostile saves", self.built(t), base)

    def folders(self):
        good = SAMPLE.read_bytes()
        root = os.geteuid() == 0
        nobody = 65534

        def fifo(p):
            os.mkfifo(p)

        def folder(p):
            p.mkdir()
            (p / "x").write_text("x")

        def loop(p):
            p.symlink_to(p.name)

        def zero(p):
            p.symlink_to("/dev/zero")

        def denied(p):
            p.write_bytes(good)
            os.chmod(p, 0)

        shapes = [("FIFO", fifo), ("folder", folder), ("link loop", loop), ("link to /dev/zero", zero)]
        for name in ["Users_v1.dat", "Users_v1.bak", "Temp.dat"]:
            for label, make in shapes + [("mode 000", denied)]:
                as_user = nobody if label == "mode 000" and root else None
                data = self.folder("folder")
                if name != "Users_v1.dat":
                    (data / "Users_v1.dat").write_bytes(good)
                if name != "Users_v1.bak":
                    (data / "Users_v1.bak").write_bytes(good)
                make(data / name)
                if as_user is not None:
                    os.chown(data, as_user, as_user)
                    for p in data.iterdir():
                        os.lchown(p, as_user, as_user)
                rc, peak, err = self.start(data, user=as_user)
                crash = self.failed(rc, err)
                again = self.start(data, user=as_user)
                crash = crash or self.failed(again[0], again[2])
                lost = False
                if name != "Users_v1.bak":
                    lost = self.record(data / "Users_v1.bak") != self.record_of(good)
                self.note("broken data folders", crash=crash, hang=rc is None or again[0] is None,
                          peak=max(peak, again[1]), lost=lost, detail=f"{name} as {label}")
        # A read-only folder: as root it still writes, so the case runs as nobody.
        for bad in [False, True]:
            data = self.folder("folder")
            (data / "Users_v1.bak").write_bytes(good)
            blob = good if not bad else self.built(re.sub(r'(?m)^userLanguage ".*"$', 'userLanguage "zz"',
                                                          self.sample_text()))
            (data / "Users_v1.dat").write_bytes(blob)
            os.chown(data, nobody, nobody)
            for p in data.iterdir():
                os.chown(p, nobody, nobody)
            os.chmod(data, 0o500)
            rc, peak, err = self.start(data, user=nobody)
            os.chmod(data, 0o700)
            crash = self.failed(rc, err)
            lost = (data / "Users_v1.bak").read_bytes() != good or (data / "Users_v1.dat").read_bytes() != blob
            self.note("broken data folders", crash=crash, hang=rc is None, peak=peak, lost=lost,
                      detail=f"read-only folder, unplayable save {bad}")

    def remote_configs(self):
        def write(text):
            return lambda p: p.write_text(text)

        def sparse(p):
            with open(p, "wb") as f:
                f.write(b"{")
                f.truncate(1 << 30)

        shapes = [
            ("FIFO", lambda p: os.mkfifo(p)),
            ("link to /dev/zero", lambda p: p.symlink_to("/dev/zero")),
            ("link to /dev/urandom", lambda p: p.symlink_to("/dev/urandom")),
            ("folder", lambda p: p.mkdir()),
            ("link loop", lambda p: p.symlink_to(p.name)),
            ("dangling link", lambda p: p.symlink_to("nowhere")),
            ("sparse 1 GiB", sparse),
            ("64 KiB + 1", write('{"force_update": 1' + " " * 65518 + "}")),
            ("64 KiB", write('{"force_update": 0' + " " * 65517 + "}")),
            ("deep nesting", write("[" * 100000)),
            ("not JSON", write("\x00\xff\n{")),
            ("huge number", write('{"banner_refresh": 1e999}')),
            ("escape-laden key", write('{"\\u001b[2J\\n": 1, "force_update": 0}')),
        ]
        for label, make in shapes:
            data = self.folder("remote")
            (data / "Users_v1.dat").write_bytes(SAMPLE.read_bytes())
            make(data / "remote-config.json")
            rc, peak, err = self.start(data)
            crash = self.failed(rc, err)
            self.note("remote configurations", crash=crash, hang=rc is None, peak=peak, detail=label)
            # Named on the command line; 105: the option parser refuses a missing file or a folder.
            erc, epeak, eerr = self.start(data, extra=["--remote-config", data / "remote-config.json"])
            self.note("remote configurations", crash=self.failed(erc, eerr, allowed=(0, 105)), hang=erc is None,
                      peak=epeak, detail=label + " (--remote-config)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build", type=pathlib.Path)
    parser.add_argument("work", type=pathlib.Path)
    parser.add_argument("--mutations", type=int, default=300)
    parser.add_argument("--seed", type=int, default=20261224)
    parser.add_argument("--classes", default="mutated,well-formed,folders,remote")
    parser.add_argument("--judge", type=pathlib.Path, help="pelorine-save whose check decides what is refused")
    args = parser.parse_args()
    args.work.mkdir(parents=True, exist_ok=True)
    os.chmod(args.work, 0o755)
    sweep = Sweep(args.build.resolve(), args.work.resolve(), args.judge.resolve() if args.judge else None)
    classes = {"mutated": lambda: sweep.mutated(args.mutations, random.Random(args.seed)),
               "well-formed": sweep.well_formed, "folders": sweep.folders, "remote": sweep.remote_configs}
    for name in args.classes.split(","):
        classes[name]()
    print(f"{'class':28} {'inputs':>6} {'crashes':>7} {'hangs':>5} {'peak MB':>7} {'lost':>4} {'disagree':>8} "
          f"{'unsafe msg':>10} {'refused':>7}")
    for klass, r in sweep.rows.items():
        print(f"{klass:28} {r['inputs']:6} {r['crashes']:7} {r['hangs']:5} {r['peak_kib'] / 1024:7.1f} "
              f"{r['data_lost']:4} {r['disagreements']:8} {r['unsafe']:10} {r['refused']:7}")
    bad = sum(r["crashes"] + r["hangs"] + r["data_lost"] + r["disagreements"] + r["unsafe"]
              for r in sweep.rows.values())
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
