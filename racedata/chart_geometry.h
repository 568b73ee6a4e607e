#pragma once
// Race extents, centre and scales of the chart; the view box, zoom and orientation.

namespace qarvel {

struct TChartGeometry {
    double CosCenterLat = 1.0;       // cosine of the centre latitude of all tracks
    double MetresPerMinLat = 1852.0; // set by the per-point and leg computations
    double MetresPerMinLon = 1852.0; // 1852 x CosCenterLat
};

struct TChartView {
    int NorthUp = 0; // above 0: north up, else wind up
    double TraceZoom = 1.0;
    int ChartWidth = 0;
    int ChartHeight = 0;
};

} // namespace qarvel
