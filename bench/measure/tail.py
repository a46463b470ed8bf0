"""The tail of a set of starts: percentiles, the slowest, and whether the starts split in two.

A median hides a group of slow starts as long as they are fewer than half; the 90th
percentile and the slowest start show it, and two_groups() says when the starts are not one
spread around a middle but two clusters apart (a wait that some starts pay and others do not).
"""

import statistics

# Two groups are told apart only when the gap between them is at least this many times the
# width of the wider group, and at least MIN_GAP_MS: the load of a shared machine spreads the
# starts, it does not cut them in two.
GAP_TO_WIDTH = 2.0
MIN_GAP_MS = 5.0
# The smaller group must hold at least this share of the starts, and never fewer than two: one
# slow start is a slow start.
MIN_SHARE = 0.1


def percentile(values, percent):
    """Nearest rank: the smallest value that at least percent % of the values do not exceed."""
    if not values:
        return None
    ordered = sorted(values)
    return ordered[max(1, -(-len(ordered) * percent // 100)) - 1]


def two_groups(values):
    """(lower, upper), the sorted values of each group, when they fall into two; else None.

    The split is at the widest gap between neighbouring sorted values.
    """
    ordered = sorted(values)
    if len(ordered) < 4:
        return None
    gap, at = max((ordered[i + 1] - ordered[i], i + 1) for i in range(len(ordered) - 1))
    lower, upper = ordered[:at], ordered[at:]
    smallest = max(2, MIN_SHARE * len(ordered))
    if len(lower) < smallest or len(upper) < smallest:
        return None
    width = max(lower[-1] - lower[0], upper[-1] - upper[0])
    if gap < MIN_GAP_MS or gap < GAP_TO_WIDTH * width:
        return None
    return lower, upper


def describe_groups(values, digits=1):
    """'one group', or the two groups with their counts and ranges, for a report."""
    groups = two_groups(values)
    if groups is None:
        return "one group"
    return "two groups: " + ", ".join(
        f"{len(g)} at {g[0]:.{digits}f} to {g[-1]:.{digits}f}" for g in groups)


def tail(values):
    """The median, the 90th percentile, the slowest and the two groups (or None) of a set of
    starts; None figures for no starts."""
    ordered = sorted(values)
    groups = two_groups(ordered)
    return {
        "median": statistics.median(ordered) if ordered else None,
        "p90": percentile(ordered, 90),
        "max": ordered[-1] if ordered else None,
        "two_groups": None if groups is None else [list(g) for g in groups],
    }
