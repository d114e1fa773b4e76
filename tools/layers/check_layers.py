#!/usr/bin/env python3
"""Checks that production code includes only the folders below its own.

Reads every `#include "folder/..."` of the .h and .cpp files under ROOT
(tests, benchmarks and fuzz targets aside) and names, by file and line, each
include that goes upward or into a folder the layer may not use. The table
below is the picture in docs/architecture.md; change both together.
"""
import pathlib
import re
import sys

# Each folder and the folders its production code may include (itself always).
ALLOWED = {
    "base": set(),
    "engine": {"base"},
    "services": {"base"},
    # The player-data service stands apart from the game.
    "cloud": {"base"},
    "texts": {"base"},
    "core": {"base", "texts"},
    "save": {"base"},
    "analytics": {"base", "services"},
    "progress": {"base", "core", "texts", "save"},
    "shop": {"base", "core", "texts", "save"},
    "shell": {"base", "engine", "services", "texts", "core", "save", "analytics", "progress", "shop"},
    "game": {"base", "engine", "services", "texts", "core", "save", "analytics", "progress", "shop", "shell"},
    "app": {"base", "engine", "services", "texts", "core", "save", "analytics", "progress", "shop", "shell",
            "game"},
    # Offline tools never need the engine, the services or a screen.
    "tools": {"base", "core", "progress", "texts", "save"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def is_production(path: pathlib.Path) -> bool:
    name = path.name
    if name.endswith("_test.cpp") or name.endswith("_fuzz.cpp") or name == "test_support.h" \
            or name == "test_support.cpp":
        return False
    return not any(part in ("fuzz", "testdata", "tests") for part in path.parts)


def check(root: pathlib.Path) -> list[str]:
    problems = []
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".h", ".cpp") or not is_production(path.relative_to(root)):
                continue
            lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
            for number, line in enumerate(lines, start=1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                target = match.group(1).split("/", 1)[0]
                if target == layer or target in allowed:
                    continue
                where = path.relative_to(root).as_posix()
                if target in ALLOWED:
                    why = f"{layer}/ may not include {target}/"
                else:
                    why = f"{target}/ is not a folder of the code"
                problems.append(f'{where}:{number}: #include "{match.group(1)}": {why}'
                                f' (it may use: {", ".join(sorted(allowed)) or "nothing else"})')
    return problems


def main(argv: list[str]) -> int:
    if len(argv) != 2:
        print("usage: check_layers.py ROOT", file=sys.stderr)
        return 2
    root = pathlib.Path(argv[1])
    if not root.is_dir():
        print(f"check_layers.py: {root}: not a folder", file=sys.stderr)
        return 2
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the layering", file=sys.stderr)
        return 1
    print("every include goes downward")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
