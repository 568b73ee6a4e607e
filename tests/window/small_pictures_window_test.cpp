// The small map, compass, wind graph and light timer as the window shows them after a load.
#include "platform/core/rounding.h"
#include "window/chart/colors.h"
#include "window/chart/lights.h"
#include "window/panels/compass.h"
#include "window/panels/small_map.h"
#include "window/panels/wind_graph.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace qarvel {
namespace {

using namespace testing_window;

TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

std::set<TColor> ColoursOf(const QImage& img, QRect area)
{
    std::set<TColor> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(At(img, x, y));
        }
    }
    return colours;
}

class SmallPicturesWindowTest : public WindowTest {};

TEST_F(SmallPicturesWindowTest, LoadColoursTheBoatsAndDrawsTheirTracksOnTheSmallMap)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(f.model.boats.BoatColor[1], RGB(255, 0, 0));
    EXPECT_EQ(f.model.boats.KmlColor[2], "FF00FF00");
    const QImage& map = f.Image1->Picture();
    ASSERT_EQ(map.size(), QSize(SmallMapSize, SmallMapSize));
    const std::set<TColor> colours = ColoursOf(map, QRect(1, 1, SmallMapSize - 2, SmallMapSize - 2));
    EXPECT_TRUE(colours.count(SmallMapSeaColor));
    EXPECT_TRUE(colours.count(RGB(255, 0, 0))) << "boat 1's track";
    EXPECT_TRUE(colours.count(RGB(0, 0, 255))) << "boat 2's track";
}

TEST_F(SmallPicturesWindowTest, CompassShowsTheTurnedRoseAndWindUpTurnsTheSmallMap)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    const QImage& compass = f.compasst->Picture();
    ASSERT_EQ(compass.size(), QSize(CompassWidth, CompassHeight));
    // MG -7: the rose is turned, so its square's corner is black and its middle is not.
    EXPECT_EQ(At(compass, 9, 9), 0x000000u);
    EXPECT_NE(At(compass, 50, 30), 0x000000u);

    const QImage northUp = f.Image1->Picture().copy();
    const QImage compassNorthUp = compass.copy();
    f.RadioW->click();
    EXPECT_EQ(f.model.view.NorthUp, 0);
    EXPECT_NE(f.Image1->Picture(), northUp);
    EXPECT_NE(f.compasst->Picture(), compassNorthUp);
}

TEST_F(SmallPicturesWindowTest, WindFileGivesTheWindGraph)
{
    RaceText race;
    race.extra = "WF,race_wind.csv\r\n";
    AddRace(folder, "cup.txt", race);
    folder.Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,200\r\n"
                                          "2009/06/21 10:10:00,9,220\r\n2009/06/21 10:20:00,7,190\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.wind.WindCount, 3);
    const QImage& graph = f.Image10->Picture();
    ASSERT_EQ(graph.size(), QSize(WindGraphWidth, 120));
    EXPECT_EQ(At(graph, 2, 2), RGB(0, 128, 0));
    EXPECT_TRUE(ColoursOf(graph, QRect(6, 6, 88, 88)).count(RGB(0, 255, 225))) << "the trace";
}

TEST_F(SmallPicturesWindowTest, WindGraphOfThe2010EditionIsSquare)
{
    RaceText race;
    race.extra = "WF,race_wind.csv\r\n";
    AddRace(folder, "cup.txt", race);
    folder.Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,200\r\n");
    auto w = StartWindow(folder, Edition::Edition2010);
    EXPECT_EQ(w->form->Image10->Picture().size(), QSize(WindGraphWidth, 100));
}

TEST_F(SmallPicturesWindowTest, LightTimerStepsTheLights)
{
    AddRace(folder, "cup.txt");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    TLightTable& l = f.model.lights;
    l.LightCount = 1;
    l.LightName = {"", "Kamishima"};
    l.LightLat = {0, 2100};
    l.LightLon = {0, 8340};
    l.LightPeriod = {0, 2};
    l.LightOnTicks = {0, 1};
    l.LightCode = {"", "G"};
    l.LightRange = {0, 1};
    l.LightColor = {0, 0};
    l.LightState = {0, 0};
    const int tick = l.LightTick;
    f.Timer3Timer();
    f.Timer3Timer();
    EXPECT_EQ(l.LightTick, tick + 2);
    EXPECT_EQ(l.LightColor[1], LightGreen);
}

TEST_F(SmallPicturesWindowTest, DotsAndViewFrameFollowTheFrame)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.frame.CurLat[1] = f.model.geometry.RaceCenterLat;
    f.frame.CurLon[1] = f.model.geometry.RaceCenterLon;
    f.PlaceSmallMapBoatDots();
    EXPECT_EQ(f.BoatDot[1]->pos(), QPoint(85, 85));
    TChartView& v = f.model.view;
    v.DrawCenterLat = f.model.geometry.RaceCenterLat;
    v.DrawCenterLon = f.model.geometry.RaceCenterLon;
    v.DrawPxPerMinLon = f.model.geometry.SmallMapPxPerMinLon * 10; // a tenth of the chart's width
    f.DrawSmallMapViewFrame();
    const int w10 = RoundToInt(v.ChartWidth / 10.0);
    EXPECT_TRUE(f.Shape1->isVisibleTo(f.pnlLOGO));
    EXPECT_EQ(f.Shape1->width(), w10);
    EXPECT_EQ(f.Shape1->x(), RoundToInt(85 - w10 / 2.0 + 3));
}

} // namespace
} // namespace qarvel
