#!/usr/bin/env python3
"""Measures Brenvik, the floor program and two peer games side by side, in one run.

Every program is started the same way, from outside, on the display in $DISPLAY (measure.sh
brings up Xvfb, openbox and a D-Bus session first). For each start it records:

  first paint   from just before the program is spawned to the first moment one of its
                top-level windows is on screen with content that is not a single flat colour
                (read on each DAMAGE event of its windows, see xwatch.py)
  settled       from the spawn to the first capture equal to the window's picture 2 s after
                the first paint
  RSS           VmRSS of the process 2 s after the first paint
  start-up CPU  the process's CPU time, summed over its threads, from the spawn to that moment
  CPU, wake-ups over the next 10 s: utime+stime from /proc/PID/stat, the run time in ns
                summed over /proc/PID/task/*/schedstat, and voluntary + nonvoluntary
                context switches summed over /proc/PID/task/*/status; the same CPU figures for
                the X server (Xvfb) over the same 10 s

Before each start the watcher removes an AT_SPI_BUS property from the root window, when there
is one: the accessibility bus launcher that a GTK program starts leaves it there, and every
later Qt program on the display would then run with its screen-reader bridge on (more memory, a
longer start). Each record says whether it was there (at_spi_bus_removed); summary.md counts them.

The programs take turns within a round, the order turning by one each round; a warm-up round
that is not counted comes first. With --start-rounds, the programs that are only started and
left idle (the start-up rows) are started that many times in all: the rounds past --rounds
take their first paint and memory only, without the 10 s that follow. Results: results.json
(every run) and summary.md (medians).
"""

import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import time

from tail import describe_groups, tail
from xwatch import Watcher

CLK_TCK = os.sysconf("SC_CLK_TCK")
SETTLE_S = 2.0
WINDOW_S = 10.0
PAINT_TIMEOUT_S = 30.0
POINTER_PARK = (1919, 1199)


# ---- The saved games that Brenvik starts from -------------------------------------------

BOARD_SIDE = 10
# Six switches of a 10 x 10 type "B" board at level 1 (the target the game sets there).
HIDDEN_SWITCHES = [(0, 0), (2, 8), (3, 2), (5, 7), (7, 4), (9, 9)]


def _plus(lights, row, column):
    n = BOARD_SIDE
    for k in (-1, 0, 1):
        lights[row][(column + k) % n] ^= 1
    lights[(row - 1) % n][column] ^= 1
    lights[(row + 1) % n][column] ^= 1


def _codes(grid):
    return "".join("%04d" % sum(bit << (BOARD_SIDE - 1 - c) for c, bit in enumerate(row))
                   for row in grid)


def board_save(celebrating):
    """A 10 x 10 type "B" game: scrambled and untouched, or solved exactly and celebrating."""
    n = BOARD_SIDE
    goal = [[1] * n for _ in range(n)]
    answer = [[0] * n for _ in range(n)]
    for row, column in HIDDEN_SWITCHES:
        answer[row][column] = 1
    lights = [list(row) for row in goal]
    if celebrating:
        switches = [list(row) for row in answer]
    else:
        switches = [[0] * n for _ in range(n)]
        for row, column in HIDDEN_SWITCHES:
            _plus(lights, row, column)
    presses = sum(map(sum, switches))
    target = len(HIDDEN_SWITCHES)
    celebration = 3 if celebrating else 0
    settings = f"2,1,{n},{n},{n},{target},{presses},{celebration},0"
    grids = _codes(lights) + _codes(goal) + _codes(switches) + _codes(answer)
    return (settings + "\r\n" + grids + "\r\n").encode("ascii")


# ---- /proc ------------------------------------------------------------------------------

def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)


def _tasks(pid):
    try:
        return os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return []


def cpu_ns(pid):
    total = 0
    for tid in _tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def switches_by_thread(pid):
    """{tid: (name, voluntary + nonvoluntary context switches)} for every thread."""
    result = {}
    for tid in _tasks(pid):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                status = dict(line.split(":", 1) for line in f if ":" in line)
        except (FileNotFoundError, ProcessLookupError):
            continue
        count = int(status["voluntary_ctxt_switches"]) + int(status["nonvoluntary_ctxt_switches"])
        result[tid] = (status["Name"].strip(), count)
    return result


def memory_kb(pid):
    """VmRSS and its parts from /proc/PID/status, and the proportional share from smaps."""
    figures = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key = line.split(":", 1)[0]
            if key in ("VmRSS", "RssAnon", "RssFile", "RssShmem"):
                figures[key] = int(line.split()[1])
    with open(f"/proc/{pid}/smaps_rollup") as f:
        for line in f:
            if line.startswith("Pss:"):
                figures["Pss"] = int(line.split()[1])
    return figures


class Sample:
    def __init__(self, pid, xvfb_pid):
        self.at = time.monotonic_ns()
        self.ticks = cpu_ticks(pid)
        self.ns = cpu_ns(pid)
        self.threads = switches_by_thread(pid)
        self.x_ticks = cpu_ticks(xvfb_pid) if xvfb_pid else 0
        self.x_ns = cpu_ns(xvfb_pid) if xvfb_pid else 0


def window_figures(before, after):
    wakeups = 0
    by_thread = {}
    for tid, (name, count) in after.threads.items():
        delta = count - before.threads.get(tid, (name, 0))[1]
        wakeups += delta
        if delta:
            by_thread[name] = by_thread.get(name, 0) + delta
    return {
        "seconds": (after.at - before.at) / 1e9,
        "cpu_ms_ticks": (after.ticks - before.ticks) * 1000 / CLK_TCK,
        "cpu_ms": (after.ns - before.ns) / 1e6,
        "wakeups": wakeups,
        "wakeups_by_thread": by_thread,
        "threads": len(after.threads),
        "xvfb_cpu_ms": (after.x_ns - before.x_ns) / 1e6,
        "xvfb_cpu_ms_ticks": (after.x_ticks - before.x_ticks) * 1000 / CLK_TCK,
    }


# ---- One start ----------------------------------------------------------------------------

class Program:
    def __init__(self, name, argv, kind, save=None, keys=None):
        self.name = name
        self.argv = argv
        self.kind = kind  # "idle" or "animated"
        self.save = save
        self.keys = keys  # typed into the window right after its first paint


def stop(process):
    if process.poll() is None:
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()


def run_once(program, watcher, workdir, xvfb_pid, frames_dir=None, window_s=WINDOW_S,
             smaps=False):
    os.makedirs(workdir, exist_ok=True)
    if program.save is not None:
        with open(os.path.join(workdir, "Brenvik.dat"), "wb") as f:
            f.write(program.save)
    log = open(os.path.join(workdir, "output.log"), "wb")
    record = {"program": program.name}
    # Left by an earlier program, it would turn this one's accessibility bridge on.
    record["at_spi_bus_removed"] = watcher.remove_root_property("AT_SPI_BUS")
    watcher.drain()
    start_ns = time.monotonic_ns()
    record["start_ns"] = start_ns
    process = subprocess.Popen(program.argv, cwd=workdir, stdout=log, stderr=log,
                               stdin=subprocess.DEVNULL, start_new_session=True)
    try:
        window, _first, shot, captures = watcher.wait_for_paint(
            process.pid, start_ns + int(PAINT_TIMEOUT_S * 1e9),
            accept=lambda c: not c.is_uniform(), alive=lambda: process.poll() is None)
        if shot is None:
            record["error"] = ("exited with %s" % process.returncode
                               if process.poll() is not None else "no painted window")
            return record
        record["first_paint_ms"] = (shot.at_ns - start_ns) / 1e6
        # Where the time went: up to the window's creation, then its mapping, then its paint.
        for key, times in (("created_ms", watcher.created), ("mapped_ms", watcher.mapped)):
            if window in times:
                record[key] = (times[window] - start_ns) / 1e6
        record["window"] = [shot.width, shot.height]
        if program.keys:
            subprocess.run(["xdotool", "windowfocus", "--sync", str(window), "key",
                            "--window", str(window), program.keys], check=True)
        settle_until = shot.at_ns + int(SETTLE_S * 1e9)
        captures += watcher.follow(window, settle_until)
        final = captures[-1]
        record["captures"] = len(captures)
        # Draws in the last second of the settling time: 0 for a window at rest.
        record["draws_last_second"] = sum(1 for c in captures[:-1]
                                          if c.at_ns > settle_until - 1_000_000_000)
        record["changed_since_first_paint"] = final.pixels != shot.pixels
        if program.kind == "idle" and not program.keys:
            settled = next(c for c in captures if c.pixels == final.pixels)
            record["settled_ms"] = (settled.at_ns - start_ns) / 1e6
        watcher.forget_all()
        memory = memory_kb(process.pid)
        if smaps:
            # Every mapping's resident pages at the same moment, for mappings.py.
            with open(f"/proc/{process.pid}/smaps") as f, \
                    open(os.path.join(workdir, "smaps.txt"), "w") as out:
                out.write(f.read())
        # The CPU the start took, up to this moment (2 s after the first paint).
        record["startup_cpu_ms"] = cpu_ns(process.pid) / 1e6
        record["rss_kb"] = memory["VmRSS"]
        record["memory_kb"] = memory
        if window_s is not None:
            before = Sample(process.pid, xvfb_pid)
            time.sleep(window_s)
            after = Sample(process.pid, xvfb_pid)
            record[program.kind] = window_figures(before, after)
        if frames_dir:
            os.makedirs(frames_dir, exist_ok=True)
            for i, c in enumerate(captures[:40]):
                c.write_png(os.path.join(frames_dir, "%02d_%07.1fms.png" % (
                    i, (c.at_ns - start_ns) / 1e6)))
        return record
    finally:
        stop(process)
        log.close()
        record["x_errors"] = watcher.errors
        # Events the watcher found already read where it would have slept (see xwatch.py).
        record["queued_wakes"] = watcher.queued_wakes
        watcher.queued_wakes = 0
        time.sleep(0.5)


# ---- The run ------------------------------------------------------------------------------

def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def summarise(programs, runs):
    rows = {}
    for program in programs:
        mine = [r for r in runs if r["program"] == program.name and "error" not in r]
        failed = [r for r in runs if r["program"] == program.name and "error" in r]
        row = {"runs": len(mine), "failed": len(failed)}
        row["first_paint_ms"] = median([r["first_paint_ms"] for r in mine])
        row["first_paint_ms_all"] = sorted(r["first_paint_ms"] for r in mine)
        row["first_paint_ms_tail"] = tail(row["first_paint_ms_all"])
        # From the window's mapping to its first paint: the program's own part of the start.
        to_paint = sorted(r["first_paint_ms"] - r["mapped_ms"] for r in mine if "mapped_ms" in r)
        row["map_to_paint_ms"] = median(to_paint)
        row["map_to_paint_ms_p90"] = tail(to_paint)["p90"]
        row["map_to_paint_ms_tail"] = tail(to_paint)
        row["map_to_paint_ms_all"] = to_paint
        row["at_spi_bus_removed"] = sum(1 for r in runs if r["program"] == program.name
                                        and r.get("at_spi_bus_removed"))
        row["first_paint_ms_range"] = [min((r["first_paint_ms"] for r in mine), default=None),
                                       max((r["first_paint_ms"] for r in mine), default=None)]
        row["settled_ms"] = median([r.get("settled_ms") for r in mine])
        row["rss_kb"] = median([r["rss_kb"] for r in mine])
        row["startup_cpu_ms"] = median([r.get("startup_cpu_ms") for r in mine])
        for part in ("RssAnon", "RssFile", "RssShmem", "Pss"):
            row[f"{part}_kb"] = median([r["memory_kb"].get(part) for r in mine])
        for kind in ("idle", "animated"):
            figures = [r[kind] for r in mine if kind in r]
            if not figures:
                continue
            for key in ("cpu_ms_ticks", "cpu_ms", "wakeups", "xvfb_cpu_ms", "threads"):
                row[f"{kind}_{key}"] = median([f[key] for f in figures])
            row[f"{kind}_wakeups_max"] = max(f["wakeups"] for f in figures)
            by_thread = {}
            for f in figures:
                for name, count in f["wakeups_by_thread"].items():
                    by_thread.setdefault(name, []).append(count)
            row[f"{kind}_wakeups_by_thread"] = {
                name: statistics.median(counts + [0] * (len(figures) - len(counts)))
                for name, counts in by_thread.items()}
        rows[program.name] = row
    return rows


def fmt(value, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f}"


def mib(row, part):
    value = row.get(f"{part}_kb")
    return fmt(value and value / 1024)


def markdown(rows, rounds):
    lines = [
        f"Medians of {rounds} starts per program.",
        "",
        "| program | first paint (ms) | settled (ms) | RSS (MiB) | anon + file + shmem (MiB) "
        "| idle CPU (ms / 10 s) "
        "| idle wake-ups / 10 s | animated CPU (ms / 10 s) | animated wake-ups / 10 s "
        "| Xvfb CPU (ms / 10 s) |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for name, row in rows.items():
        kind = "idle" if "idle_cpu_ms" in row else "animated"
        idle = kind == "idle"
        lines.append(
            f"| {name} | {fmt(row['first_paint_ms'])} | {fmt(row['settled_ms'])} "
            f"| {fmt(row['rss_kb'] and row['rss_kb'] / 1024)} "
            f"| {mib(row, 'RssAnon')} + {mib(row, 'RssFile')} + {mib(row, 'RssShmem')} "
            f"| {fmt(row.get('idle_cpu_ms'), 2) if idle else 'n/a'} "
            f"| {fmt(row.get('idle_wakeups'), 0) if idle else 'n/a'} "
            f"| {fmt(row.get('animated_cpu_ms')) if not idle else 'n/a'} "
            f"| {fmt(row.get('animated_wakeups'), 0) if not idle else 'n/a'} "
            f"| {fmt(row.get(kind + '_xvfb_cpu_ms'))} |")
    lines += [
        "",
        "The tail: first paint, and the window's mapping to its first paint (ms).",
        "",
        "| program | first paint: median | 90th percentile | slowest | groups "
        "| mapping to paint: median | 90th percentile | slowest | groups |",
        "|---|---|---|---|---|---|---|---|---|",
    ]
    for name, row in rows.items():
        painted, to_paint = row["first_paint_ms_tail"], row["map_to_paint_ms_tail"]
        lines.append(
            f"| {name} | {fmt(painted['median'])} | {fmt(painted['p90'])} | {fmt(painted['max'])} "
            f"| {describe_groups(row['first_paint_ms_all'])} "
            f"| {fmt(to_paint['median'])} | {fmt(to_paint['p90'])} | {fmt(to_paint['max'])} "
            f"| {describe_groups(row['map_to_paint_ms_all'])} |")
    removed = sum(row["at_spi_bus_removed"] for row in rows.values())
    counted = sum(row["runs"] + row["failed"] for row in rows.values())
    lines += ["", f"A stale AT_SPI_BUS property was removed from the root window before {removed} "
              f"of the {counted} counted starts (see measure.py)."]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--brenvik", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--flip", default="/usr/games/sgt-flip")
    parser.add_argument("--lightsoff", default="/usr/games/lightsoff")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--out", required=True)
    parser.add_argument("--start-rounds", type=int, default=0,
                        help="starts in all of each start-up row (a program left idle, no keys)")
    parser.add_argument("--only", default="", help="comma-separated program names to run")
    parser.add_argument("--window", type=float, default=WINDOW_S,
                        help="seconds of idle or animated running measured after the settling")
    parser.add_argument("--candidate", default="",
                        help="another build of the game, measured as 'candidate' beside it")
    parser.add_argument("--frames", action="store_true",
                        help="write the captures of the first counted round as PNG files")
    parser.add_argument("--smaps", action="store_true",
                        help="keep each start's /proc/PID/smaps at the moment of its memory "
                        "figure (see mappings.py)")
    args = parser.parse_args()

    programs = [
        Program("brenvik", [args.brenvik], "idle"),
        Program("brenvik 10x10", [args.brenvik], "idle", board_save(celebrating=False)),
        Program("floor", [args.floor], "idle"),
        Program("sgt-flip", [args.flip], "idle"),
        Program("lightsoff", [args.lightsoff], "idle"),
        Program("brenvik 10x10 celebration", [args.brenvik], "animated",
                board_save(celebrating=True)),
        # The same celebration ended with "Reset": no animation, the lights as scrambled.
        Program("brenvik 10x10 after Reset", [args.brenvik], "idle",
                board_save(celebrating=True), keys="alt+r"),
        Program("floor --animate", [args.floor, "--animate"], "animated"),
    ]
    if args.candidate:
        programs += [Program(p.name.replace("brenvik", "candidate", 1), [args.candidate],
                             p.kind, p.save, p.keys)
                     for p in programs if p.name.startswith("brenvik")]
    if args.only:
        wanted = args.only.split(",")
        programs = [p for p in programs if p.name in wanted]
    xvfb_pid = int(os.environ["XVFB_PID"]) if os.environ.get("XVFB_PID") else None
    os.makedirs(args.out, exist_ok=True)
    watcher = Watcher()
    watcher.warp_pointer(*POINTER_PARK)

    starting = [p for p in programs if p.kind == "idle" and not p.keys]
    runs = []
    for round_index in range(-1, max(args.rounds, args.start_rounds)):
        start_only = round_index >= args.rounds
        these = starting if start_only else programs
        turn = round_index % len(these)
        order = these[turn:] + these[:turn]
        for program in order:
            tag = "warmup" if round_index < 0 else f"round{round_index}"
            workdir = os.path.join(args.out, "runs", tag, program.name.replace(" ", "_"))
            frames = (os.path.join(workdir, "frames")
                      if args.frames and round_index == 0 else None)
            record = run_once(program, watcher, workdir, xvfb_pid, frames,
                              None if start_only else args.window, args.smaps)
            record["round"] = round_index
            print(json.dumps({k: v for k, v in record.items()
                              if k in ("round", "program", "created_ms", "mapped_ms",
                                       "first_paint_ms", "rss_kb", "at_spi_bus_removed",
                                       "error")}), flush=True)
            if round_index >= 0:
                runs.append(record)
            with open(os.path.join(args.out, "results.json"), "w") as f:
                json.dump({"runs": runs}, f, indent=1)

    rows = summarise(programs, runs)
    with open(os.path.join(args.out, "results.json"), "w") as f:
        json.dump({"runs": runs, "summary": rows}, f, indent=1)
    table = markdown(rows, max(args.rounds, args.start_rounds))
    with open(os.path.join(args.out, "summary.md"), "w") as f:
        f.write(table)
    print(table)
    return 0


if __name__ == "__main__":
    sys.exit(main())
