#pragma once
// Coastline of the sailing area: the tiles of a square-mesh coastline database that cover the
// race, shifted from the Tokyo datum to WGS 84 and clipped to the area, or one overview coastline
// for a wide race; and the light lists that go with them.
//
// Tile file coastline/<tile>.cst, fixed columns (column 1 is the first character of the line):
//   "M" in column 1: second-level mesh record, mesh code AABBCD in columns 3..8;
//   "L" in column 1: polyline header, point count in columns 50..55 (1 when no integer);
//   any other line: 7 points, point p = 0..6 with x in columns 10p+1..10p+5 and y in 10p+6..10p+10,
//   ten-thousandths of the 5' x 7.5' cell. Lines of a mesh outside the window are not converted.
// Overview coastline/toba.cst: "lat,lon" (a point) or "R,lat,lon" (first point of a polyline),
// minutes.

#include "racedata/chart_geometry.h"
#include "racedata/coastline.h"

#include <string>
#include <vector>

namespace qarvel {

struct RaceModel;

// Overview name, and the race size (minutes) above which it is used instead of the tiles.
inline constexpr const char* OverviewTile = "TOBA";
constexpr double OverviewAreaSize = 50.0;
// A coastline cell: 5 minutes of latitude by 7.5 minutes of longitude.
constexpr double MeshCellLat = 5.0;
constexpr double MeshCellLon = 7.5;
// A first-level mesh row is 40 minutes high; a tile is one row by one degree of longitude.
constexpr double MeshRowLat = 40.0;
constexpr double MeshColumnLon = 60.0;

// The area the coastline is read for, minutes.
struct CoastWindow {
    double s = 0; // size: the larger of the latitude extent and 0.8 x the longitude extent, x 1.2, at least 3
    double north = 0;
    double south = 0;
    double east = 0;
    double west = 0;
};
CoastWindow CoastlineWindow(const TChartGeometry& geometry);

// First-level index of a value: (value / cell - 0.5) rounded halves to even, which is the floor
// except at an exact odd integer, where it is one less.
int MeshIndex(double value, double cell);

// Tile names for a window, row by row from the south-west: latitude index then (degree - 100).
// At most MaxCoastTiles names.
std::vector<std::string> ChooseCoastTiles(const CoastWindow& window);

// Chooses the tiles, fills model.coast and reads the tiles' light lists into model.lights. The race
// extent and centre come from model.geometry. Throws ConversionError (file, line) on a bad line.
void LoadCoastline(RaceModel& model);

// Reads coastline/toba.cst and coastline/toba.lh.
void LoadOverviewCoastline(RaceModel& model);

// Three-parameter shift from the Tokyo datum (Bessel) to WGS 84 at coast.DatumInLat/DatumInLon:
// sets DatumShiftLat and DatumShiftLon.
void TokyoToWgs84(TCoastline& coast);

// Drops the points outside the window widened by one cell to the south and west; a point back
// inside after a dropped one starts a new polyline. Only when there are more than 10 points.
void ClipCoastline(TCoastline& coast, const CoastWindow& window);

} // namespace qarvel
