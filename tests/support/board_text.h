// Rows of lights and switches written as strings of 0 and 1, so fixtures read like the board.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/puzzle_state.h"
#include "engine/random_source.h"

namespace brenvik::fixtures {

inline void SetRow(Grid& grid, int row, std::string_view cells) {
  for (std::size_t column = 0; column < cells.size(); ++column) {
    grid[row][column] = cells[column] == '1' ? 1 : 0;
  }
}

inline std::string RowText(const Grid& grid, int row, int width) {
  std::string text;
  for (int column = 0; column < width; ++column) {
    text += grid[row][column] != 0 ? '1' : '0';
  }
  return text;
}

// Hands out a fixed list of draws and counts them; running dry is a test failure.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  void PushDraw(double draw) { draws_.push_back(draw); }
  // A draw that gives value when asked for a random integer below n.
  void PushInteger(int value, int n) { PushDraw((value + 0.5) / n); }
  double Next() override {
    if (draws_.empty()) {
      throw std::logic_error("more random draws than scripted");
    }
    const double draw = draws_.front();
    draws_.pop_front();
    ++used_;
    return draw;
  }
  std::size_t Remaining() const { return draws_.size(); }
  std::size_t Used() const { return used_; }

 private:
  std::deque<double> draws_;
  std::size_t used_ = 0;
};

}  // namespace brenvik::fixtures
