"""The tail figures of the measurements: the 90th percentile, and when starts fall in two groups.

    python3 -B -m unittest tail_test       (from bench/measure; ctest runs it so)
"""

import unittest

from tail import percentile, tail, two_groups


def spread(first, step, count):
    return [round(first + step * i, 2) for i in range(count)]


class TwoGroupsTest(unittest.TestCase):
    def test_groups(self):
        # (what, starts in the order they came, the sizes of the two groups or None)
        cases = [
            ("a wait that 6 of 20 starts pay",
             spread(1.3, 0.06, 14) + spread(51.5, 0.08, 6), (14, 6)),
            ("the same, the slow ones first and wider",
             spread(53.1, 1.0, 10) + spread(0.8, 0.45, 10), (10, 10)),
            ("one slow start is not a group", spread(4.2, 0.25, 19) + [32.2], None),
            ("two slow starts far apart are not a group",
             spread(4.2, 0.25, 18) + [32.2, 58.0], None),
            ("a loaded machine spreads the starts evenly", spread(23.0, 0.8, 20), None),
            ("a gap of a few milliseconds is not one",
             [0.4, 0.5, 0.6] + spread(3.3, 0.3, 17), None),
            ("too few starts to tell", [1.0, 2.0, 50.0], None),
            ("no starts", [], None),
        ]
        for what, starts, sizes in cases:
            with self.subTest(what):
                groups = two_groups(starts)
                if sizes is None:
                    self.assertIsNone(groups)
                else:
                    self.assertIsNotNone(groups)
                    lower, upper = groups
                    self.assertEqual((len(lower), len(upper)), sizes)
                    self.assertLess(lower[-1], upper[0])
                    self.assertEqual(sorted(lower + upper), sorted(starts))


class TailTest(unittest.TestCase):
    def test_percentile_is_the_nearest_rank(self):
        starts = list(range(20, 0, -1))
        self.assertEqual(percentile(starts, 90), 18)
        self.assertEqual(percentile(starts, 50), 10)
        self.assertEqual(percentile([7.5], 90), 7.5)
        self.assertIsNone(percentile([], 90))

    def test_tail_of_starts_with_a_slow_group(self):
        starts = spread(1.3, 0.06, 14) + spread(51.5, 0.08, 6)
        figures = tail(starts)
        self.assertAlmostEqual(figures["median"], (1.84 + 1.9) / 2)
        self.assertEqual(figures["p90"], 51.74)
        self.assertEqual(figures["max"], 51.9)
        self.assertEqual([len(g) for g in figures["two_groups"]], [14, 6])
        self.assertEqual(tail([]), {"median": None, "p90": None, "max": None, "two_groups": None})


if __name__ == "__main__":
    unittest.main()
