// The light timer's blink step and the lights on the chart.
#include "tests/case_print.h"
#include "window/chart/lights.h"

#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include <string>

namespace qarvel {
namespace {

// The three inputs a blink test varies for one light. Lights() leaves the other columns at zero or
// empty, and tests that draw fill those in afterwards.
struct TestLight {
    int period;
    int onTicks;
    std::string code;
};

// Builds a table whose lights are numbered from 1: every column gets one entry more than there are
// lights, and entry 0 stays blank. The first element of the argument therefore becomes light 1.
// State and colour start at 0, and the tick keeps its default, which the counting test relies on
// being 0.
TLightTable Lights(const std::vector<TestLight>& lights)
{
    TLightTable t;
    t.LightCount = static_cast<int>(lights.size());
    const size_t n = lights.size() + 1;
    t.LightName.assign(n, "");
    t.LightLat.assign(n, 0);
    t.LightLon.assign(n, 0);
    t.LightPeriod.assign(n, 0);
    t.LightOnTicks.assign(n, 0);
    t.LightCode.assign(n, "");
    t.LightRange.assign(n, 0);
    t.LightColor.assign(n, 0);
    t.LightState.assign(n, 0);
    for (size_t i = 0; i < lights.size(); ++i) {
        t.LightPeriod[i + 1] = lights[i].period;
        t.LightOnTicks[i + 1] = lights[i].onTicks;
        t.LightCode[i + 1] = lights[i].code;
    }
    return t;
}

// Ticks until light 1 is at the given phase of its period.
void StepToPhase(TLightTable& t, int phase)
{
    // Steps at least once, so asking for the phase light 1 is already in runs a whole period. The
    // phase must lie between 0 and the period less one, or the loop never ends, and the period
    // must not be 0. The 1 added to the tick is the light's number: with period 6 and tick 0,
    // phase 0 is reached at tick 5.
    do {
        StepLightBlink(t);
    } while ((t.LightTick + 1) % t.LightPeriod[1] != phase);
}

TEST(LightBlink, TwoColourCodeOverAWholePeriod)
{
    // "GR", period 6, 2 on-ticks: green in phases 1 and 2, one red flash at half period.
    TLightTable t = Lights({{6, 2, "GR"}});
    struct Expected {
        int state;
        TColor color;
    };
    const Expected byPhase[6] = {{0, LightGreen}, {1, LightGreen}, {2, LightGreen},
                                 {1, LightRed},   {0, LightRed},   {0, LightRed}};
    // The colour is still 0 from Lights() until phase 0 sets it, so the comparison has to begin
    // there.
    StepToPhase(t, 0);
    // Twelve steps cover two periods, so the red left over from phase 5 is also seen turning back
    // to green at the next phase 0.
    for (int k = 0; k < 12; ++k) {
        const int phase = (t.LightTick + 1) % 6;
        EXPECT_EQ(t.LightState[1], byPhase[phase].state) << "phase " << phase;
        EXPECT_EQ(t.LightColor[1], byPhase[phase].color) << "phase " << phase;
        StepLightBlink(t);
    }
}

// One light code with the colour expected when the period starts and the one expected halfway
// through it.
struct CodeCase {
    const char* code;
    TColor atPhaseZero;
    TColor atHalfPeriod;
    const char* name;
};
QARVEL_PRINTS_CASE(CodeCase, code, atPhaseZero, atHalfPeriod, name)

class LightCodeColours : public ::testing::TestWithParam<CodeCase> {};

TEST_P(LightCodeColours, FirstLetterAtPhaseZeroLastLetterAtHalfPeriod)
{
    const CodeCase c = GetParam();
    // With no on-ticks the light is dark outside the flash, so a state of 1 at phase 2, half of
    // period 4, can come only from the code's second letter.
    TLightTable t = Lights({{4, 0, c.code}});
    StepToPhase(t, 0);
    EXPECT_EQ(t.LightColor[1], c.atPhaseZero);
    StepToPhase(t, 2);
    EXPECT_EQ(t.LightColor[1], c.atHalfPeriod);
    // A second letter flashes even when it names no known colour: "GY" gives state 1 at half
    // period though the light stays green.
    EXPECT_EQ(t.LightState[1], std::string(c.code).size() >= 2 ? 1 : 0);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Codes, LightCodeColours,
                         ::testing::Values(CodeCase{"R", LightRed, LightRed, "RedStaysRed"},
                                           CodeCase{"G", LightGreen, LightGreen, "GreenStaysGreen"},
                                           CodeCase{"W", LightWhite, LightWhite, "OtherLetterIsWhite"},
                                           CodeCase{"", LightWhite, LightWhite, "NoLetterIsWhite"},
                                           CodeCase{"WR", LightWhite, LightRed, "WhiteThenRedFlash"},
                                           CodeCase{"RG", LightRed, LightGreen, "RedThenGreenFlash"},
                                           CodeCase{"GY", LightGreen, LightGreen,
                                                    "SecondOtherLetterKeepsColour"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LightBlink, PeriodOfZeroOrLessKeepsStateAndColour)
{
    TLightTable t = Lights({{0, 3, "R"}, {-2, 3, "G"}});
    // Marks set beforehand, so that a step writing to either light would show.
    t.LightState[1] = 7;
    t.LightColor[1] = 0x123456;
    t.LightState[2] = 0;
    t.LightColor[2] = 0x654321;
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(StepLightBlink(t).ChangedLights, 0);
    }
    EXPECT_EQ(t.LightState[1], 7);
    EXPECT_EQ(t.LightColor[1], 0x123456u);
    EXPECT_EQ(t.LightState[2], 0);
    EXPECT_EQ(t.LightColor[2], 0x654321u);
}

TEST(LightBlink, PeriodOneIsLitOnlyWithNegativeOnTicks)
{
    // Any number modulo 1 is 0, so both lights are at phase 0 on every tick. That start gives
    // state 1, which exceeds 0 on-ticks and goes dark, and -1 on-ticks leaves it lit.
    TLightTable t = Lights({{1, 0, "R"}, {1, -1, "R"}});
    for (int k = 0; k < 3; ++k) {
        StepLightBlink(t);
        EXPECT_EQ(t.LightState[1], 0);
        EXPECT_EQ(t.LightState[2], 1);
    }
}

TEST(LightBlink, LightsAreStaggeredByTheirNumber)
{
    // Lit in phases 1 to 4 of 5; light 2 runs one phase ahead of light 1.
    TLightTable t = Lights({{5, 4, "R"}, {5, 4, "R"}});
    // The phase is tick plus light number, modulo the period. At tick 4, light 1 has (4 + 1) % 5 =
    // 0 and light 2 has (4 + 2) % 5 = 1.
    t.LightTick = 3;
    StepLightBlink(t); // tick 4
    EXPECT_EQ(t.LightState[1], 0);
    EXPECT_EQ(t.LightState[2], 1);
    for (int k = 0; k < 4; ++k) {
        StepLightBlink(t); // to tick 8
    }
    // At tick 8 light 1 is in phase 4, its state having counted up once per tick, while light 2
    // has wrapped to phase 0.
    EXPECT_EQ(t.LightState[1], 4);
    EXPECT_EQ(t.LightState[2], 0);
}

TEST(LightBlink, CountsTicksRestartsRingAndReportsChanges)
{
    TLightTable t = Lights({{2, 1, "G"}});
    // Nonzero, so that the step's reset to 0 can be seen.
    t.LightTickElapsed = 0.7;
    // Tick 1: phase 0 lights it green and on-ticks 1 darken it again (state 0): the colour changed.
    LightBlinkStep s = StepLightBlink(t);
    EXPECT_EQ(t.LightTick, 1);
    EXPECT_EQ(t.LightTickElapsed, 0);
    EXPECT_EQ(s.ChangedLights, 1);
    s = StepLightBlink(t); // phase 1: lit
    EXPECT_EQ(t.LightState[1], 1);
    EXPECT_EQ(s.ChangedLights, 1);
}

TEST(LightBlink, TablesShorterThanTheCountAreNotReadPast)
{
    TLightTable t = Lights({{3, 1, "R"}});
    // The count claims 40 lights where the columns hold two entries. The step must bring the
    // emptied state and colour back to those two, not to 41.
    t.LightCount = 40;
    t.LightState.clear();
    t.LightColor.clear();
    StepLightBlink(t);
    EXPECT_EQ(t.LightState.size(), 2u);
    EXPECT_EQ(t.LightColor.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Lights on the chart

LightChartFrame Frame(int night)
{
    LightChartFrame f;
    f.Night = night;
    f.TraceZoom = 1;
    f.ViewTopLat = 2110;
    f.ViewBottomLat = 2090;
    f.ViewLeftLon = 8330;
    f.ViewRightLon = 8350;
    f.DrawPxPerMinLat = 100;
    f.ChartWidth = 200;
    f.ChartHeight = 200;
    f.SeaColor = RGB(110, 160, 255);
    f.NameLevel = 0;
    return f;
}

// A light at the view's centre drawn at (100, 100).
TLightTable OneLitLight(double rangeMin, double elapsed)
{
    TLightTable t = Lights({{4, 2, "G"}});
    t.LightLat[1] = 2100;
    t.LightLon[1] = 8340;
    t.LightRange[1] = rangeMin;
    // State and colour are set by hand, so the drawing tests don't depend on the blink step.
    t.LightState[1] = 1;
    t.LightColor[1] = LightGreen;
    t.LightTickElapsed = elapsed;
    return t;
}

// Ignores the position, so a light outside the view still lands mid-chart.
QPoint AtCentre(double, double)
{
    return {100, 100};
}

TEST(ChartLights, LitLightAtNightGetsARingThatGrowsToHalfItsRange)
{
    // Range 1.6 minutes at 100 px per minute: half the range is 80 px; half a second on, 40 px.
    EXPECT_EQ(LightRingRadius(1.6, 100, 0.5), 40);
    EXPECT_EQ(LightRingRadius(1.6, 100, 1.0), 80);
    QImage img = MakeBitmap(200, 200);
    Canvas c(img);
    DrawChartLights(c, OneLitLight(1.6, 0.5), Frame(1), AtCentre);
    EXPECT_EQ(c.Pixel(100, 60), LightGreen);         // ring, top
    EXPECT_EQ(c.Pixel(100, 80), RGB(110, 160, 255)); // sea inside it
    EXPECT_EQ(c.Pixel(100, 100), RGB(255, 255, 0));  // the yellow dot over it
    EXPECT_EQ(c.Pixel(100, 40), RGB(255, 255, 255)); // nothing beyond
}

TEST(ChartLights, ByDayOrDarkOnlyTheDot)
{
    // Each pass lacks one condition for the ring: first night, then a lit light.
    for (int night : {0, 1}) {
        TLightTable t = OneLitLight(1.6, 0.5);
        if (night == 1) {
            t.LightState[1] = 0;
        }
        QImage img = MakeBitmap(200, 200);
        Canvas c(img);
        DrawChartLights(c, t, Frame(night), AtCentre);
        EXPECT_EQ(c.Pixel(100, 60), RGB(255, 255, 255)) << "night " << night;
        EXPECT_EQ(c.Pixel(100, 100), RGB(255, 255, 0)) << "night " << night;
        EXPECT_EQ(c.Pixel(97, 100), RGB(255, 0, 0)) << "red rim, night " << night;
    }
}

TEST(ChartLights, LightFarFromTheViewGetsNoRingAndOffTheChartNoDot)
{
    LightChartFrame f = Frame(1);
    // At zoom 1 a light 4.9 minutes above the view still counts as near, and one 5 minutes above
    // does not.
    EXPECT_TRUE(LightNearView(f, 2114.9, 8355.9));
    EXPECT_FALSE(LightNearView(f, 2115, 8340));
    EXPECT_FALSE(LightNearView(f, 2100, 8324));
    f.TraceZoom = 2; // a zoomed-out view takes in more
    EXPECT_TRUE(LightNearView(f, 2115, 8340));

    TLightTable t = OneLitLight(1.6, 0.5);
    // Ten minutes above the view, yet AtCentre still puts it at (100, 100), so a missing ring
    // comes from the nearness check and not from clipping.
    t.LightLat[1] = 2120;
    QImage img = MakeBitmap(200, 200);
    Canvas c(img);
    DrawChartLights(c, t, Frame(1), AtCentre);
    EXPECT_EQ(c.Pixel(100, 60), RGB(255, 255, 255));
    // On the chart's edge: no dot.
    DrawChartLights(c, t, Frame(1), [](double, double) { return QPoint(0, 100); });
    EXPECT_EQ(c.Pixel(1, 100), RGB(255, 255, 255));
}

TEST(ChartLights, NameFollowsTheDotAtHighNameLevel)
{
    for (int level : {1, 2}) {
        // Zero range by day rules out a ring, leaving only dot and name.
        TLightTable t = OneLitLight(0, 0);
        t.LightName[1] = "Kamishima";
        LightChartFrame f = Frame(0);
        f.NameLevel = level;
        QImage img = MakeBitmap(200, 200);
        Canvas c(img);
        DrawChartLights(c, t, f, AtCentre);
        // The name stands on the dot's yellow ground right of the dot.
        EXPECT_EQ(c.Pixel(112, 95 + c.TextHeight("K") - 1) == RGB(255, 255, 0), level > 1)
            << "level " << level;
    }
}

} // namespace
} // namespace qarvel
