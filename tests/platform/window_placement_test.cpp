// Where the help goes beside the game: a table of games on a screen's work area, and where the
// help's frame must land, with how far the game must make way.
#include <QRect>
#include <QSize>

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/window_placement.h"

namespace brenvik {
namespace {

// A work area of 1024 x 738 below a 30 pixel panel, as on a small desktop.
const QRect Room(0, 30, 1024, 738);
const QSize Preferred(488, 640);
constexpr int Narrowest = 330;
constexpr int Gap = 8;

struct BesideCase {
  const char* Name;
  QRect Game;
  QRect Expected;
  int AnchorShift;
};

void PrintTo(const BesideCase& c, std::ostream* out) {
  *out << c.Name;
}

class PlaceBesideTest : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBesideTest, TakesTheSideWithMoreRoomAndHidesNothingOfTheGame) {
  const BesideCase& c = GetParam();
  const BesidePlace place = PlaceBeside(c.Game, Preferred, Narrowest, Room, Gap);
  EXPECT_EQ(place.Window, c.Expected);
  EXPECT_EQ(place.AnchorShift, c.AnchorShift);
  EXPECT_TRUE(Room.contains(place.Window));
  if (Room.width() >= c.Game.width() + Gap + Narrowest) {
    EXPECT_FALSE(place.Window.intersects(c.Game.translated(place.AnchorShift, 0)));
  }
}

const BesideCase BesideCases[] = {
    // 592 pixels free on the right, 52 on the left.
    {"LeftOfCentreGoesRight", {60, 100, 364, 260}, {432, 100, 488, 640}, 0},
    // The same game mirrored: the help must not take the narrow right side.
    {"RightOfCentreGoesLeft", {600, 100, 364, 260}, {104, 100, 488, 640}, 0},
    // Centred: 354 free on each side, too little for the preferred width, enough for more than
    // the narrowest; a tie goes right.
    {"CentredNarrowsTheHelp", {362, 100, 300, 260}, {670, 100, 354, 640}, 0},
    // A wide board centred: 279 on each side, so even the narrowest help needs the game to move
    // 51 pixels left.
    {"WideGameMakesWay", {287, 100, 450, 260}, {694, 100, 330, 640}, -51},
    // A game low on the screen: the help's bottom stays on the work area.
    {"LowGameKeepsTheHelpOnTheWorkArea", {60, 600, 364, 160}, {432, 128, 488, 640}, 0},
    // A screen too small for both: the game moves to the edge and the help stays on the screen,
    // covering what it must.
    {"TooSmallForBoth", {60, 100, 900, 260}, {694, 100, 330, 640}, -60},
};

INSTANTIATE_TEST_SUITE_P(Cases, PlaceBesideTest, ::testing::ValuesIn(BesideCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik
