// What the window must do after an engine operation. The engine never calls the window; each
// operation returns this and the window performs it in the order timer, count label, board.
#pragma once

#include <cstdint>

namespace brenvik {

enum class TimerChange : std::uint8_t { Keep, Start, Stop };

struct WindowEffects {
  TimerChange Timer = TimerChange::Keep;
  bool ShowCount = false;
  bool Redraw = false;

  friend bool operator==(const WindowEffects&, const WindowEffects&) = default;
};

// The effects of two operations run one after the other; a later timer change wins.
constexpr WindowEffects Then(WindowEffects first, WindowEffects second) {
  return {second.Timer == TimerChange::Keep ? first.Timer : second.Timer,
          first.ShowCount || second.ShowCount, first.Redraw || second.Redraw};
}

}  // namespace brenvik
