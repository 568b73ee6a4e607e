#pragma once
// The groups a chart frame reads and writes, held together as the window holds them, for the
// tests and benchmarks that draw frames without a window.

#include "window/chart/draw_chart.h"
#include "window/panels/compass.h"
#include "window/panels/wind_graph.h"

#include <QImage>

namespace qarvel::testing_chart {

struct ChartSceneGroups {
    RaceModel m;
    TBoatFrame boats;
    TReplayClock clock;
    TUiState ui;
    TSettings settings;
    TDrawStyle style;
    FrameControls controls;
    QImage compass; // the insets, once DrawInsetPictures has drawn them
    QImage windGraph;

    // Every boat of the race checked in the list.
    void CheckEveryBoat()
    {
        for (int b = 1; b <= m.boats.BoatCount && b <= MaxBoats; ++b) {
            controls.BoatChecked[b] = 1;
        }
    }

    // The compass with its rose turned by roseAngle and the race's wind graph, as the window
    // draws them for the chart's corner.
    void DrawInsetPictures(double roseAngle)
    {
        compass = MakeBitmap(CompassWidth, CompassHeight);
        Canvas cc(compass);
        DrawCompass(cc, MakeBitmap(100, 100), roseAngle);
        windGraph = MakeBitmap(WindGraphWidth, WindGraphHeight(m.edition));
        Canvas wc(windGraph);
        DrawWindGraph(wc, m.header, m.wind, m.edition);
    }

    // The scene over these groups, with the insets drawn so far where the window places them.
    ChartScene MakeScene()
    {
        ChartScene scene{m, boats, clock, ui, settings, style};
        if (!compass.isNull()) {
            scene.insets.Compass = &compass;
            scene.insets.WindGraph = &windGraph;
            scene.insets.WindGraphTop = 5 + CompassHeight + WindGraphGapUnderCompass;
        }
        return scene;
    }
};

} // namespace qarvel::testing_chart
