// The small map, compass, wind graph and light timer as the window shows them after a load.
#include "platform/core/rounding.h"
#include "window/chart/colors.h"
#include "window/chart/lights.h"
#include "window/chart_area.h"
#include "window/logo_panel.h"
#include "window/panels/compass.h"
#include "window/panels/small_map.h"
#include "window/panels/wind_graph.h"
#include "window_test_support.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <set>
#include <vector>

namespace qarvel {
namespace {

using namespace testing_window;

// Starts the whole window on a race folder that the test has just written, then reads the result
// from the pictures in its image boxes and from the model behind them. The race and wind files
// have to exist before StartWindow, because the load is part of it. Changes after that go through
// the form itself: a click on a radio button, a timer handler called directly, or model values set
// by hand before a drawing method is called. At turns a pixel into a TColor, so pictures compare
// directly with RGB values.
TColor At(const QImage& img, int x, int y)
{
    return FromQColor(QColor(img.pixel(x, y)));
}

// QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in both
// loops. The set tells whether a colour occurs at all, so tests need not know where a line was
// drawn.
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

// A replay tick at replay time t, after a frame there (as a time-bar jump draws it) has the boats
// active, so the tick does not take the replay for ended.
void TickAt(TForm1& f, double t)
{
    f.clock.ReplayTime = t;
    f.Chart().DrawReplayFrame(false);
    f.Timer1Timer();
}

class SmallPicturesWindowTest : public WindowTest {};

TEST_F(SmallPicturesWindowTest, LoadColoursTheBoatsAndDrawsTheirTracksOnTheSmallMap)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    EXPECT_EQ(f.model.boats.BoatColor[1], RGB(255, 0, 0));
    EXPECT_EQ(f.model.boats.KmlColor[2], "FF00FF00");
    const QImage& map = f.Logo().smallMap->Picture();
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
    const QImage& compass = f.Chart().compassPicture->Picture();
    ASSERT_EQ(compass.size(), QSize(CompassWidth, CompassHeight));
    // MG -7: the rose is turned, so its square's corner is black and its middle is not.
    EXPECT_EQ(At(compass, 9, 9), 0x000000u);
    EXPECT_NE(At(compass, 50, 30), 0x000000u);

    const QImage northUp = f.Logo().smallMap->Picture().copy();
    const QImage compassNorthUp = compass.copy();
    f.Controls().windUp->click();
    EXPECT_EQ(f.view.NorthUp, 0);
    EXPECT_NE(f.Logo().smallMap->Picture(), northUp);
    EXPECT_NE(f.Chart().compassPicture->Picture(), compassNorthUp);
}

TEST_F(SmallPicturesWindowTest, WindFileGivesTheWindGraphWhichEveryReplayFrameShowsOnTheChart)
{
    RaceText race;
    race.extra = "WF,race_wind.csv\r\n";
    AddRace(folder, "cup.txt", race);
    folder.Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,200\r\n"
                                          "2009/06/21 10:10:00,9,220\r\n2009/06/21 10:20:00,7,190\r\n");
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    ASSERT_EQ(f.model.wind.WindCount, 3);
    const QImage& graph = f.Chart().windGraphPicture->Picture();
    ASSERT_EQ(graph.size(), QSize(WindGraphWidth, 120));
    EXPECT_EQ(At(graph, 2, 2), RGB(0, 128, 0));
    EXPECT_TRUE(ColoursOf(graph, QRect(6, 6, 88, 88)).count(RGB(0, 255, 225))) << "the trace";
    // The replay tick's frame copies it under the compass, with the present time across it.
    TickAt(f, 300);
    const QImage& chart = f.surface.Image();
    const int top = f.Chart().windGraphPanel->y();
    const QRect area(WindGraphPanelLeft + 6, top + 6, 88, 88);
    EXPECT_EQ(At(chart, WindGraphPanelLeft + 2, top + 2), RGB(0, 128, 0));
    EXPECT_TRUE(ColoursOf(chart, area).count(RGB(0, 255, 225))) << "the trace";
    EXPECT_TRUE(ColoursOf(chart, area).count(RGB(255, 0, 0))) << "the present time";
}

TEST_F(SmallPicturesWindowTest, WindGraphOfThe2010EditionIsSquare)
{
    RaceText race;
    race.extra = "WF,race_wind.csv\r\n";
    AddRace(folder, "cup.txt", race);
    folder.Write("winddat/race_wind.csv", "DATE TIME, TWS,TWD\r\n2009/06/21 10:00:00,8,200\r\n");
    auto w = StartWindow(folder, Edition::Edition2010);
    EXPECT_EQ(w->form->Chart().windGraphPicture->Picture().size(), QSize(WindGraphWidth, 100));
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
    f.Chart().lightsTimer.Fire();
    f.Chart().lightsTimer.Fire();
    EXPECT_EQ(l.LightTick, tick + 2);
    EXPECT_EQ(l.LightColor[1], LightGreen);
}

// Where boat b's dot has its centre on the small map picture.
QPoint DotCentreOnMap(TForm1& f, int b)
{
    return f.Logo().boatDots->Box(b).topLeft() + QPoint(BoatDotSize / 2, BoatDotSize / 2) -
           QPoint(SmallMapLeft, SmallMapTop);
}

// True when a pixel of colour lies within one pixel of at.
bool NearColour(const QImage& img, QPoint at, TColor colour)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if (img.rect().contains(p) && At(img, p.x(), p.y()) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(SmallPicturesWindowTest, ReplayTickMovesTheDotsAlongTheTracksAndFramesTheView)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    const QImage& map = f.Logo().smallMap->Picture();
    std::vector<QPoint> early;
    for (double t : {100.0, 600.0}) {
        TickAt(f, t);
        for (int b = 1; b <= 2; ++b) {
            // The dot stands on its boat's track as the small map draws it.
            EXPECT_TRUE(NearColour(map, DotCentreOnMap(f, b), f.model.boats.BoatColor[b]))
                << "boat " << b << " at " << t << " s";
            if (t == 100.0) {
                early.push_back(f.Logo().boatDots->Box(b).topLeft());
            } else {
                EXPECT_NE(f.Logo().boatDots->Box(b).topLeft(), early[static_cast<size_t>(b - 1)])
                    << "boat " << b;
            }
        }
    }
    // The red frame of the view stands on the small map around both boats, which the chart frames.
    for (ShapeBox* edge :
         {f.Logo().viewFrameTop, f.Logo().viewFrameLeft, f.Logo().viewFrameBottom, f.Logo().viewFrameRight}) {
        ASSERT_TRUE(edge->isVisibleTo(f.Logo().panel));
    }
    const QRect view(f.Logo().viewFrameLeft->x(), f.Logo().viewFrameTop->y(), f.Logo().viewFrameTop->width(),
                     f.Logo().viewFrameLeft->height());
    for (int b = 1; b <= 2; ++b) {
        EXPECT_TRUE(view.contains(f.Logo().boatDots->Box(b).center())) << "boat " << b;
    }
    const QImage logo = f.Logo().panel->grab().toImage();
    // The panel shows each dot where it stands: the boat's colour inside a white ring.
    for (int b = 1; b <= 2; ++b) {
        const QRect dot = f.Logo().boatDots->Box(b);
        EXPECT_EQ(At(logo, dot.center().x(), dot.center().y()), f.model.boats.BoatColor[b]) << "boat " << b;
        EXPECT_EQ(At(logo, dot.left(), dot.center().y()), WhiteColor) << "boat " << b;
    }
    for (ShapeBox* edge :
         {f.Logo().viewFrameTop, f.Logo().viewFrameLeft, f.Logo().viewFrameBottom, f.Logo().viewFrameRight}) {
        const QPoint mid = edge->geometry().center();
        EXPECT_EQ(At(logo, mid.x(), mid.y()), RGB(255, 0, 0)) << edge->objectName().toStdString();
    }
}

TEST_F(SmallPicturesWindowTest, SmallScreenInsetMapIsOnTheChartAndAClickOnTheSmallMapTogglesIt)
{
    AddRace(folder, "cup.txt", RaceText().NorthUp(1));
    auto w = StartWindow(folder);
    TForm1& f = *w->form;
    f.Controls().smallScreenBox->setChecked(true);
    const int width = f.view.ChartWidth;
    const QRect inset(width - SmallMapSize, 0, SmallMapSize, SmallMapSize);
    auto insetShown = [&] {
        TickAt(f, 100);
        return ColoursOf(f.surface.Image(), inset.adjusted(2, 2, -2, -2)).count(SmallMapSeaColor) > 0;
    };
    EXPECT_TRUE(insetShown());
    // Boat 1's dot on the inset: the white ring around it where the dot control stands.
    const QPoint dot = DotCentreOnMap(f, 1) + inset.topLeft();
    EXPECT_TRUE(NearColour(f.surface.Image(), dot + QPoint(-3, -1), 0xFFFFFF));
    const QPoint onMap(SmallMapSize / 2, SmallMapSize / 2);
    for (bool shown : {false, true}) {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, QPointF(onMap), f.Logo().smallMap->mapToGlobal(QPointF(onMap)), Qt::LeftButton,
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.Logo().smallMap, &event);
        }
        EXPECT_EQ(insetShown(), shown);
    }
}

} // namespace
} // namespace qarvel
