#pragma once
// The two KML documents for Google Earth: the present scene (VLMMap4.kml) and the whole race
// (VLMMap5.kml). Model in, text out; the form writes the file and hands it to the shell.

#include "racedata/boat_frame.h"
#include "racedata/race_model.h"

#include <array>
#include <string>

namespace qarvel {

constexpr const char* KmlSceneFileName = "VLMMap4.kml";
constexpr const char* KmlRaceFileName = "VLMMap5.kml";

struct KmlOptions {
    int Language = 0;      // English above 0
    int HideUnfocused = 0; // 1: boats out of focus are left out of every folder
    std::string AppDir;    // program folder; its ya/ holds the heading and buoy icons
    // KML colour of each palette row (1..15): a line takes the row of its number.
    std::array<std::string, 16> LinePalette{};
};

// The present scene at replayTime, as the chart frame left every boat.
std::string BuildKmlScene(const RaceModel& model, const TBoatFrame& frame, double replayTime,
                          const KmlOptions& o);

// The whole race: track lines, snapshots from the gun every KmlSnapshotStep seconds, marks and lines.
// The snapshots sample the tracks into a table of their own; the replay's frame is left alone.
std::string BuildKmlRace(const RaceModel& model, const KmlOptions& o);

// 300, 600, 1200, 1800 or 3600 s, from the replay's last second.
double KmlSnapshotStep(double timelineEnd);

// Pieces of the document, exposed for the tests.
std::string KmlFolderName(const std::string& raceTitle);
std::string XmlText(const std::string& text); // escaped, characters XML does not allow dropped
std::string KmlSpeedText(double knots);       // hundredths, halves up
std::string KmlIconName(double heading);      // "ar0.png" ... "ar350.png"
std::string FileUrl(const std::string& path); // file:///... with unsafe bytes percent-encoded

} // namespace qarvel
