#!/usr/bin/env python3
"""Writes the catalogue the calendar and levels-map scenarios play: 1003
levels; levels 301 to 388 hold five words each, so the daily list runs from
1 January to 28 March and 29 to 31 March have no puzzle."""
import json
import os
import sys

out = os.path.join(sys.argv[1], "database")
os.makedirs(out, exist_ok=True)
records = []
for level in range(1, 1004):
    if 301 <= level <= 388:
        # Five rows of one word each: swiping the bottom row five times solves it.
        records.append({"level": level, "subject": "Five", "row": 5, "column": 3,
                        "quote": "The cat and the dog saw one sun and two stars.",
                        "words": ["CAT", "DOG", "ONE", "SUN", "TWO"], "generated_set": "CATDOGONESUNTWO"})
    else:
        records.append({"level": level, "subject": "Friends", "row": 3, "column": 3,
                        "quote": "The cat and the dog are friends.", "words": ["CAT", "DOG"],
                        "generated_set": "000CATDOG"})
with open(os.path.join(out, "LogoListEN.json"), "w", encoding="utf-8") as f:
    json.dump({"logosarray": records}, f, separators=(",", ":"))
