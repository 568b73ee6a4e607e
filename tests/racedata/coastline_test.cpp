// Coastline tiles, the overview coastline, the datum shift, clipping and the light lists.
#include "platform/core/conversion_error.h"
#include "platform/core/regional.h"
#include "racedata/coastline_file.h"
#include "racedata/light_list.h"
#include "racedata/race_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qarvel {
namespace {

// A program folder of its own with a coastline/ folder.
class CoastFolder : public testing::Test {
protected:
    // Each test gets a freshly made folder, so files written by one test cannot be seen by
    // another. A failed ASSERT here stops the test body from running, so no test works in a folder
    // that was not made.
    void SetUp() override
    {
        std::string tmpl = testing::TempDir() + "qarvel-coast-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs a writable buffer with its own
        // terminating null, which a range copied from the string does not bring along.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        ASSERT_NE(mkdtemp(buf.data()), nullptr);
        dir_ = buf.data();
        std::filesystem::create_directory(dir_ + "/coastline");
        model_.paths.AppDir = dir_ + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes or replaces one file under coastline/. Binary mode keeps the CR LF ends as given, and
    // opening truncates, so a test can call this again with the same name and load the new
    // content. The stream closes on return, so the lines are on disk before the loader runs.
    void Write(const std::string& name, const std::vector<std::string>& lines)
    {
        std::ofstream out(dir_ + "/coastline/" + name, std::ios::binary);
        for (const auto& l : lines) {
            out << l << "\r\n";
        }
    }

    // A race of the given extent around a centre, minutes.
    void RaceAround(double lat, double lon, double dLat, double dLon)
    {
        // Sets the extent and the centre and leaves the spans and scales at their defaults. The
        // extent decides which files are loaded: 2 by 2 minutes leads to mesh tiles, 45 minutes of
        // latitude to the overview.
        TChartGeometry& g = model_.geometry;
        g.RaceMaxLat = lat + dLat / 2;
        g.RaceMinLat = lat - dLat / 2;
        g.RaceMaxLon = lon + dLon / 2;
        g.RaceMinLon = lon - dLon / 2;
        g.RaceCenterLat = lat;
        g.RaceCenterLon = lon;
    }

    std::string dir_;
    // Kept through the whole test, so a second LoadCoastline also shows that the counts of the
    // first load are started afresh.
    RaceModel model_;
};

// A data line of seven (x, y) pairs, five columns each.
std::string DataLine(const std::vector<std::pair<int, int>>& pts)
{
    // The line has 7 * 10 = 70 characters, and pairs not given become 0,0. Numbers must fit in
    // five characters, because a longer one would push the later columns out of place.
    std::string s;
    char buf[16];
    for (int k = 0; k < 7; ++k) {
        auto [x, y] = k < static_cast<int>(pts.size()) ? pts[k] : std::pair<int, int>{0, 0};
        std::snprintf(buf, sizeof buf, "%5d%5d", x, y);
        s += buf;
    }
    return s;
}

// A polyline header with the count in columns 50..55.
std::string Header(const std::string& count)
{
    // One letter and 48 blanks fill columns 1 to 49, so the count begins in column 50. A short
    // count such as "2" gives a line that ends before column 55, which the reader also accepts.
    return "L" + std::string(48, ' ') + count;
}

TEST(CoastlineWindow, SmallRaceGetsTheMinimumArea)
{
    // The race is 2 minutes each way, which would give less than the minimum, so s is held at 3.
    // The window is then 3 minutes high around 2070, from 2068.5 to 2071.5, and 3 * 1.25 = 3.75
    // minutes wide.
    TChartGeometry g;
    g.RaceMaxLat = 2071;
    g.RaceMinLat = 2069;
    g.RaceMaxLon = 8209;
    g.RaceMinLon = 8207;
    g.RaceCenterLat = 2070;
    g.RaceCenterLon = 8208;
    CoastWindow w = CoastlineWindow(g);
    EXPECT_DOUBLE_EQ(w.s, 3.0);
    EXPECT_DOUBLE_EQ(w.north - w.south, 3.0);
    EXPECT_DOUBLE_EQ(w.east - w.west, 3.75);
    EXPECT_DOUBLE_EQ(w.south, 2068.5);
}

TEST(CoastTiles, MeshIndexRounding)
{
    // These are the results of taking half from the quotient and rounding halves to the even
    // number: 2040 / 40 = 51 becomes 50.5 and goes to 50, while 2080 / 40 = 52 becomes 51.5 and
    // goes to 52. A plain floor would fail the first case.
    struct Case {
        double value;
        int index;
    };
    // Floor, except an exact odd multiple, which gives one less.
    const Case cases[] = {{2040.0, 50}, {2080.0, 52}, {2050.0, 51}, {2079.9, 51}, {2000.0, 50}, {2001, 50}};
    for (const Case& c : cases) {
        EXPECT_EQ(MeshIndex(c.value, 40.0), c.index) << c.value;
    }
    EXPECT_EQ(MeshIndex(136.5 * 60, 60.0), 136);
    EXPECT_EQ(MeshIndex(137 * 60, 60.0), 136); // 137 is odd
    EXPECT_EQ(MeshIndex(136 * 60, 60.0), 136);
}

TEST(CoastTiles, NamesRowByRowFromTheSouthWest)
{
    // The rows are 2050 / 40 = 51.25, so 51, to 2090 / 40 = 52.25, so 52; the columns are 136 to
    // 137. A name is the row followed by the column less 100, and the longitude runs fastest. The
    // order matters, since the tiles are compared as a list.
    CoastWindow w;
    w.south = 2050;
    w.north = 2090;
    w.west = 136.5 * 60;
    w.east = 137.5 * 60;
    std::vector<std::string> t = ChooseCoastTiles(w);
    EXPECT_EQ(t, (std::vector<std::string>{"5136", "5137", "5236", "5237"}));

    w.north = 2060;
    w.east = 136.9 * 60;
    EXPECT_EQ(ChooseCoastTiles(w), (std::vector<std::string>{"5136"}));
}

TEST(CoastTiles, NeverMoreThanTheTableHolds)
{
    // The columns alone number seven: 8100 / 60 is exactly 135, which is odd and gives 134, and
    // 8400 / 60 gives 140. With the rows of 400 minutes of latitude the window asks for far more
    // tiles than the limit, and the list must stop at it.
    CoastWindow w;
    w.south = 0;
    w.north = 400; // ten rows
    w.west = 8100;
    w.east = 8400;
    EXPECT_EQ(static_cast<int>(ChooseCoastTiles(w).size()), MaxCoastTiles);
}

// A window far outside the earth (a track of nonsense positions) gives indices at the ends of the
// integer range; the names are made and the rows and columns counted without overflow.
TEST(CoastTiles, WindowAtTheEndsOfTheIntegerRange)
{
    // An index beyond the int range is held at its end, so 1e12 / 40 gives row 2147483647. Taking
    // 100 from the lowest column gives -2147483748, which no longer fits in 32 bits and needs a
    // wider type. Both edges of such a window give the same index, so a loop must end after one
    // step without counting past the largest int.
    const struct {
        double lat;
        double lon;
        const char* name;
    } cases[] = {{1e12, 136.5 * 60, "214748364736"},
                 {2070, 1e12, "512147483547"},
                 {2070, -1e12, "51-2147483748"},
                 {-1e12, -1e12, "-2147483648-2147483748"}};
    for (const auto& c : cases) {
        CoastWindow w;
        w.south = c.lat;
        w.north = c.lat + 1;
        w.west = c.lon;
        w.east = c.lon + 1;
        EXPECT_EQ(ChooseCoastTiles(w), (std::vector<std::string>{c.name})) << c.lat << " " << c.lon;
    }
}

// The Japanese surveying approximation of the Tokyo -> WGS 84 shift, in degrees.
void SurveyShift(double latDeg, double lonDeg, double& dLatDeg, double& dLonDeg)
{
    // The result is to be added to a Tokyo position. For Toba, 34.48 and 136.84 degrees, the
    // latitude shift is -0.003688 + 0.002390 + 0.004602 = 0.003304 degrees, or about 11.9 seconds
    // of arc; the longitude shift comes to about -10.5 seconds.
    dLatDeg = -0.00010695 * latDeg + 0.000017464 * lonDeg + 0.0046017;
    dLonDeg = -0.000046038 * latDeg - 0.000083043 * lonDeg + 0.010040;
}

TEST(TokyoToWgs84, AgreesWithTheSurveyingApproximation)
{
    struct Case {
        const char* place;
        double lat, lon;
    };
    // The places differ in latitude and longitude, so a swapped argument or a wrong sign in the
    // conversion would exceed the tolerance.
    const Case cases[] = {{"Toba", 34.48, 136.84}, {"Tokyo Bay", 35.5, 139.8}, {"Osaka Bay", 34.55, 135.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        TCoastline coast;
        coast.DatumInLat = c.lat * 60;
        coast.DatumInLon = c.lon * 60;
        TokyoToWgs84(coast);
        double refLat = 0;
        double refLon = 0;
        SurveyShift(c.lat, c.lon, refLat, refLon);
        // Minutes to seconds of arc; within three seconds.
        EXPECT_NEAR(coast.DatumShiftLat * 60, refLat * 3600, 3.0);
        // The model's shift is in minutes and the reference in degrees, hence the factors 60 and
        // 3600.
        EXPECT_NEAR(coast.DatumShiftLon * 60, refLon * 3600, 3.0);
    }
    // Near Toba: about +12" of latitude and -10" of longitude.
    TCoastline toba;
    toba.DatumInLat = 34.48 * 60;
    toba.DatumInLon = 136.84 * 60;
    TokyoToWgs84(toba);
    EXPECT_NEAR(toba.DatumShiftLat * 60, 12, 1.5);
    EXPECT_NEAR(toba.DatumShiftLon * 60, -10, 1.5);
}

TEST_F(CoastFolder, TileReaderShiftsMarksPolylinesAndSkipsMeshesOutside)
{
    // A mesh is 5 minutes high and 7.5 wide, each side cut into 10000 units. The pair 1000, 2000
    // is x before y: longitude 8205 + 1000 * 7.5 / 10000 = 8205.75 and latitude 2070 + 2000 * 5 /
    // 10000 = 2071.
    RaceAround(2070, 8208, 2, 2); // window 2068.5..2071.5, 8206.125..8209.875
    // Mesh 513666: south-west corner 2070, 8205.
    Write("5136.cst",
          {"M 513666", Header("     3"), DataLine({{1000, 2000}, {2000, 2000}, {3000, 2500}, {9999, 9999}}),
           Header("   abc"), // not an integer: one point
           DataLine({{4000, 1000}, {5000, 1000}}),
           "M 513066", // corner 2070, 8160: outside the window, its lines are not read
           Header("     7"), "garbage that is not a data line"});
    LoadCoastline(model_);
    const TCoastline& c = model_.coast;
    ASSERT_EQ(c.CoastTileCount, 1);
    EXPECT_EQ(c.CoastTile[1], "5136");
    EXPECT_NE(c.DatumShiftLat, 0.0);
    // Three points come from the first header and one from the second. The fourth pair 9999, 9999
    // lies beyond the count of 3 and is dropped. The point at 8205.75 stays although the window
    // begins at 8206.125, since so few points are not clipped.
    ASSERT_EQ(c.CoastPointCount, 4);
    double sLat = c.DatumShiftLat;
    double sLon = c.DatumShiftLon;
    EXPECT_NEAR(c.CoastLat[1], 2071.0 + sLat + PenUpOffset, 1e-9);
    EXPECT_NEAR(c.CoastLon[1], 8205.75 + sLon, 1e-9);
    EXPECT_NEAR(c.CoastLat[2], 2071.0 + sLat, 1e-9);
    EXPECT_NEAR(c.CoastLon[3], 8207.25 + sLon, 1e-9);
    EXPECT_NEAR(c.CoastLat[3], 2071.25 + sLat, 1e-9);
    EXPECT_NEAR(c.CoastLat[4], 2070.5 + sLat + PenUpOffset, 1e-9);
    EXPECT_NEAR(c.CoastLon[4], 8208.0 + sLon, 1e-9);
}

TEST_F(CoastFolder, ShortDataLineEndsTheLoadNamingFileAndLine)
{
    // Cutting at 64 characters leaves six whole pairs and four characters of the seventh. The
    // header asks for two points, yet the load fails, so the whole line is converted and not just
    // the pairs that the count covers.
    RaceAround(2070, 8208, 2, 2);
    std::string shortLine = DataLine({{1000, 2000}, {2000, 2000}}).substr(0, 64);
    Write("5136.cst",
          {"M 513666", Header("2"), DataLine({{1000, 2000}, {2000, 2000}}), Header("2"), shortLine});
    try {
        LoadCoastline(model_);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        // The folder name differs from run to run, so the file name is searched for within the
        // path.
        EXPECT_NE(e.File().find("5136.cst"), std::string::npos);
        EXPECT_EQ(e.Line(), 5);
    }
    // The points read so far are counted: two lines' first two pairs, the bad pair being the seventh.
    EXPECT_EQ(model_.coast.CoastPointCount, 4);
}

TEST_F(CoastFolder, BadNumberAndBadMeshCode)
{
    RaceAround(2070, 8208, 2, 2);
    std::string bad = DataLine({{1000, 2000}});
    // Replaces the end of the second pair's x with "x1". The length stays at 70, so it is the
    // number that fails here and not a short line.
    bad.replace(13, 2, "x1");
    Write("5136.cst", {"M 513666", Header("7"), bad});
    try {
        LoadCoastline(model_);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Line(), 3);
    }
    // A letter among the digits of the mesh code must be reported on the mesh line itself, before
    // a position is worked out from it.
    Write("5136.cst", {"M 51A666"});
    try {
        LoadCoastline(model_);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Line(), 1);
    }
    Write("5136.cst", {"M 513"}); // shorter than the mesh code's columns
    EXPECT_THROW(LoadCoastline(model_), ConversionError);
}

TEST_F(CoastFolder, MissingFilesAreSkippedSilently)
{
    RaceAround(2070, 8208, 2, 2);
    // A stale count from an earlier race must be cleared even when no light list is found;
    // otherwise its lights would stay on the new chart.
    model_.lights.LightCount = 5;
    EXPECT_NO_THROW(LoadCoastline(model_));
    EXPECT_EQ(model_.coast.CoastPointCount, 0);
    EXPECT_EQ(model_.lights.LightCount, 0);
    RaceAround(2070, 8208, 45, 2);
    EXPECT_NO_THROW(LoadCoastline(model_));
    // The overview is entered as the tile in use even though its file is absent.
    EXPECT_EQ(model_.coast.CoastTile[1], "TOBA");
    EXPECT_EQ(model_.coast.CoastPointCount, 0);
}

TEST_F(CoastFolder, WideRaceReadsTheOverviewWithoutShiftOrClipping)
{
    // s is 45 * 1.2 = 54, large enough for the overview to replace the mesh tiles. A line that
    // begins with R starts a new polyline; a line with two numbers continues the current one.
    // Latitude comes before longitude, the reverse of the tile files.
    RaceAround(2070, 8208, 45, 10); // s = 54
    Write("toba.cst", {"R,2100.5,8150.25", "2101,8151", "2102,8300", "R,1900,8000", "1901,8001"});
    Write("toba.lh", {"Daiozaki,3416.500,13652.000,4,1,W,17"});
    Write("5136.cst", {"M 513666", Header("1"), DataLine({{1, 1}})}); // not read
    LoadCoastline(model_);
    const TCoastline& c = model_.coast;
    EXPECT_EQ(c.CoastTileCount, 1);
    EXPECT_EQ(c.CoastTile[1], "TOBA");
    // The overview positions are taken as they stand, so the shift must be zero and not a value
    // left from a tile load.
    EXPECT_EQ(c.DatumShiftLat, 0.0);
    ASSERT_EQ(c.CoastPointCount, 5);
    EXPECT_DOUBLE_EQ(c.CoastLat[1], 2100.5 + PenUpOffset);
    EXPECT_DOUBLE_EQ(c.CoastLon[1], 8150.25);
    EXPECT_DOUBLE_EQ(c.CoastLat[3], 2102); // far outside the race, kept: no clipping
    EXPECT_DOUBLE_EQ(c.CoastLat[4], 1900 + PenUpOffset);
    ASSERT_EQ(model_.lights.LightCount, 1);
    EXPECT_EQ(model_.lights.LightName[1], "Daiozaki");

    Write("toba.cst", {"2101,8151", "", "2102,8152"}); // a blank line is no point
    try {
        LoadCoastline(model_);
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_NE(e.File().find("toba.cst"), std::string::npos);
    }
    // The count is 1 and not 6: the reload began from zero, and the point before the faulty line
    // is kept.
    EXPECT_EQ(model_.coast.CoastPointCount, 1);
    Write("toba.cst", {"R,2101"}); // a new polyline without its longitude
    EXPECT_THROW(LoadCoastline(model_), ConversionError);
}

// Points of one polyline along a parallel, every 0.5' of longitude, from lon0.
TCoastline Polyline(double lat, double lon0, int n)
{
    // The tables are used from index 1, so they hold n + 1 entries. The first point carries the
    // mark that starts a polyline.
    TCoastline c;
    c.CoastLat.assign(static_cast<std::size_t>(n) + 1, 0.0);
    c.CoastLon.assign(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        c.CoastLat[i] = lat + (i == 1 ? PenUpOffset : 0);
        c.CoastLon[i] = lon0 + 0.5 * (i - 1);
    }
    c.CoastPointCount = n;
    return c;
}

TEST(ClipCoastline, PolylineLeavingAndComingBackIsSplit)
{
    CoastWindow w;
    w.south = 2068.5;
    w.north = 2071.5;
    w.west = 8206;
    w.east = 8210;
    // Points 7, 11 and 12 go, which leaves nine. The point after the gap, at 8208.5, must take
    // over a start mark, or the chart would join 8207.5 to 8208.5 by a line that is not coast.
    TCoastline c = Polyline(2070, 8205, 12); // 8205 .. 8210.5
    c.CoastLat[7] = 2080;                    // point 7 (lon 8208) leaves to the north
    ClipCoastline(c, w);
    // 8210 and 8210.5 are at or beyond the east edge; 8205..8205.5 lie inside the widened west edge.
    ASSERT_EQ(c.CoastPointCount, 9);
    std::vector<bool> starts;
    for (int i = 1; i <= c.CoastPointCount; ++i) {
        // The mark is part of the latitude itself: a marked point lies above the threshold. Code
        // that needs the real latitude must take the offset off first, as the check below does.
        starts.push_back(c.CoastLat[i] > PenUpThreshold);
    }
    EXPECT_EQ(starts, (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
    EXPECT_DOUBLE_EQ(c.CoastLat[7] - PenUpOffset, 2070);
    EXPECT_DOUBLE_EQ(c.CoastLon[7], 8208.5);
}

TEST(ClipCoastline, FirstPointOutsidePassesItsMarkOn)
{
    CoastWindow w;
    w.south = 2068.5;
    w.north = 2071.5;
    w.west = 8206;
    w.east = 8220;
    // Four points, 8197 to 8198.5, are dropped and eight stay. The first point held the only mark,
    // so it must move to 8199, and to that point alone.
    TCoastline c = Polyline(2070, 8197, 12); // 8197 .. 8198.5 lie at or beyond the widened west edge
    ClipCoastline(c, w);
    ASSERT_EQ(c.CoastPointCount, 8);
    EXPECT_GT(c.CoastLat[1], PenUpThreshold);
    EXPECT_DOUBLE_EQ(c.CoastLon[1], 8199);
    EXPECT_LT(c.CoastLat[2], PenUpThreshold);
}

TEST(ClipCoastline, TenPointsOrFewerAreLeftAlone)
{
    CoastWindow w;
    w.south = 0;
    w.north = 1;
    w.west = 0;
    w.east = 1; // every point outside
    // Ten points stay although none is inside the window, and eleven under the same window all go.
    // The pair of cases fixes the limit at exactly ten, and the second shows that an empty result
    // is allowed.
    TCoastline c = Polyline(2070, 8205, 10);
    ClipCoastline(c, w);
    EXPECT_EQ(c.CoastPointCount, 10);
    TCoastline d = Polyline(2070, 8205, 11);
    ClipCoastline(d, w);
    EXPECT_EQ(d.CoastPointCount, 0);
}

TEST(LightList, PositionFromItsFields)
{
    // The second argument is the number of degree digits, 2 for latitude and 3 for longitude; the
    // rest is minutes. "13650.000" gives 136 * 60 + 50 = 8210. A field with nothing after its
    // degrees is an error and not zero minutes.
    EXPECT_DOUBLE_EQ(LightPositionFromField("3425.123", 2), 34 * 60 + 25.123);
    EXPECT_DOUBLE_EQ(LightPositionFromField("13650.000", 3), 8210.0);
    EXPECT_THROW(LightPositionFromField("34", 2), ConversionError);
    EXPECT_THROW(LightPositionFromField("3x25.1", 2), ConversionError);
}

TEST_F(CoastFolder, LightListsOfTheTilesAreRead)
{
    // No tile file is written here, so the light list is read even when its coastline is missing.
    // The first light, at 2065.123, lies south of the window's edge at 2068.5 and is kept, so
    // lights are not clipped.
    RaceAround(2070, 8208, 2, 2);
    Write("5136.lh", {"Toba Port,3425.123,13650.000,4,1,G,5.5", "Sugashima,3429.000,13652.500,12,2,WR,9"});
    LoadCoastline(model_);
    const TLightTable& l = model_.lights;
    ASSERT_EQ(l.LightCount, 2);
    EXPECT_EQ(l.LightName[1], "Toba Port");
    EXPECT_DOUBLE_EQ(l.LightLat[1], 2065.123); // no datum shift for lights
    EXPECT_DOUBLE_EQ(l.LightLon[1], 8210.0);
    EXPECT_EQ(l.LightPeriod[1], 4);
    EXPECT_EQ(l.LightOnTicks[1], 1);
    EXPECT_EQ(l.LightCode[1], "G");
    EXPECT_DOUBLE_EQ(l.LightRange[1], 5.5);
    EXPECT_EQ(l.LightCode[2], "WR");
    EXPECT_EQ(l.LightPeriod[2], 12);
    // Two lights used from index 1 need three entries in the state and colour tables as well,
    // though the list has no fields for them.
    ASSERT_GE(l.LightState.size(), 3u);
    ASSERT_GE(l.LightColor.size(), 3u);
}

// Files written on the race office's machines: a UTF-8 byte-order mark before the first line (an
// editor's), and CP932 light names read under a Western locale.
TEST_F(CoastFolder, ByteOrderMarkAndCp932UnderAWesternLocale)
{
    // The Western format stays in force until the end of the test, so both loads run under it. The
    // names must come out as UTF-8 whether the file is CP932 or UTF-8.
    ScopedRegionalFormat western(RegionalFormat::UnitedStates());
    const std::string bom = "\xEF\xBB\xBF";
    const std::string tobaCp932 = "\x92\xB9\x89\x48"; // "鳥羽"
    const std::string tobaUtf8 = "\xE9\xB3\xA5\xE7\xBE\xBD";

    RaceAround(2070, 8208, 2, 2);
    // If the byte-order mark were left in place, the line would not begin with M, the mesh would
    // not be recognised and its points would be lost.
    Write("5136.cst", {bom + "M 513666", Header("     2"), DataLine({{1000, 2000}, {2000, 2000}})});
    Write("5136.lh", {tobaCp932 + "\x8D\x60,3425.123,13650.000,4,1,G,5.5"}); // "鳥羽港"
    LoadCoastline(model_);
    EXPECT_EQ(model_.coast.CoastPointCount, 2);
    ASSERT_EQ(model_.lights.LightCount, 1);
    EXPECT_EQ(model_.lights.LightName[1], tobaUtf8 + "\xE6\xB8\xAF");

    RaceAround(2070, 8208, 45, 10); // the overview
    Write("toba.cst", {bom + "R,2100.5,8150.25", "2101,8151"});
    // Here the mark stands before a name, where no error would arise; it would silently become
    // part of the light's name.
    Write("toba.lh", {bom + tobaUtf8 + ",3416.500,13652.000,4,1,W,17"});
    LoadCoastline(model_);
    ASSERT_EQ(model_.coast.CoastPointCount, 2);
    EXPECT_DOUBLE_EQ(model_.coast.CoastLat[1], 2100.5 + PenUpOffset);
    ASSERT_EQ(model_.lights.LightCount, 1);
    EXPECT_EQ(model_.lights.LightName[1], tobaUtf8);
}

TEST_F(CoastFolder, BadOrShortLightLines)
{
    RaceAround(2070, 8208, 2, 2);
    struct Case {
        const char* line;
        const char* field;
    };
    // The first case lacks the last field, the second has a word for a number, the third has
    // degrees without minutes, and the last stops after the name, so latitude is the first field
    // reported.
    const Case cases[] = {{"A,3425.1,13650.0,4,1,G", "range"},
                          {"A,3425.1,13650.0,four,1,G,5", "period"},
                          {"A,34,13650.0,4,1,G,5", "latitude"},
                          {"A", "latitude"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Write("5136.lh", {"Ok,3425.1,13650.0,4,1,G,5", c.line});
        try {
            LoadCoastline(model_);
            FAIL() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.Line(), 2);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(e.File().find("5136.lh"), std::string::npos);
        }
        // The good first line remains counted after the failure. It is 1 in each round because the
        // load starts the count again.
        EXPECT_EQ(model_.lights.LightCount, 1);
    }
}

} // namespace
} // namespace qarvel
