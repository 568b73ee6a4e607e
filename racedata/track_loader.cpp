// Loading every boat's track: the reader chosen by the file's ending, the corrected-time scaling,
// the progress on the splash panel, and the dropping of boats whose tracks are too short.
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/rounding.h"
#include "platform/core/text_util.h"
#include "racedata/text_fields.h"
#include "racedata/track_frame.h"
#include "racedata/track_readers.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace qarvel {

namespace {

// A boat needs at least this many points to stay in the race.
constexpr int MinTrackPoints = 15;
constexpr int MinTrackPoints2010 = 50;
// Corrected-time scaling is applied only to tracks longer than this.
constexpr int MinScaledTrackPoints = 100;

// The per-boat data of the race file that moves with a boat's slot.
struct BoatEntry {
    std::string TrackFile;
    std::string BoatName;
    int BoatClass = 0;
    double Handicap = 0;
    int TimeOffset = 0;
    int BoatFocused = 1;
};

BoatEntry TakeBoatEntry(const TBoatTable& boats, std::size_t s)
{
    return {boats.TrackFile[s], boats.BoatName[s],   boats.BoatClass[s],
            boats.Handicap[s],  boats.TimeOffset[s], boats.BoatFocused[s]};
}

void PutBoatEntry(TBoatTable& boats, std::size_t s, const BoatEntry& e)
{
    boats.TrackFile[s] = e.TrackFile;
    boats.BoatName[s] = e.BoatName;
    boats.BoatClass[s] = e.BoatClass;
    boats.Handicap[s] = e.Handicap;
    boats.TimeOffset[s] = e.TimeOffset;
    boats.BoatFocused[s] = e.BoatFocused;
}

std::string LowerEnding(const std::string& path)
{
    std::string name = FileNameOf(path);
    std::string ending = name.size() >= 3 ? name.substr(name.size() - 3) : name;
    return ToLowerAscii(ending);
}

// A file no reader takes (or that is gone) is a track of no points, so the boat is dropped.
void ReadNoTrack(RaceModel& model, int n)
{
    TrackFrame frame = BeginTrack(model, n);
    EndTrack(frame, MinScaledTrackPoints);
}

void ReadTrack(RaceModel& model, int n, const std::string& ending)
{
    if (ending == "gpx") {
        ReadGpxTrack(model, n);
    } else if (ending == "trb" && !model.Is2010()) {
        ReadTrbTrack(model, n);
    } else if (ending == "gdb") {
        ReadGdbTrack(model, n);
    } else if (ending == "mps") {
        ReadMpsTrack(model, n);
    } else if (ending == "trl") {
        ReadTrlTrack(model, n);
    } else if (ending == "dtr" || ending == "trk") {
        ReadDtrTrack(model, n);
    } else if (ending == "log") {
        ReadLogTrack(model, n);
    } else {
        ReadNoTrack(model, n);
    }
}

// In corrected-time mode the times after the gun of a long enough track run at the boat's factor.
void ScaleToCorrectedTime(RaceModel& model, int slot)
{
    if (model.header.CTMode <= 0 || slot < 1 || slot > MaxBoats ||
        slot >= static_cast<int>(model.tracks.TrackTime.size())) {
        return;
    }
    std::size_t s = static_cast<std::size_t>(slot);
    int count = model.tracks.TrackPointCount[s];
    double factor = model.boats.Handicap[s];
    if (count <= MinScaledTrackPoints || !(factor > 0)) {
        return;
    }
    std::vector<double>& time = model.tracks.TrackTime[s];
    for (int i = 1; i <= count; ++i) {
        double& t = time[static_cast<std::size_t>(i)];
        if (t > 0) {
            t = static_cast<double>(Round(t * factor));
        }
    }
}

} // namespace

void LoadBoatTrack(RaceModel& model, int n)
{
    if (n < 1 || n > MaxBoats) {
        return;
    }
    model.paths.TrackFilePath =
        ResolveDataFile(model.paths.AppDir + "gpsdat", model.boats.TrackFile[static_cast<std::size_t>(n)]);
    int slot = n - model.load.DroppedCount;
    try {
        if (FileExists(model.paths.TrackFilePath)) {
            ReadTrack(model, n, LowerEnding(model.paths.TrackFilePath));
        } else {
            ReadNoTrack(model, n);
        }
    } catch (...) {
        // The load ends here; the slot must not keep a count over points of another boat.
        if (slot >= 1 && slot <= MaxBoats) {
            model.tracks.TrackPointCount[static_cast<std::size_t>(slot)] = 0;
        }
        throw;
    }
    ScaleToCorrectedTime(model, slot);
}

void LoadAllTracks(RaceModel& model)
{
    RaceWindowLink& window = model.Window();
    TLoadState& load = model.load;
    load.LoadStartTime = Now();
    window.HideHintBox();
    window.ProcessMessages();

    load.DroppedCount = 0;
    window.ShowSplashPanel();
    window.HideCorrectedTimePanel();
    const std::string title(TrimText(model.header.RaceTitle));
    const std::string subtitle(TrimText(model.header.RaceSubtitle));
    if (!model.Is2010()) {
        window.ShowSplashTitle(title);
    }

    const int minPoints = model.Is2010() ? MinTrackPoints2010 : MinTrackPoints;
    const int count =
        std::min({model.boats.BoatCount, MaxBoats, static_cast<int>(model.tracks.TrackTime.size()) - 2});
    std::vector<BoatEntry> dropped;
    for (int b = 1; b <= count; ++b) {
        load.LoadingBoat = b;
        if (model.Is2010()) {
            window.ShowSplashTitle(title);
            window.ShowSplashSubtitle(subtitle);
        }
        std::string text = "LOADING  " + model.boats.TrackFile[static_cast<std::size_t>(b)] + "  (" +
                           std::to_string(b) + "/" + std::to_string(model.boats.BoatCount) + ")";
        window.ShowLoadingProgress(b, model.boats.BoatCount, text);
        LoadBoatTrack(model, b);
        const std::size_t slot = static_cast<std::size_t>(b - load.DroppedCount);
        if (model.tracks.TrackPointCount[slot] < minPoints) {
            dropped.push_back(TakeBoatEntry(model.boats, slot));
            ++load.DroppedCount;
        }
    }

    if (model.Is2010()) {
        // The boat count still counts the dropped boats: the last slots show them, with no track,
        // rather than a second copy of the boats moved down.
        for (int s = count - load.DroppedCount + 1, k = 0; s <= count; ++s, ++k) {
            model.tracks.TrackPointCount[static_cast<std::size_t>(s)] = 0;
            model.tracks.SampleInterval[static_cast<std::size_t>(s)] = DefaultSampleInterval;
            PutBoatEntry(model.boats, static_cast<std::size_t>(s), dropped[static_cast<std::size_t>(k)]);
        }
    } else {
        model.boats.BoatCount = count - load.DroppedCount;
    }
}

} // namespace qarvel
