// The program's one generator of uniform doubles.
#include "engine/random_source.h"

#include <chrono>

namespace brenvik {

std::int16_t RandomBelow(RandomSource& random, std::int16_t n) {
  const auto value = static_cast<std::int16_t>(random.Next() * n);
  // A scripted or faulty source could hand back 1.0; never let that become n.
  return value < n ? value : static_cast<std::int16_t>(n - 1);
}

SeededRandom SeededRandom::FromClock() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return SeededRandom(static_cast<std::uint64_t>(ticks));
}

double SeededRandom::Next() {
  // 53 random bits times 2^-53: every double in [0, 1) on that grid, and never 1.0.
  return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

}  // namespace brenvik
