#!/usr/bin/env python3
"""Measures Brenvik and the floor program side by side under weston's headless compositor.

The Wayland row of the measurements: measure_wayland.sh starts weston (headless, drawing with
pixman, as a machine without a GPU has it) with the test seat module weston_input.so, whose
report says when the compositor first showed each window. For each start it records:

  first paint   from just before the program is spawned to the end of the first repaint of
                the compositor that showed the program's window (Qt commits a window's first
                buffer only once it is painted)
  RSS           VmRSS of the process 2 s after the first paint, and its parts
  start-up CPU  the program's CPU time, summed over its threads, from the spawn to that moment
  libraries     the shared objects mapped at that moment

The programs take turns, the order turning by one each round, after a warm-up round that is
not counted. Results: results.json (every run) and summary.md (medians).
"""

import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

from measure import cpu_ns, memory_kb, stop
from tail import describe_groups, tail

SETTLE_S = 2.0
PAINT_TIMEOUT_S = 30.0


def report(fifo, path):
    """The module's report: {title: {field: value}} for every window shown."""
    try:
        os.unlink(path)
    except FileNotFoundError:
        pass
    with open(fifo, "w") as f:
        f.write("report\n")
    deadline = time.monotonic() + 5
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise RuntimeError("weston_input.so wrote no report")
        time.sleep(0.002)
    windows = {}
    with open(path) as f:
        for line in f:
            if line.startswith("window "):
                fields = dict(re.findall(r"(\w+)=(\S*)", line.split(" title=")[0]))
                windows[line.split(" title=", 1)[1].strip()] = fields
    return windows


def libraries(pid):
    names = set()
    with open(f"/proc/{pid}/maps") as f:
        for line in f:
            path = line.split()[-1] if len(line.split()) >= 6 else ""
            if ".so" in path:
                names.add(os.path.basename(path))
    return sorted(names)


def run_once(name, argv, workdir, fifo, report_path, env):
    os.makedirs(workdir, exist_ok=True)
    log = open(os.path.join(workdir, "output.log"), "wb")
    record = {"program": name}
    start_ns = time.monotonic_ns()
    process = subprocess.Popen(argv, cwd=workdir, stdout=log, stderr=log, env=env,
                               stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        shown = 0
        deadline = time.monotonic() + PAINT_TIMEOUT_S
        while not shown:
            if process.poll() is not None:
                record["error"] = "exited with %s" % process.returncode
                return record
            if time.monotonic() > deadline:
                record["error"] = "no window shown"
                return record
            time.sleep(0.005)
            shown = max((int(w.get("shown", 0)) for w in report(fifo, report_path).values()),
                        default=0)
        record["first_paint_ms"] = (shown - start_ns) / 1e6
        time.sleep(max(0.0, (shown + SETTLE_S * 1e9 - time.monotonic_ns()) / 1e9))
        memory = memory_kb(process.pid)
        record["startup_cpu_ms"] = cpu_ns(process.pid) / 1e6
        record["rss_kb"] = memory["VmRSS"]
        record["memory_kb"] = memory
        record["libraries"] = libraries(process.pid)
        record["output"] = open(os.path.join(workdir, "output.log"), "rb").read().decode(
            errors="replace")
        return record
    finally:
        stop(process)
        log.close()
        time.sleep(0.3)


def median(values):
    return statistics.median(values) if values else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--brenvik", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--candidate", default="", help="another build of the game, beside it")
    parser.add_argument("--fifo", required=True)
    parser.add_argument("--report", required=True)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    programs = [("brenvik", [args.brenvik]), ("floor", [args.floor])]
    if args.candidate:
        programs.append(("candidate", [args.candidate]))
    env = dict(os.environ, QT_QPA_PLATFORM="wayland")
    runs = []
    for round_index in range(-1, args.rounds):
        turn = round_index % len(programs)
        for name, argv in programs[turn:] + programs[:turn]:
            tag = "warmup" if round_index < 0 else f"round{round_index}"
            record = run_once(name, argv, os.path.join(args.out, "runs", tag, name),
                              args.fifo, args.report, env)
            record["round"] = round_index
            print(json.dumps({k: record.get(k) for k in
                              ("round", "program", "first_paint_ms", "rss_kb",
                               "startup_cpu_ms", "error")}), flush=True)
            if round_index >= 0:
                runs.append(record)

    summary = {}
    lines = [f"Medians of {args.rounds} starts per program, under weston (headless, pixman).", "",
             "| program | first paint (ms) | 90th percentile (ms) | slowest (ms) | groups "
             "| RSS (MiB) | anon + file + shmem (MiB) | start-up CPU (ms) | libraries mapped |",
             "|---|---|---|---|---|---|---|---|---|"]
    for name, _ in programs:
        mine = [r for r in runs if r["program"] == name and "error" not in r]
        row = {"runs": len(mine)}
        for key in ("first_paint_ms", "rss_kb", "startup_cpu_ms"):
            row[key] = median([r[key] for r in mine])
        for part in ("RssAnon", "RssFile", "RssShmem"):
            row[part + "_kb"] = median([r["memory_kb"][part] for r in mine])
        row["libraries"] = mine[-1]["libraries"] if mine else []
        painted = sorted(r["first_paint_ms"] for r in mine)
        row["first_paint_ms_all"] = painted
        row["first_paint_ms_tail"] = tail(painted)
        summary[name] = row
        mib = lambda kb: "n/a" if kb is None else f"{kb / 1024:.1f}"
        slow = row["first_paint_ms_tail"]
        lines.append(f"| {name} | {row['first_paint_ms']:.1f} | {slow['p90']:.1f} "
                     f"| {slow['max']:.1f} | {describe_groups(painted)} | {mib(row['rss_kb'])} "
                     f"| {mib(row['RssAnon_kb'])} + {mib(row['RssFile_kb'])} + "
                     f"{mib(row['RssShmem_kb'])} | {row['startup_cpu_ms']:.1f} "
                     f"| {len(row['libraries'])} |")
    with open(os.path.join(args.out, "results.json"), "w") as f:
        json.dump({"runs": runs, "summary": summary}, f, indent=1)
    table = "\n".join(lines) + "\n"
    with open(os.path.join(args.out, "summary.md"), "w") as f:
        f.write(table)
    print(table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
