// The one source of randomness: uniform doubles in [0, 1), injectable so tests can script draws.
#pragma once

#include <cstdint>
#include <random>

namespace brenvik {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform value r with 0 <= r < 1.
  virtual double Next() = 0;
};

// A random integer below n: the integer part of r * n, for n >= 1.
std::int16_t RandomBelow(RandomSource& random, std::int16_t n);

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : generator_(seed) {}
  // Seeded once from the clock; the program never reseeds.
  static SeededRandom FromClock();
  double Next() override;

 private:
  std::mt19937_64 generator_;
};

}  // namespace brenvik
