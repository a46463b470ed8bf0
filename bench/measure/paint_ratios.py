#!/usr/bin/env python3
"""Runs board_paint_bench several times and prints each paint's median time and ratio to the
memcpy over the runs, since one run's figures move with whatever else the machine does.

    paint_ratios.py BUILD_DIR/bench/board_paint_bench [RUNS]
"""

import re
import statistics
import subprocess
import sys

LINE = re.compile(r"^\s+(BM_\w+)\s+([\d.]+) us\s+([\d.]+) x$")
COPY = re.compile(r"Against a memcpy of the same (\d+) bytes \(([\d.]+) us\)")


def main():
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    figures = {}
    copy_bytes = None
    for _ in range(runs):
        out = subprocess.run([binary, "--benchmark_repetitions=7",
                              "--benchmark_report_aggregates_only=true"],
                             capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            copy = COPY.search(line)
            if copy:
                copy_bytes = int(copy[1])
                figures.setdefault("BM_Memcpy", []).append((float(copy[2]), 1.0))
            paint = LINE.match(line)
            if paint:
                figures.setdefault(paint[1], []).append((float(paint[2]), float(paint[3])))
    print(f"Medians over {runs} runs of 7 repetitions each; the memcpy copies {copy_bytes} bytes.")
    print()
    print("| benchmark | time (us) | against the memcpy | lowest to highest ratio |")
    print("|---|---|---|---|")
    for name, values in figures.items():
        times = [t for t, _ in values]
        ratios = [r for _, r in values]
        print(f"| {name} | {statistics.median(times):.1f} | {statistics.median(ratios):.2f} x "
              f"| {min(ratios):.2f} to {max(ratios):.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
