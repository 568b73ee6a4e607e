// Coastline tiles of a square-mesh coastline database, and the overview coastline.
#include "racedata/coastline_file.h"

#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "racedata/light_list.h"
#include "racedata/race_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace qarvel {

namespace {

// Fills model.coast with the coastline around the race and has the matching light lists read.
// LoadCoastline sizes a window from the race extent in model.geometry, which must be computed
// first; a large window takes the single overview file, a smaller one the mesh tiles that cover
// it. Tile points are shifted from the Tokyo datum as they are read and clipped to the window once
// all tiles are in. Points count from 1, and a polyline's start is marked by PenUpOffset on its
// latitude, so code that reads a latitude has to allow for it. CoastFilePath is shared with
// LoadLightList and must name the light file before each call.
constexpr double Pi = 3.14159265358979323846;
constexpr double MinAreaSize = 3.0; // minutes
constexpr double AreaMargin = 1.2;
constexpr double LonAreaFactor = 0.8; // the window is 1 / 0.8 as wide in minutes as it is high
constexpr int InitialCoastCapacity = 50;
constexpr int CoastGrowMargin = 10;
constexpr int CoastGrowStep = 20;
constexpr int PointsPerDataLine = 7;
constexpr std::size_t CoordWidth = 5;
constexpr std::size_t PointWidth = 10;
constexpr double MeshUnits = 10000.0;     // x and y are ten-thousandths of the cell
constexpr std::size_t MeshCodeColumn = 2; // columns 3..8, 0-based
constexpr std::size_t MeshCodeWidth = 6;
constexpr std::size_t PolylineCountColumn = 49; // columns 50..55, 0-based
constexpr std::size_t PolylineCountWidth = 6;
constexpr double MeshLonOrigin = 6000.0; // 100 degrees east, minutes
// A coastline of this many points or fewer is left unclipped.
constexpr int ClipMinPoints = 10;

const std::string CoastlineFolder = "coastline/";

std::string CoastFolder(const RaceModel& model)
{
    return model.paths.AppDir + CoastlineFolder;
}

// The size of the lists is room, not content: CoastPointCount tells how many points are valid, and
// index 0 stays unused.
void StartCoastPoints(TCoastline& c)
{
    c.CoastLat.assign(InitialCoastCapacity, 0.0);
    c.CoastLon.assign(InitialCoastCapacity, 0.0);
}

// Appends point n (1-based), growing both lists to n + 20 when fewer than ten places remain.
void AppendCoastPoint(TCoastline& c, int n, double lat, double lon)
{
    // With 50 places, point 41 is the first to exceed 40 and grows the lists to 61. Callers pass n
    // rising by one, so the margin is met long before n could reach the end.
    if (n > static_cast<int>(c.CoastLat.size()) - CoastGrowMargin) {
        c.CoastLat.resize(static_cast<std::size_t>(n) + CoastGrowStep);
        c.CoastLon.resize(static_cast<std::size_t>(n) + CoastGrowStep);
    }
    c.CoastLat[static_cast<std::size_t>(n)] = lat;
    c.CoastLon[static_cast<std::size_t>(n)] = lon;
}

// Columns of a fixed-column line; a line too short for them is reported, never read past.
std::string_view Columns(std::string_view line, std::size_t start, std::size_t width, const char* what)
{
    if (line.size() < start + width) {
        throw ConversionError(std::string(line), std::string("line long enough for the ") + what);
    }
    return line.substr(start, width);
}

// The caller makes sure that i lies inside code; MeshLine passes six columns and asks for 0 to 5.
int Digit(std::string_view code, std::size_t i)
{
    char ch = code[i];
    if (ch < '0' || ch > '9') {
        throw ConversionError(std::string(code), "mesh code of six digits");
    }
    return ch - '0';
}

// State of the tile reader that carries over from line to line and from tile to tile.
struct TileReader {
    // Both are references, so the window and the coastline must outlive the reader.
    const CoastWindow& w;
    TCoastline& c;
    // Runs on from tile to tile, so a second tile is stored behind the first instead of over it.
    int n = 0;     // points stored
    int p = 0;     // point index within the polyline
    int count = 0; // the polyline's point count
    // False until the first mesh line, so data lines ahead of it are skipped.
    bool meshInUse = false;
    double cornerLat = 0;
    double cornerLon = 0;

    void MeshLine(std::string_view line)
    {
        std::string_view code = Columns(line, MeshCodeColumn, MeshCodeWidth, "mesh code");
        int aa = Digit(code, 0) * 10 + Digit(code, 1);
        int bb = Digit(code, 2) * 10 + Digit(code, 3);
        int cc = Digit(code, 4);
        int dd = Digit(code, 5);
        p = 0;
        // The code's first two pairs pick the large tile and its last two digits the cell in it.
        // 533945 gives 53 rows plus 4 cells north, and 39 columns plus 5 cells east of the 100
        // degree origin. This is the cell's south-west corner, still without the datum shift.
        cornerLat = aa * MeshRowLat + cc * MeshCellLat;
        cornerLon = bb * MeshColumnLon + MeshLonOrigin + dd * MeshCellLon;
        // The cell touches the window.
        meshInUse = w.south - MeshCellLat < cornerLat && cornerLat < w.north &&
                    w.west - MeshCellLon < cornerLon && cornerLon < w.east;
    }

    void PolylineLine(std::string_view line)
    {
        // Restarts the index, so the next point stored is the first of a polyline and gets the
        // pen-up mark.
        p = 0;
        int value = 0;
        std::string_view text =
            line.size() > PolylineCountColumn ? line.substr(PolylineCountColumn, PolylineCountWidth) : "";
        // A line that ends before the count column, or text that does not convert, counts as one
        // point.
        count = TryTextToInt(text, value) ? value : 1;
    }

    void DataLine(std::string_view line)
    {
        // Lines of an unused cell are not parsed at all, so bad numbers in them go unreported.
        if (!meshInUse) {
            return;
        }
        for (int k = 0; k < PointsPerDataLine; ++k) {
            std::size_t at = static_cast<std::size_t>(k) * PointWidth;
            double x = TextToFloat(Columns(line, at, CoordWidth, "seven points"));
            double y = TextToFloat(Columns(line, at + CoordWidth, CoordWidth, "seven points"));
            p += 1;
            // The last line of a polyline may have places left over. A count of 9 takes seven
            // points from the first line and two from the second; the other five are converted,
            // and so must be readable, but are not stored.
            if (p <= count) {
                // x and y are fractions of the cell, x eastwards and y northwards: a y of 5000
                // lies half a cell above the corner. The datum shift must already be set when this
                // runs.
                double lat = y * MeshCellLat / MeshUnits + cornerLat + c.DatumShiftLat;
                double lon = x * MeshCellLon / MeshUnits + cornerLon + c.DatumShiftLon;
                if (p == 1) {
                    lat += PenUpOffset;
                }
                n += 1;
                AppendCoastPoint(c, n, lat, lon);
            }
        }
    }

    void ReadTile(const std::string& path)
    {
        TextFileContent file = ReadTextFile(path);
        try {
            for (std::size_t i = 0; i < file.lines.size(); ++i) {
                const std::string& line = file.lines[i];
                ReadAt(path, static_cast<long>(i + 1), {}, [&] {
                    if (!line.empty() && line[0] == 'M') {
                        MeshLine(line);
                    } else if (!line.empty() && line[0] == 'L') {
                        PolylineLine(line);
                    } else {
                        // Everything that is neither M nor L counts as data, an empty line too,
                        // which inside a used cell is reported as too short.
                        DataLine(line);
                    }
                });
            }
        } catch (...) {
            c.CoastPointCount = n; // the points read so far are kept
            throw;
        }
        c.CoastPointCount = n;
    }
};

} // namespace

CoastWindow CoastlineWindow(const TChartGeometry& g)
{
    CoastWindow w;
    // The height is the larger of the latitude span and 0.8 of the longitude span, plus the
    // margin. An extent of 10 by 20 minutes gives 16 x 1.2 = 19.2 high and 19.2 / 0.8 = 24 wide,
    // so both spans fit.
    w.s = std::max(std::fabs(g.RaceMaxLat - g.RaceMinLat),
                   LonAreaFactor * std::fabs(g.RaceMaxLon - g.RaceMinLon)) *
          AreaMargin;
    if (w.s < MinAreaSize) {
        w.s = MinAreaSize;
    }
    w.north = g.RaceCenterLat + w.s / 2;
    w.south = g.RaceCenterLat - w.s / 2;
    w.east = g.RaceCenterLon + w.s / LonAreaFactor / 2;
    w.west = g.RaceCenterLon - w.s / LonAreaFactor / 2;
    return w;
}

int MeshIndex(double value, double cell)
{
    // Taking off a half before rounding gives the cell that holds the value: 52.3 and 52.7 cells
    // both give 52. An exact multiple lands on a half and follows RoundToInt's rule for halves.
    return RoundToInt(value / cell - 0.5);
}

std::vector<std::string> ChooseCoastTiles(const CoastWindow& w)
{
    std::vector<std::string> names;
    // Counted in 64 bits: an index may lie at the end of the int range for a window of nonsense
    // positions, and the step past it, or the degree less 100, must not overflow.
    const int64_t latFrom = MeshIndex(w.south, MeshRowLat);
    const int64_t latTo = MeshIndex(w.north, MeshRowLat);
    const int64_t lonFrom = MeshIndex(w.west, MeshColumnLon);
    const int64_t lonTo = MeshIndex(w.east, MeshColumnLon);
    for (int64_t la = latFrom; la <= latTo; ++la) {
        for (int64_t lo = lonFrom; lo <= lonTo; ++lo) {
            if (static_cast<int>(names.size()) == MaxCoastTiles) {
                return names; // the area rule gives at most nine; the table holds ten
            }
            // Row 53 and degree 139 give "5339", the same four digits that open the mesh codes
            // read in MeshLine.
            names.push_back(std::to_string(la) + std::to_string(lo - 100));
        }
    }
    return names;
}

// Works out the shift at one position only, and DataLine adds the same shift to every tile point.
// The position goes to earth-centred metres on the old ellipsoid, is moved to the new centre, and
// is turned back into angles on the new one.
void TokyoToWgs84(TCoastline& c)
{
    double phi = c.DatumInLat / 60 * Pi / 180;
    double lambda = c.DatumInLon / 60 * Pi / 180;

    // Bessel 1841, the ellipsoid of the Tokyo datum.
    constexpr double a = 6377397.155;
    constexpr double f = 1 / 299.152813;
    constexpr double e2 = 2 * f - f * f;
    // Distance from the surface to the earth's axis along the vertical; it varies with latitude
    // because the ellipsoid is flattened.
    double n = a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
    double x = n * std::cos(phi) * std::cos(lambda);
    double y = n * std::cos(phi) * std::sin(lambda);
    double z = n * (1 - e2) * std::sin(phi);

    // Metres between the centres of the two ellipsoids.
    x -= 148;
    y += 508;
    z += 680;

    // WGS 84; heights are ignored (a single step).
    constexpr double f2 = 1 / 298.257222101;
    constexpr double e22 = 2 * f2 - f2 * f2;
    // atan2 keeps the quadrant: x is negative beyond 90 degrees east, where a plain arctangent
    // would give the wrong half.
    double lambda2 = std::atan2(y, x);
    double phi2 = std::atan((z / (1 - e22)) / std::hypot(x, y));

    c.DatumShiftLat = (phi2 - phi) * 180 / Pi * 60;
    c.DatumShiftLon = (lambda2 - lambda) * 180 / Pi * 60;
}

// Packs the points inside the window to the front of the same lists. The write index never passes
// the read index, so no unread point is overwritten.
void ClipCoastline(TCoastline& c, const CoastWindow& w)
{
    if (c.CoastPointCount <= ClipMinPoints) {
        return;
    }
    // The last valid index is one below the list size, because index 0 is unused.
    int n = std::min(c.CoastPointCount, static_cast<int>(std::min(c.CoastLat.size(), c.CoastLon.size())) - 1);
    bool penUp = false;
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        double stored = c.CoastLat[static_cast<std::size_t>(i)];
        double lon = c.CoastLon[static_cast<std::size_t>(i)];
        bool marked = stored > PenUpThreshold;
        // The mark comes off before the test, since a marked latitude is not a real position.
        double lat = marked ? stored - PenUpOffset : stored;
        if (marked) {
            penUp = true;
        }
        // One cell wider to the south and west, like the cell test in MeshLine, which goes by the
        // south-west corner.
        bool inside =
            w.south - MeshCellLat < lat && lat < w.north && w.west - MeshCellLon < lon && lon < w.east;
        if (!inside) {
            // The next point kept must start a new polyline. If point 3 of 5 is outside, point 4
            // gets the mark, and no line is drawn across the gap from 2 to 4.
            penUp = true;
            continue;
        }
        kept += 1;
        c.CoastLat[static_cast<std::size_t>(kept)] = penUp ? lat + PenUpOffset : lat;
        c.CoastLon[static_cast<std::size_t>(kept)] = lon;
        penUp = false;
    }
    c.CoastPointCount = kept;
}

void LoadOverviewCoastline(RaceModel& model)
{
    TCoastline& c = model.coast;
    c.CoastFilePath = ResolveDataFile(CoastFolder(model), "toba.cst");
    // Without the file the point count stays as the caller left it, and the lights are still read.
    if (FileExists(c.CoastFilePath)) {
        StartCoastPoints(c);
        TextFileContent file = ReadTextFile(c.CoastFilePath);
        int n = 0;
        try {
            for (std::size_t i = 0; i < file.lines.size(); ++i) {
                std::string_view line = file.lines[i];
                ReadAt(c.CoastFilePath, static_cast<long>(i + 1), {}, [&] {
                    // Cut at the first two commas; the fields are not trimmed.
                    std::size_t p1 = line.find(',');
                    std::string_view a = p1 == std::string_view::npos ? line : line.substr(0, p1);
                    std::string_view rest =
                        p1 == std::string_view::npos ? std::string_view() : line.substr(p1 + 1);
                    std::size_t p2 = rest.find(',');
                    std::string_view b = p2 == std::string_view::npos ? rest : rest.substr(0, p2);
                    std::string_view cc =
                        p2 == std::string_view::npos ? std::string_view() : rest.substr(p2 + 1);
                    double lat = 0;
                    double lon = 0;
                    // "R,lat,lon" starts a polyline and "lat,lon" continues it. The values are
                    // stored as read, with no datum shift and no clipping.
                    if (a == "R") {
                        lat = TextToFloat(b) + PenUpOffset;
                        lon = TextToFloat(cc);
                    } else {
                        lat = TextToFloat(a);
                        lon = TextToFloat(b);
                    }
                    // Counted only after both numbers have converted, so a line that fails adds no
                    // point and the count kept in the handler below is right.
                    n += 1;
                    AppendCoastPoint(c, n, lat, lon);
                });
            }
        } catch (...) {
            c.CoastPointCount = n;
            throw;
        }
        c.CoastPointCount = n;
    }
    model.lights.LightCount = 0;
    c.CoastFilePath = ResolveDataFile(CoastFolder(model), "toba.lh");
    LoadLightList(model);
}

void LoadCoastline(RaceModel& model)
{
    TCoastline& c = model.coast;
    CoastWindow w = CoastlineWindow(model.geometry);

    // The test uses the window's height, with margin and minimum already applied.
    if (w.s > OverviewAreaSize) {
        c.CoastTileCount = 1;
        c.CoastTile[1] = OverviewTile;
        // Cleared first, so that a missing overview file leaves an empty coastline and not the one
        // loaded before.
        c.CoastPointCount = 0;
        LoadOverviewCoastline(model);
        return;
    }

    std::vector<std::string> tiles = ChooseCoastTiles(w);
    c.CoastTileCount = static_cast<int>(tiles.size());
    for (int k = 1; k <= c.CoastTileCount; ++k) {
        // The tile table counts from 1, the vector from 0.
        c.CoastTile[static_cast<std::size_t>(k)] = tiles[static_cast<std::size_t>(k - 1)];
    }

    c.DatumInLat = model.geometry.RaceCenterLat;
    c.DatumInLon = model.geometry.RaceCenterLon;
    // Must come before any tile is read, because DataLine adds the shift while storing.
    TokyoToWgs84(c);

    StartCoastPoints(c);
    c.CoastPointCount = 0;
    // One reader serves all tiles, which keeps its point count running between them.
    TileReader reader{w, c};
    for (const std::string& tile : tiles) {
        c.CoastFilePath = ResolveDataFile(CoastFolder(model), tile + ".cst");
        // A tile without a file is passed over and the others are still read. A read error,
        // though, leaves this function, so clipping and lights are then not reached.
        if (FileExists(c.CoastFilePath)) {
            reader.ReadTile(c.CoastFilePath);
        }
    }

    ClipCoastline(c, w);

    // Cleared once ahead of the loop and not inside it, so the count is not reset between tiles.
    model.lights.LightCount = 0;
    for (const std::string& tile : tiles) {
        c.CoastFilePath = ResolveDataFile(CoastFolder(model), tile + ".lh");
        LoadLightList(model);
    }
}

} // namespace qarvel
