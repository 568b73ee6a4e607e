#pragma once
// The race's extent over the timeline, its centre and scales for the chart and the small map, and
// its sun times: the geometry half of the map set-up step of a load.

namespace qarvel {

struct RaceModel;

// The sun and start times the replay clock copies: seconds after local midnight of the race day.
struct ReplaySunTimes {
    double Sunrise = 0;
    double Sunset = 0;
    double StartTimeOfDay = 0;
};

// The geometry half of the map set-up step: race extent over the timeline, centre, CosCenterLat,
// spans and scales for a chart of chartWidth x chartHeight px, and the sun times. Beeps through
// the window link at the end.
ReplaySunTimes ComputeChartGeometry(RaceModel& model, int chartWidth, int chartHeight);

// Sunrise, sunset and the gun's time of day of the race: at the race centre (ComputeRaceExtent
// first), on the day of RaceStartLocal, in the race's zone.
ReplaySunTimes CalcReplaySunTimes(const RaceModel& model);

// Extent, centre, spans and scales (the metre scales too) only. A race without any point inside the timeline
// takes all its points, then its marks and lines; a zero extent gets the minimum spans.
void ComputeRaceExtent(RaceModel& model, int chartWidth, int chartHeight);

} // namespace qarvel
