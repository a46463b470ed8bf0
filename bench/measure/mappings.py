#!/usr/bin/env python3
"""Where two programs' resident memory differs, mapping by mapping.

  mappings.py OUT_DIR PROGRAM [BASE] [--min KIB]

Reads the /proc/PID/smaps that measure.py --smaps kept for every counted start, adds up each
start's Rss per mapped file ([heap], [stack] and the anonymous mappings under their own names),
and prints the median of every mapping for PROGRAM and BASE (default: floor) with the
difference, largest first; differences under --min KiB (default 16) are summed in one line.
"""

import argparse
import glob
import os
import statistics
import sys


def rss_by_mapping(path):
    totals = {}
    name = None
    with open(path) as f:
        for line in f:
            fields = line.split()
            if not fields:
                continue
            if "-" in fields[0] and not fields[0].endswith(":"):
                # A mapping's head: address range, permissions, offset, device, inode, path.
                name = " ".join(fields[5:]) if len(fields) > 5 else "[anonymous]"
                name = os.path.basename(name) if name.startswith("/") else name
            elif fields[0] == "Rss:":
                totals[name] = totals.get(name, 0) + int(fields[1])
    return totals


def medians(out, program):
    starts = [rss_by_mapping(p) for p in sorted(glob.glob(
        os.path.join(out, "runs", "round*", program.replace(" ", "_"), "smaps.txt")))]
    names = set().union(*starts) if starts else set()
    return len(starts), {n: statistics.median(s.get(n, 0) for s in starts) for n in names}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("out")
    parser.add_argument("program")
    parser.add_argument("base", nargs="?", default="floor")
    parser.add_argument("--min", type=float, default=16)
    args = parser.parse_args()
    count, mine = medians(args.out, args.program)
    base_count, theirs = medians(args.out, args.base)
    if not count or not base_count:
        print("no smaps kept for %s" % (args.base if count else args.program), file=sys.stderr)
        return 1
    print(f"Rss (KiB), medians of {count} and {base_count} starts")
    print(f"| mapping | {args.program} | {args.base} | difference |")
    print("|---|---|---|---|")
    rest = 0
    names = sorted(set(mine) | set(theirs),
                   key=lambda n: -abs(mine.get(n, 0) - theirs.get(n, 0)))
    for name in names:
        a, b = mine.get(name, 0), theirs.get(name, 0)
        if abs(a - b) < args.min:
            rest += a - b
            continue
        print(f"| {name} | {a:g} | {b:g} | {a - b:+g} |")
    print(f"| everything else | | | {rest:+g} |")
    print(f"| in all | {sum(mine.values()):g} | {sum(theirs.values()):g} "
          f"| {sum(mine.values()) - sum(theirs.values()):+g} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
