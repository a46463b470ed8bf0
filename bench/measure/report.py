#!/usr/bin/env python3
"""Turns a results.json of measure.py into the tables of docs/performance.md.

    report.py OUT_DIR/results.json [PREFIX]

PREFIX (default "brenvik") picks the build the goals are checked for; "candidate" checks the
build given to measure.py with --candidate against the same floor and peers of the same run.
"""

import json
import statistics
import sys

from tail import describe_groups, percentile, tail

PEERS = ("sgt-flip", "lightsoff")
# The longest a start may take from the window's mapping to its first paint.
MAP_TO_PAINT_LIMIT_MS = 10.0


def fmt(value, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f}"


def mib(kb):
    return None if kb is None else kb / 1024


def table(summary, runs):
    counts = sorted({row["runs"] for row in summary.values()})
    starts = " or ".join(str(n) for n in counts)
    lines = [
        f"Medians of {starts} starts per program (the starts column of the start-up table); "
        "RSS split into anonymous, file-backed and shared-memory pages.",
        "",
        "| program | first paint (ms) | first paint, min to max (ms) | RSS (MiB) "
        "| anon + file + shmem (MiB) | idle CPU (ms in 10 s) | idle wake-ups in 10 s "
        "| animated CPU (ms in 10 s) | animated wake-ups in 10 s | Xvfb CPU (ms in 10 s) |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for name, row in summary.items():
        idle = "idle_cpu_ms" in row
        low, high = row["first_paint_ms_range"]
        kind = "idle" if idle else "animated"
        failed = f" ({row['failed']} failed)" if row["failed"] else ""
        lines.append(
            f"| {name}{failed} | {fmt(row['first_paint_ms'])} | {fmt(low)} to {fmt(high)} "
            f"| {fmt(mib(row['rss_kb']))} "
            f"| {fmt(mib(row['RssAnon_kb']))} + {fmt(mib(row['RssFile_kb']))} + "
            f"{fmt(mib(row['RssShmem_kb']))} "
            f"| {fmt(row.get('idle_cpu_ms'), 2) if idle else 'n/a'} "
            f"| {fmt(row.get('idle_wakeups'), 0) if idle else 'n/a'} "
            f"| {'n/a' if idle else fmt(row.get('animated_cpu_ms'))} "
            f"| {'n/a' if idle else fmt(row.get('animated_wakeups'), 0)} "
            f"| {fmt(row.get(kind + '_xvfb_cpu_ms'))} |")
    return "\n".join(lines)


def map_to_paint(runs, name):
    return sorted(r["first_paint_ms"] - r["mapped_ms"] for r in runs
                  if r["program"] == name and "first_paint_ms" in r and "mapped_ms" in r)


def start_phases(summary, runs):
    """Medians of when the window was created, mapped and first painted, from the spawn, and
    the time from the mapping to the first paint: its median, 90th percentile and slowest."""
    lines = ["| program | starts | window created (ms) | mapped (ms) | first paint (ms) "
             "| mapping to paint: median (ms) | 90th percentile (ms) | slowest (ms) |",
             "|---|---|---|---|---|---|---|---|"]
    for name in summary:
        mine = [r for r in runs if r["program"] == name and "first_paint_ms" in r]
        created = [r["created_ms"] for r in mine if "created_ms" in r]
        mapped = [r["mapped_ms"] for r in mine if "mapped_ms" in r]
        painted = [r["first_paint_ms"] for r in mine]
        to_paint = map_to_paint(runs, name)
        lines.append(f"| {name} | {len(mine)} "
                     f"| {fmt(statistics.median(created) if created else None)} "
                     f"| {fmt(statistics.median(mapped) if mapped else None)} "
                     f"| {fmt(statistics.median(painted) if painted else None)} "
                     f"| {fmt(statistics.median(to_paint) if to_paint else None)} "
                     f"| {fmt(percentile(to_paint, 90))} "
                     f"| {fmt(to_paint[-1] if to_paint else None)} |")
    return "\n".join(lines)


def first_paints(runs, name):
    return sorted(r["first_paint_ms"] for r in runs
                  if r["program"] == name and "first_paint_ms" in r)


def tails(summary, runs):
    """The tail of each program's starts: the median, the 90th percentile (nearest rank) and
    the slowest, of the first paint and of the mapping to paint, and whether the starts fall
    into two groups; then every start, sorted."""
    lines = ["| program | starts | first paint: median (ms) | 90th percentile (ms) | slowest (ms) "
             "| groups | mapping to paint: median (ms) | 90th percentile (ms) | slowest (ms) "
             "| groups |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    sorted_starts = []
    for name in summary:
        painted, to_paint = first_paints(runs, name), map_to_paint(runs, name)
        if not painted:
            continue
        first, mapping = tail(painted), tail(to_paint)
        lines.append(f"| {name} | {len(painted)} "
                     f"| {fmt(first['median'])} | {fmt(first['p90'])} | {fmt(first['max'])} "
                     f"| {describe_groups(painted)} "
                     f"| {fmt(mapping['median'])} | {fmt(mapping['p90'])} "
                     f"| {fmt(mapping['max'])} | {describe_groups(to_paint)} |")
        sorted_starts.append(f"- {name}: first paint {' '.join(f'{v:.0f}' for v in painted)}; "
                             f"mapping to paint {' '.join(f'{v:.1f}' for v in to_paint)}")
    removed = sum(1 for r in runs if r.get("at_spi_bus_removed"))
    return "\n".join(lines + ["", "Every start, sorted (ms):", ""] + sorted_starts + [
        "", f"A stale AT_SPI_BUS property was removed from the root window before {removed} of "
        f"the {len(runs)} counted starts."])


def goals(summary, runs, prefix):
    def row(name):
        return summary.get(name)

    def worst_idle(name):
        mine = [r["idle"] for r in runs if r["program"] == name and "idle" in r]
        if not mine:
            return None, None
        return max(f["cpu_ms"] for f in mine), max(f["wakeups"] for f in mine)

    floor = row("floor")
    floor_animated = row("floor --animate")
    peers = [row(p) for p in PEERS if row(p) and row(p)["first_paint_ms"] is not None]
    lines = ["| goal | measured | ratio | met |", "|---|---|---|---|"]

    def add(goal, measured, ratio, met):
        lines.append(f"| {goal} | {measured} | {ratio} | {'yes' if met else 'NO'} |")

    for name in (prefix, f"{prefix} 10x10"):
        mine = row(name)
        if not mine or not peers or not floor:
            continue
        fastest = min(peers, key=lambda p: p["first_paint_ms"])
        fastest_name = next(n for n in PEERS if row(n) is fastest)
        ratio = mine["first_paint_ms"] / fastest["first_paint_ms"]
        add(f"{name}: first paint sooner than both peers",
            f"{fmt(mine['first_paint_ms'])} ms against {fastest_name} "
            f"{fmt(fastest['first_paint_ms'])} ms", f"{ratio:.2f}", ratio < 1.0)
        ratio = mine["first_paint_ms"] / floor["first_paint_ms"]
        add(f"{name}: first paint within 1.2 x of the floor",
            f"{fmt(mine['first_paint_ms'])} ms against {fmt(floor['first_paint_ms'])} ms",
            f"{ratio:.2f}", ratio <= 1.2)
    floor_to_paint = percentile(map_to_paint(runs, "floor"), 90)
    for name in (prefix, f"{prefix} 10x10"):
        mine = row(name)
        to_paint = percentile(map_to_paint(runs, name), 90)
        if not mine or not floor or to_paint is None or not floor_to_paint:
            continue
        ratio = to_paint / floor_to_paint
        add(f"{name}: mapping to first paint, 90th percentile, within 1.2 x of the floor's",
            f"{fmt(to_paint)} ms against {fmt(floor_to_paint)} ms", f"{ratio:.2f}",
            ratio <= 1.2)
        slowest = map_to_paint(runs, name)[-1]
        add(f"{name}: mapping to first paint, slowest start, within "
            f"{MAP_TO_PAINT_LIMIT_MS:.0f} ms",
            f"{fmt(slowest)} ms (the floor's {fmt(map_to_paint(runs, 'floor')[-1])} ms)", "n/a",
            slowest <= MAP_TO_PAINT_LIMIT_MS)
        ratio = mine["first_paint_ms"] / floor["first_paint_ms"]
        add(f"{name}: median first paint within 1.1 x of the floor's",
            f"{fmt(mine['first_paint_ms'])} ms against {fmt(floor['first_paint_ms'])} ms",
            f"{ratio:.2f}", ratio <= 1.1)
    mine = row(f"{prefix} 10x10")
    if mine and floor:
        extra = mib(mine["rss_kb"] - floor["rss_kb"])
        add("RSS of the 10 x 10 start within 1.0 MiB of the floor's",
            f"{fmt(mib(mine['rss_kb']))} MiB against {fmt(mib(floor['rss_kb']))} MiB: "
            f"{extra:.2f} MiB more", f"{mine['rss_kb'] / floor['rss_kb']:.3f}", extra <= 1.0)
    if mine and peers:
        lightest = min(peers, key=lambda p: p["rss_kb"])
        lightest_name = next(n for n in PEERS if row(n) is lightest)
        ratio = mine["rss_kb"] / lightest["rss_kb"]
        add("RSS under half of the lighter peer's",
            f"{fmt(mib(mine['rss_kb']))} MiB against {lightest_name} "
            f"{fmt(mib(lightest['rss_kb']))} MiB (floor {fmt(mib(floor['rss_kb']))} MiB)",
            f"{ratio:.2f}", ratio < 0.5)
    for name in (prefix, f"{prefix} 10x10", f"{prefix} 10x10 after Reset"):
        cpu, wakeups = worst_idle(name)
        if cpu is None:
            continue
        add(f"{name}: no CPU and no wake-up in 10 s idle (worst start)",
            f"{fmt(cpu, 2)} ms CPU, {wakeups} wake-ups", "n/a", cpu == 0 and wakeups == 0)
    mine = row(f"{prefix} 10x10 celebration")
    if mine and floor_animated:
        ratio = mine["animated_cpu_ms"] / floor_animated["animated_cpu_ms"]
        add("10 x 10 celebration within 1.2 x of the floor repainting every 50 ms",
            f"{fmt(mine['animated_cpu_ms'])} ms against {fmt(floor_animated['animated_cpu_ms'])}"
            f" ms in 10 s ({mine['animated_cpu_ms'] / 100:.2f} % against "
            f"{floor_animated['animated_cpu_ms'] / 100:.2f} % of one core)",
            f"{ratio:.2f}", ratio <= 1.2)
    return "\n".join(lines)


def main():
    with open(sys.argv[1]) as f:
        data = json.load(f)
    prefix = sys.argv[2] if len(sys.argv) > 2 else "brenvik"
    print(table(data["summary"], data["runs"]))
    print()
    print(goals(data["summary"], data["runs"], prefix))
    print()
    print(start_phases(data["summary"], data["runs"]))
    print()
    print(tails(data["summary"], data["runs"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
