/*
 * Builds KML text from a small race made in memory and checks it in two ways: by searching the
 * text for exact pieces, and by handing it to xmllint and ogrinfo. The document tests take
 * SmallRace, change the few fields they are about, and pass it with Options to BuildKmlRace, or
 * with a boat frame and a time to BuildKmlScene. The model holds positions in minutes of arc and
 * the KML holds degrees, so an expected coordinate is the model's value divided by 60. Boats,
 * points, marks and lines are numbered from 1.
 */
#include "exports/kml_document.h"

#include "platform/core/regional.h"
#include "tests/c_locale.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <unistd.h>

namespace qarvel {
namespace {

namespace fs = std::filesystem;

// A small race: two boats on straight tracks, three lines, one mark.
RaceModel SmallRace()
{
    RaceModel m;
    m.header.RaceTitle = "2009 Toba.Cup";
    m.header.RaceStartLocal = 40000 + 10.0 / 24; // 10:00
    // In seconds from the start. It is no multiple of the 300 s snapshot step, so the snapshots
    // have to run on to 7500; the count of 26 in the snapshot test depends on this value.
    m.header.TimelineEnd = 7230;
    m.boats.BoatCount = 2;
    m.boats.BoatName[1] = "A&B <1>";
    m.boats.BoatName[2] = "Kaze";
    m.boats.KmlColor[1] = "ff0000ff";
    m.boats.KmlColor[2] = "ff00ff00";
    m.boats.BoatFocused[1] = 1;
    m.boats.BoatFocused[2] = 0;
    // The outer index is the boat number, so these must be sized before the loop below writes to
    // entries 1 and 2.
    m.tracks.TrackTime.resize(4);
    m.tracks.TrackLat.resize(4);
    m.tracks.TrackLon.resize(4);
    m.tracks.TrackSpeed.resize(4);
    m.tracks.TrackHeading.resize(4);
    for (int b = 1; b <= 2; ++b) {
        const int n = 50;
        m.tracks.TrackPointCount[b] = n;
        // One element more than the points, because points run from 1 to n and element 0 stays
        // unused.
        for (auto* t : {&m.tracks.TrackTime, &m.tracks.TrackLat, &m.tracks.TrackLon, &m.tracks.TrackSpeed,
                        &m.tracks.TrackHeading}) {
            (*t)[b].assign(n + 1, 0);
        }
        for (int i = 1; i <= n; ++i) {
            m.tracks.TrackTime[b][i] = -300 + (i - 1) * 160.0; // -300 .. 7540 s
            // For boat 1, point 1 this is 2070.11, or about 34.502 degrees; the 0.1 per boat keeps
            // the two tracks apart. All positions must stay inside the extent limits of the reader
            // test.
            m.tracks.TrackLat[b][i] = 2070 + i * 0.01 + b * 0.1;
            m.tracks.TrackLon[b][i] = 8214 + i * 0.01;
            m.tracks.TrackSpeed[b][i] = 6.125;
            m.tracks.TrackHeading[b][i] = 45;
        }
    }
    m.course.MarkCount = 1;
    m.course.MarkLat[1] = 2072;
    m.course.MarkLon[1] = 8215;
    m.course.LineCount = 3;
    for (int k = 1; k <= 3; ++k) {
        m.course.LineLat1[k] = 2070 + k * 0.2;
        m.course.LineLon1[k] = 8214;
        m.course.LineLat2[k] = 2070 + k * 0.2;
        m.course.LineLon2[k] = 8214.2;
    }
    return m;
}

KmlOptions Options()
{
    KmlOptions o;
    o.Language = 1;
    o.AppDir = "/opt/qarvel program/";
    for (int r = 1; r <= 15; ++r) {
        o.LinePalette[r] = "ff0000" + std::string(r < 10 ? "0" : "") + std::to_string(r * 6);
    }
    return o;
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) {
        ++n;
    }
    return n;
}

// Runs a command, returns its standard output (empty when it failed).
std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return out;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    // This is the wait status from pclose, where 0 means a normal exit with code 0. When popen
    // fails the function returns earlier and leaves *status as it was, so callers preset it to a
    // non-zero value.
    const int rc = pclose(pipe);
    if (status) {
        *status = rc;
    }
    return out;
}

std::string WriteTemp(const std::string& name, const std::string& text)
{
    // The process id keeps test processes that run at the same time from writing to each other's
    // files.
    const fs::path p = fs::temp_directory_path() / ("qarvel-kml-" + std::to_string(::getpid()) + "-" + name);
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before another program opens the path.
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
}

bool Have(const char* tool)
{
    // The shell's own lookup is silenced, and "yes" is printed only when it succeeds; echo adds
    // the line feed that the comparison includes.
    return RunCommand(std::string("command -v ") + tool + " >/dev/null 2>&1 && echo yes") == "yes\n";
}

TEST(KmlDocument, NumberAndNameForms)
{
    // Headings go to the nearest ten with halves upwards, and 360 becomes 0: 355 gives 360 and so
    // ar0, 344.9 gives 340, and 345 gives 350 where rounding to even would give 340.
    EXPECT_EQ(KmlIconName(355.0), "ar0.png");
    EXPECT_EQ(KmlIconName(344.9), "ar340.png");
    EXPECT_EQ(KmlIconName(345), "ar350.png");
    // 6.125 is exact in binary, so it is a true half and shows that halves round up; rounding to
    // even would give 6.12.
    EXPECT_EQ(KmlSpeedText(6.125), "6.13");
    EXPECT_EQ(KmlSpeedText(6.124), "6.12");
    EXPECT_EQ(KmlFolderName("2009 Spring.Cup"), "Spring");
    EXPECT_EQ(KmlFolderName("Spring Cup"), "");
    // The name is looked for in the first 100 characters after the blank, counted as characters.
    std::string kanji;
    for (int i = 0; i < 99; ++i) {
        kanji += "鳥";
    }
    // With 99 characters the dot is the 100th after the blank and is still found; one more
    // character moves it to the 101st and the name comes back empty. Each of these characters
    // takes three bytes in UTF-8, so a limit in bytes would fail here.
    EXPECT_EQ(KmlFolderName("2009 " + kanji + ".Cup"), kanji);
    EXPECT_EQ(KmlFolderName("2009 " + kanji + "羽.Cup"), "");
    // The control character and the byte that is not valid UTF-8 are dropped, since neither may
    // stand in an XML text.
    EXPECT_EQ(XmlText("R&D <1> \"x\"\x01\xff"), "R&amp;D &lt;1&gt; &quot;x&quot;");
    EXPECT_EQ(XmlText("鳥羽"), "鳥羽");
    EXPECT_EQ(FileUrl("/opt/q p/ya/ar0.png"), "file:///opt/q%20p/ya/ar0.png");
}

TEST(KmlDocument, SnapshotStepFollowsTheReplayLength)
{
    struct Case {
        double end, step;
    };
    for (Case c :
         {Case{7230, 300}, Case{20000, 600}, Case{30000, 1200}, Case{60000, 1800}, Case{90000, 3600}}) {
        EXPECT_EQ(KmlSnapshotStep(c.end), c.step) << c.end;
    }
    RaceModel m = SmallRace();
    std::string race = BuildKmlRace(m, Options());
    // 0 .. 7500 s in steps of 300: 26 snapshot folders inside POINTS.
    const size_t points = race.find("<name>POINTS</name>");
    const size_t marks = race.find("<name>MARK_LINES</name>");
    ASSERT_NE(points, std::string::npos);
    // The piece begins after the opening tag of POINTS and ends before the name of MARK_LINES, so
    // neither of those folders is counted.
    EXPECT_EQ(Count(race.substr(points, marks - points), "<Folder><name>"), 26);
    m.header.TimelineEnd = 20000;
    race = BuildKmlRace(m, Options());
    // 20000 s takes steps of 600 s, and the first multiple at or past the end is 34 * 600 = 20400,
    // which makes 35 snapshots. This piece runs to the end of the document, hence the 1 taken off
    // for MARK_LINES.
    EXPECT_EQ(Count(race.substr(race.find("POINTS")), "<Folder><name>") - 1, 35 + 0)
        << "k = 0..34 plus MARK_LINES";
}

TEST(KmlDocument, SceneWritesTheNewestPointsFirstAndTheFocusWidths)
{
    RaceModel m = SmallRace();
    TBoatFrame f;
    f.BoatActive[1] = 1;
    f.BoatActive[2] = 1;
    // The two boats get different point numbers so that the count of 5 below can only fit the
    // track of boat 1.
    f.CurPoint[1] = 5;
    f.CurPoint[2] = 30;
    f.CurLat[1] = 2070.5;
    f.CurLon[1] = 8214.5;
    f.CurHeading[1] = 355;
    f.CurSpeed[1] = 6.125;
    const std::string scene = BuildKmlScene(m, f, 1234.4, Options());
    const size_t first = scene.find("<LineString><coordinates>\r\n");
    const size_t end = scene.find("</coordinates>", first);
    const std::string coords = scene.substr(first, end - first);
    EXPECT_EQ(Count(coords, ",0.0 \r\n"), 5);
    EXPECT_LT(coords.find("136.9" /* point 5 */), std::string::npos);
    // Boat 1 has the focus and boat 2 has not, so both widths must occur in one scene.
    EXPECT_NE(scene.find("<width>2</width>"), std::string::npos);
    EXPECT_NE(scene.find("<width>1</width>"), std::string::npos);
    EXPECT_NE(scene.find("ar0.png</href>"), std::string::npos);
    EXPECT_NE(scene.find("<li>HDG： 355 DEG(T)<br>"), std::string::npos);
    EXPECT_NE(scene.find("<li>BSP： 6.13 KTS<br>"), std::string::npos);
    EXPECT_NE(scene.find("A&amp;B &lt;1&gt;"), std::string::npos);

    KmlOptions hide = Options();
    hide.HideUnfocused = 1;
    // The two placemarks left belong to boat 1, as boat 2 is the one without focus.
    EXPECT_EQ(Count(BuildKmlScene(m, f, 0, hide), "<Placemark>"), 2);
    EXPECT_EQ(Count(BuildKmlRace(m, hide), "<name>Kaze</name>"), 0);
    // An inactive boat is left out of the scene even when unfocused boats are shown.
    // CountUnfocused takes no frame, so it still counts this boat.
    f.BoatActive[2] = 0;
    EXPECT_EQ(Count(BuildKmlScene(m, f, 0, Options()), "<name>Kaze</name>"), 0);
    EXPECT_EQ(CountUnfocused(m.boats), 1);
}

TEST(KmlDocument, SnapshotAtAPointsTimeTakesThatPointAndTheNextPointsHeading)
{
    RaceModel m = SmallRace();
    m.boats.BoatCount = 1;
    m.tracks.TrackHeading[1][3] = 123; // point 3 is at 20 s, point 4 at 180 s
    m.tracks.TrackTime[1][2] = 0;      // a point exactly at the gun
    // 2100 minutes are exactly 35 degrees, far from the neighbours at about 34.5, so any blending
    // with another point would change the LAT text.
    m.tracks.TrackLat[1][2] = 2100.0;
    m.tracks.TrackHeading[1][3] = 123;
    const std::string race = BuildKmlRace(m, Options());
    // The first folder after the first hidden item is the snapshot at 0 s; the piece is cut at its
    // closing tag so that later snapshots cannot satisfy the checks.
    const size_t at0 = race.find("<Folder><name>", race.find("<visibility>0</visibility>"));
    const std::string first = race.substr(at0, race.find("</Folder>", at0) - at0);
    EXPECT_NE(first.find("<li>LAT： 35 DEG<br>"), std::string::npos) << first;
    EXPECT_NE(first.find("<li>HDG： 123 DEG(T)<br>"), std::string::npos);
}

TEST(KmlDocument, EqualRoundedBracketTimesNeverGiveNotANumber)
{
    RaceModel m = SmallRace();
    m.boats.BoatCount = 1;
    // The snapshot at 300 s falls between these two points. Interpolating over their rounded times
    // would divide by 300 - 300 = 0, which would print as nan or inf.
    m.tracks.TrackTime[1][2] = 299.6; // both round to 300
    m.tracks.TrackTime[1][3] = 300.4;
    const std::string race = BuildKmlRace(m, Options());
    EXPECT_EQ(race.find("nan"), std::string::npos);
    EXPECT_EQ(race.find("inf"), std::string::npos);
}

// KML separates longitude, latitude and height by commas, so a decimal comma would split one
// coordinate into extra values.
TEST(KmlDocument, CoordinatesKeepTheirPointUnderADecimalComma)
{
    RegionalFormat german = CurrentRegionalFormat();
    german.decimalSeparator = ',';
    std::string race;
    {
        // The regional format's comma and the C library's, as the QApplication puts it in force.
        ScopedRegionalFormat scoped(german);
        const testing_locale::ScopedCLocale c(testing_locale::GermanLocale);
        ASSERT_TRUE(c.InForce());
        race = BuildKmlRace(SmallRace(), Options());
    }
    // This is the mark, longitude first: 8215 / 60 and 2072 / 60, each with 15 significant digits.
    EXPECT_NE(race.find("<coordinates>136.916666666667,34.5333333333333,0</coordinates>"), std::string::npos);
    EXPECT_TRUE(std::regex_search(race, std::regex("<coordinates>\r\n136\\.9\\d*,34\\.\\d+,0\\.0 \r\n")));
}

TEST(KmlDocument, LinesTakeThePaletteByLineNumber)
{
    const std::string race = BuildKmlRace(SmallRace(), Options());
    EXPECT_NE(race.find("<color>ff000006</color>"), std::string::npos);
    EXPECT_NE(race.find("<color>ff000018</color>"), std::string::npos);
    // The opening tag is part of the search text, so the folder name MARK_LINES does not add to
    // the count.
    EXPECT_EQ(Count(race, "<name>LINE"), 6);
    EXPECT_EQ(Count(race, "<name>MK1</name>"), 1);
}

TEST(KmlDocument, RealReadersAcceptBothDocuments)
{
    if (!Have("xmllint") || !Have("ogrinfo")) {
        GTEST_SKIP() << "xmllint or ogrinfo not installed";
    }
    RaceModel m = SmallRace();
    TBoatFrame f;
    f.BoatActive[1] = f.BoatActive[2] = 1;
    f.CurPoint[1] = f.CurPoint[2] = 10;
    f.CurLat[1] = f.CurLat[2] = 2070.5;
    f.CurLon[1] = f.CurLon[2] = 8214.5;
    for (const auto& [name, text] : {std::pair{"scene.kml", BuildKmlScene(m, f, 100, Options())},
                                     std::pair{"race.kml", BuildKmlRace(m, Options())}}) {
        EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
        // Equal counts mean that no line feed stands without a carriage return before it.
        EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n"));
        const std::string path = WriteTemp(name, text);
        // Stays -1 if the command cannot be started, which then fails the check for 0.
        int status = -1;
        RunCommand("xmllint --noout '" + path + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << name;
        for (const char* driver : {"KML", "LIBKML"}) {
            // GDAL_SKIP turns off the other KML driver, so the file cannot be read by a different
            // driver from the one being tested.
            const std::string info =
                RunCommand(std::string("GDAL_SKIP=") + (std::string(driver) == "KML" ? "LIBKML" : "KML") +
                           " ogrinfo -ro -al -so '" + path + "' 2>&1");
            EXPECT_NE(info.find("using driver `" + std::string(driver) + "' successful"), std::string::npos)
                << info;
            EXPECT_NE(info.find("Feature Count"), std::string::npos) << driver << " " << name << "\n" << info;
            // Every extent lies in the race area off Toba (34.5 N, 136.9 E).
            std::smatch e;
            std::string rest = info;
            while (std::regex_search(
                rest, e, std::regex(R"(Extent: \(([-\d.]+), ([-\d.]+)\) - \(([-\d.]+), ([-\d.]+)\))"))) {
                // Groups 1 and 3 are the lowest and highest longitude, 2 and 4 the latitudes.
                // Swapped axes or positions left in minutes would fall outside these limits. The
                // groups point into rest, so they are read before rest is replaced.
                EXPECT_GT(std::stod(e[1]), 136.8) << driver;
                EXPECT_LT(std::stod(e[3]), 137.1) << driver;
                EXPECT_GT(std::stod(e[2]), 34.4) << driver;
                EXPECT_LT(std::stod(e[4]), 34.7) << driver;
                rest = e.suffix();
            }
        }
        if (std::string(name) == "race.kml") {
            const std::string layers = RunCommand("GDAL_SKIP=KML ogrinfo -ro -q '" + path + "' 2>&1");
            for (const char* folder : {"Track Lines", "POINTS", "MARK_LINES"}) {
                EXPECT_NE(layers.find(folder), std::string::npos) << layers;
            }
            // The escaped name must come back from the reader as plain characters, which shows
            // that the escaping was done exactly once.
            const std::string names = RunCommand("GDAL_SKIP=LIBKML ogrinfo -ro -al -q '" + path + "' 2>&1");
            EXPECT_NE(names.find("A&B <1>"), std::string::npos) << "the name reads back as written";
        }
        // A failure anywhere in the test so far keeps the file on disk for inspection.
        if (!::testing::Test::HasFailure())
            fs::remove(path);
    }
}

} // namespace
} // namespace qarvel
