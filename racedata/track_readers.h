#pragma once
// Track loading and the seven track formats. Every reader reads paths.TrackFilePath into slot
// n - DroppedCount through the common frame of track_frame.h.

#include "racedata/race_model.h"

#include <string>

namespace qarvel {

// Loads boats 1..BoatCount, then lowers BoatCount by the boats dropped for short tracks.
void LoadAllTracks(RaceModel& model);
// Loads the track of the boat with file index n into its slot.
void LoadBoatTrack(RaceModel& model, int n);

void ReadGpxTrack(RaceModel& model, int n);
void ReadDtrTrack(RaceModel& model, int n); // .dtr and .trk
void ReadLogTrack(RaceModel& model, int n);
void ReadTrbTrack(RaceModel& model, int n);
void ReadTrlTrack(RaceModel& model, int n);
void ReadGdbTrack(RaceModel& model, int n);
void ReadMpsTrack(RaceModel& model, int n);

// Coordinate text with a leading hemisphere letter to minutes of arc; mode 1 decimal degrees,
// 2 degrees and decimal minutes, 3 degrees minutes seconds.
double ParseCoordinate(const std::string& text, int mode);
// Sets model.text.TrackDate from a track's date text.
void NormalizeTrackDate(RaceModel& model, const std::string& date);

} // namespace qarvel
