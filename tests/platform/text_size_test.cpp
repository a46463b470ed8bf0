// GNOME's text size read from a stand-in settings portal: the scaling factor and the interface
// font, their changes while the program runs, values that are none, and the factor that X11
// programs already get as their screen's scale.
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

#include "platform/text_size.h"
#include "tests/platform/portal_fixture.h"
#include "tests/platform/private_bus.h"

namespace brenvik::testing {
namespace {

// Two sets of tests run a TextSize against a portal on the test bus, wait until it has settled and
// compare Scale(1.0); the other two call FontNamePoints and TextScale directly, so a failure there
// lies in the arithmetic and not in the reading. Settings are written as one string of namespace,
// key, type letter and value, which the portal takes both at its start and in Change. The portal
// is built before the TextSize that watches it.
const QString Factor = QStringLiteral("org.gnome.desktop.interface text-scaling-factor");
const QString FontName = QStringLiteral("org.gnome.desktop.interface font-name");

// Scale is the expected result of Scale(1.0) once the listed settings have been read; an empty
// list means that the portal knows neither key.
struct TextCase {
  const char* Name;
  QStringList Settings;
  double Scale;
};

class TextSizeSettings : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextSizeSettings, FactorTimesTheFontsSizeAgainstGnomesUsual) {
  const TextCase& row = GetParam();
  // GNOME's portal has Read only.
  Portal portal(SessionBusEnvironment::Bus(), row.Settings, true);
  // Declared after the portal, so it is destroyed first and its portal outlives it.
  TextSize size;
  size.Watch();
  ASSERT_TRUE(QTest::qWaitFor([&size] { return size.Settled(); }, AnswerTimeoutMs));
  EXPECT_DOUBLE_EQ(size.Scale(1.0), row.Scale);
}

// An underscore stands for the space in a font name, so Cantarell_14 counts as 14 points against
// the usual 11. In "both" that gives 1.25 x 14 / 11, about 1.59; in "smaller_than_usual" 0.8 x 9 /
// 11 is about 0.65 and is raised to 1.0.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextSizeSettings,
    ::testing::Values(
        TextCase{"gnome_defaults", {Factor + " d 1", FontName + " s Cantarell_11"}, 1.0},
        TextCase{"large_text", {Factor + " d 1.25", FontName + " s Cantarell_11"}, 1.25},
        TextCase{"font_of_14_points", {Factor + " d 1", FontName + " s Cantarell_14"}, 14.0 / 11},
        TextCase{"both", {Factor + " d 1.25", FontName + " s Cantarell_14"}, 1.25 * 14 / 11},
        // Smaller than usual: the panel never shrinks below the size it was drawn for.
        TextCase{"smaller_than_usual", {Factor + " d 0.8", FontName + " s Cantarell_9"}, 1.0},
        TextCase{"factor_alone", {Factor + " d 1.5"}, 1.5},
        TextCase{"factor_as_text_is_none", {Factor + " s 1.5"}, 1.0},
        TextCase{"factor_beyond_gnomes_bounds_is_none", {Factor + " d 40"}, 1.0},
        TextCase{"font_without_a_size_is_none", {FontName + " s Cantarell"}, 1.0},
        TextCase{"no_setting_at_all", {}, 1.0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TextSizeFollows, LargeTextSwitchedOnAndOffWhileRunning) {
  Portal portal(SessionBusEnvironment::Bus(), {Factor + " d 1"}, true);
  TextSize size;
  // The spy listens before Watch(), so a signal sent for the first answer would be counted too;
  // the total of 3 at the end allows none for it.
  QSignalSpy changes(&size, &TextSize::Changed);
  size.Watch();
  ASSERT_TRUE(QTest::qWaitFor([&size] { return size.Settled(); }, AnswerTimeoutMs));
  portal.Change(Factor + " d 1.25");
  // Comparing with == works here because 1.25, 2.5 and 2.0 have exact binary forms. The steps are
  // 1.25 x 11/11, then 1.25 x 22/11, then 1 x 22/11.
  ASSERT_TRUE(QTest::qWaitFor([&size] { return size.Scale(1.0) == 1.25; }, AnswerTimeoutMs));
  portal.Change(FontName + " s Cantarell_22");
  ASSERT_TRUE(QTest::qWaitFor([&size] { return size.Scale(1.0) == 2.5; }, AnswerTimeoutMs));
  portal.Change(Factor + " d 1");
  ASSERT_TRUE(QTest::qWaitFor([&size] { return size.Scale(1.0) == 2.0; }, AnswerTimeoutMs));
  EXPECT_EQ(changes.size(), 3);
}

// Points is 0 where the name yields no usable size.
struct FontNameCase {
  const char* Name;
  const char* Font;
  double Points;
};

class FontNames : public ::testing::TestWithParam<FontNameCase> {};

TEST_P(FontNames, SizeAtTheEnd) {
  EXPECT_DOUBLE_EQ(FontNamePoints(QString::fromUtf8(GetParam().Font)), GetParam().Points);
}

// Pixels are converted at 96 to the inch, so 16px is 16 x 72 / 96 = 12 points. A number with no
// family before it, as in "14", is not taken as a size.
INSTANTIATE_TEST_SUITE_P(
    Names, FontNames,
    ::testing::Values(FontNameCase{"family_and_size", "Cantarell 11", 11},
                      FontNameCase{"style_words", "Noto Sans Bold Italic 13.5", 13.5},
                      FontNameCase{"pixels", "Sans 16px", 12},
                      FontNameCase{"no_size", "Cantarell", 0},
                      FontNameCase{"family_ending_in_a_word", "DejaVu Sans", 0},
                      FontNameCase{"empty", "", 0}, FontNameCase{"size_alone", "14", 0},
                      FontNameCase{"zero", "Sans 0", 0}, FontNameCase{"negative", "Sans -12", 0},
                      FontNameCase{"exponent", "Sans 1e1", 10},
                      FontNameCase{"beyond_any_size", "Sans 99999999999", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ScaleCase {
  const char* Name;
  double Factor;
  double Points;
  double ScreenRatio;
  bool X11;
  double Scale;
};

class Screens : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Screens, TheFactorCountsOnce) {
  const ScaleCase& row = GetParam();
  EXPECT_DOUBLE_EQ(TextScale(row.Factor, row.Points, row.ScreenRatio, row.X11), row.Scale);
}

// In "x11_dense_screen_and_factor" the ratio 2.5 already holds the 1.25, so 1.0 is left to apply.
// With a 14 point font only the factor drops out and 14/11 remains.
INSTANTIATE_TEST_SUITE_P(
    Ratios, Screens,
    ::testing::Values(
        // Under Wayland nothing of GNOME's factor reaches Qt.
        ScaleCase{"wayland_large_text", 1.25, 11, 1.0, false, 1.25},
        ScaleCase{"wayland_dense_screen_keeps_the_factor", 1.25, 11, 2.0, false, 1.25},
        // Under X11 GNOME gives X programs 96 x 1.25 dots per inch, which Qt scales by.
        ScaleCase{"x11_factor_already_in_the_screens_scale", 1.25, 11, 1.25, true, 1.0},
        ScaleCase{"x11_without_the_factor_in_the_scale", 1.25, 11, 1.0, true, 1.25},
        ScaleCase{"x11_dense_screen_and_factor", 1.25, 11, 2.5, true, 1.0},
        ScaleCase{"x11_larger_font_still_counts", 1.25, 14, 1.25, true, 14.0 / 11}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace brenvik::testing
