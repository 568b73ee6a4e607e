/*
 * Builds what the track tests start from: a temporary folder that deletes itself, a filled race
 * model, and GPX text made from seconds and degrees. A test creates the folder, writes track files
 * into it, passes their names to MakeRace and then runs a loader or a single reader on the model.
 * Times in the track writers are seconds from one shared gun, which the model's header also uses,
 * so with no offset and no scaling a point written at 5 s is stored as 5.
 */
#pragma once
// A throw-away program folder with a gpsdat/ folder, a race model whose gun is at
// 2009-06-21 10:00 local (01:00 UTC, TD 9), and writers of small track files.

#include "platform/core/date_time.h"
#include "racedata/race_model.h"
#include "racedata/track_tables.h"
#include "racedata/window_link.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qarvel::testing_tracks {

// 10:00 local less 9 hours. RaceStartLocal and TimeZoneHours in MakeRace have to agree with it.
inline const TDateTime GunUtc = EncodeDateTime(2009, 6, 21, 1, 0, 0);

// Owns its folder and removes it with everything inside when it goes out of scope. Copying is off
// because two owners would delete the same folder.
class TrackFolder {
public:
    TrackFolder()
    {
        std::string base = std::filesystem::temp_directory_path().string() + "/qarvel-tracks-XXXXXX";
        // mkdtemp writes the final name over the X characters, so it needs a writable buffer that
        // ends in a zero byte.
        std::vector<char> name(base.begin(), base.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            // FAIL would not compile here: it returns a value, which a constructor cannot do.
            ADD_FAILURE() << "mkdtemp failed";
        }
        root_ = name.data();
        std::filesystem::create_directories(root_ + "/gpsdat");
    }
    ~TrackFolder()
    {
        // With an error code remove_all reports a failure there instead of throwing, which matters
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TrackFolder(const TrackFolder&) = delete;
    TrackFolder& operator=(const TrackFolder&) = delete;

    // Ends with a slash, so callers append names directly.
    std::string AppDir() const { return root_ + "/"; }
    std::string TrackPath(const std::string& name) const { return root_ + "/gpsdat/" + name; }
    void Write(const std::string& name, const std::string& content) const
    {
        // Binary mode keeps the line ends as given. Writing the same name again replaces the file.
        std::ofstream out(TrackPath(name), std::ios::binary);
        out << content;
    }

private:
    std::string root_;
};

// A model of a race whose boats have the given track files; tables allocated as the loader does.
inline RaceModel MakeRace(const TrackFolder& folder, const std::vector<std::string>& files,
                          Edition edition = Edition::Current)
{
    RaceModel m;
    m.edition = edition;
    m.paths.AppDir = folder.AppDir();
    m.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 10, 0, 0);
    m.header.RaceStartUtc = GunUtc;
    m.header.RaceDate = EncodeDateTime(2009, 6, 21);
    m.header.TimeZoneHours = 9;
    m.header.PreStartSec = 180;
    // Ten seconds before the 180 s pre-start. The loader's early limit of -240 s lies another 50 s
    // before this.
    m.header.TimelineStart = -190;
    m.header.TimelineEnd = 3630;
    m.boats.BoatCount = static_cast<int>(files.size());
    // Slot 0 stays unused. The values differ between boats so that data left in the wrong slot
    // shows: boat 3 gets class 0, factor 1.03, offset 30 and focus 1.
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::size_t b = i + 1;
        m.boats.TrackFile[b] = files[i];
        m.boats.BoatName[b] = "Boat" + std::to_string(b);
        m.boats.BoatClass[b] = static_cast<int>(b % 3);
        m.boats.Handicap[b] = 1.0 + 0.01 * static_cast<double>(b);
        m.boats.TimeOffset[b] = static_cast<int>(b) * 10;
        m.boats.BoatFocused[b] = static_cast<int>(b % 2);
    }
    m.tracks.Clear();
    // The tables are sized from BoatCount, so the count must be set first.
    AllocateTrackTables(m.tracks, m.boats.BoatCount);
    return m;
}

// ISO text of a UTC time given as seconds from the gun.
inline std::string IsoTime(int secondsFromGun, const char* fraction = "")
{
    CivilDate d;
    TimeOfDay t;
    // Date-times count in days, so the seconds are turned into a part of a day: -10 gives 00:59:50
    // UTC.
    DecodeDateTime(GunUtc + secondsFromGun / SecondsPerDay, d, t);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%sZ", d.year, d.month, d.day, t.hour,
                  t.minute, t.second, fraction);
    return buffer;
}

struct GpxPoint {
    int seconds; // from the gun, UTC
    double latDeg;
    double lonDeg;
};

inline std::string GpxTrack(const std::vector<GpxPoint>& points)
{
    std::string s =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<trk><trkseg>\n";
    char buffer[256];
    for (const GpxPoint& p : points) {
        std::snprintf(buffer, sizeof buffer, "<trkpt lat=\"%.7f\" lon=\"%.7f\"><time>%s</time></trkpt>\n",
                      p.latDeg, p.lonDeg, IsoTime(p.seconds).c_str());
        s += buffer;
    }
    return s + "</trkseg></trk>\n</gpx>\n";
}

// n points one every step seconds from the first.
inline std::string GpxTrackOf(int n, int first = 0, int step = 1)
{
    std::vector<GpxPoint> points;
    for (int i = 0; i < n; ++i) {
        // Each point moves a little, so the boat has some speed. With first 0 and step 10, 200
        // points run from 0 to 1990 s.
        points.push_back({first + i * step, 35.0 + i * 1e-5, 139.0 + i * 1e-5});
    }
    return GpxTrack(points);
}

// Records what the loader shows on the splash panel.
class RecordingLink : public RaceWindowLink {
public:
    // One list for all kinds of call, so a test can compare their order as well as their texts.
    std::vector<std::string> calls;
    void HideHintBox() override { calls.push_back("HideHintBox"); }
    void ShowSplashPanel() override { calls.push_back("ShowSplashPanel"); }
    void HideCorrectedTimePanel() override { calls.push_back("HideCorrectedTimePanel"); }
    void ShowSplashTitle(const std::string& title) override { calls.push_back("Title:" + title); }
    void ShowSplashSubtitle(const std::string& subtitle) override { calls.push_back("Subtitle:" + subtitle); }
    void ShowLoadingProgress(int boat, int boatCount, const std::string& text) override
    {
        calls.push_back("Progress:" + std::to_string(boat) + "/" + std::to_string(boatCount) + ":" + text);
    }
    void ProcessMessages() override { calls.push_back("ProcessMessages"); }
};

} // namespace qarvel::testing_tracks
