#pragma once
// The groups a chart frame reads and writes, held together as the window holds them, for the
// tests and benchmarks that draw frames without a window. The scene carries the same inset
// pictures the window hands every frame, drawn by the same routines as the window's load.

#include "window/chart/draw_chart.h"
#include "window/panels/compass.h"
#include "window/panels/design_pictures.h"
#include "window/panels/small_map.h"
#include "window/panels/wind_graph.h"

#include <QImage>

#include <algorithm>

namespace qarvel::testing_chart {

struct ChartSceneGroups {
    RaceModel m;
    TChartView view; // as the window keeps it
    TBoatFrame boats;
    TReplayClock clock;
    TFinishAnnouncements announced;
    TUiState ui;
    TSettings settings;
    TDrawStyle style;
    FrameControls controls;
    // Image1, compasst and Image10, as DrawInsetPictures last drew them.
    QImage smallMap;
    QImage compass;
    QImage windGraph;

    ChartSceneGroups() = default;
    ChartSceneGroups(const ChartSceneGroups&) = delete;
    ChartSceneGroups& operator=(const ChartSceneGroups&) = delete;

    // Every boat of the race checked in the list.
    void CheckEveryBoat()
    {
        for (int b = 1; b <= m.boats.BoatCount && b <= MaxBoats; ++b) {
            controls.BoatChecked[b] = 1;
        }
    }

    // The small map, the compass with its rose turned for the orientation, and the wind graph of
    // the race, as the window's load draws them.
    void DrawInsetPictures()
    {
        smallMap = MakeBitmap(std::max(1, m.geometry.SmallMapWidth), std::max(1, m.geometry.SmallMapHeight));
        Canvas sc(smallMap);
        DrawSmallMap(sc, SmallMapProjectionOf(m, view), m.boats, m.tracks, m.coast, m.lights);
        compass = MakeBitmap(CompassWidth, CompassHeight);
        Canvas cc(compass);
        DrawCompass(cc, DesignCompassRose(),
                    SmallMapCompassAngle(view, m.header.MagVariation, m.wind.MeanWindDirTrue));
        windGraph = MakeBitmap(WindGraphWidth, WindGraphHeight(m.edition));
        Canvas wc(windGraph);
        DrawWindGraph(wc, m.header, m.wind, m.edition);
        drawn_ = true;
    }

    // The scene over these groups with the insets the window hands every frame; the pictures are
    // drawn first when the test has not drawn them.
    ChartScene MakeScene()
    {
        if (!drawn_) {
            DrawInsetPictures();
        }
        return ChartScene{
            m,
            view,
            boats,
            clock,
            announced,
            ui,
            settings,
            style,
            ChartInsets{smallMap, compass, windGraph, WindGraphPanelTop(CompassPanelTop, CompassHeight)}};
    }

private:
    bool drawn_ = false;
};

} // namespace qarvel::testing_chart
