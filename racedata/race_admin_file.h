#pragma once
// The race administration file: read it into the model, rewrite it with the present marks,
// lines, course and wind settings, and list the race files of the program folder.

#include "racedata/race_model.h"

#include <string>

namespace qarvel {

// Reads the race administration file at path (the model's paths.AppDir locates gpsdat/ and
// attachment/). Throws ConversionError naming the file, line and field on a malformed value or
// a mark or line short of coordinates; header.AdminReadIncomplete then stays set. Lines beyond a
// full table are ignored and reported once through the window link's ShowReadWarning.
void ReadRaceAdminFile(RaceModel& model, const std::string& path);

// Rewrites paths.RaceAdminPath from the present course, mean wind direction and wind file,
// through a temporary file renamed over the old one, in the file's own encoding with CR LF.
// Every other line goes back as it stood; so do the MK and LN lines and course items the tables
// could not hold (after those they held, so the next read holds the same), and what stood after
// the fields of a mark or line the race still has. Numbers are written with ".", whatever the
// locale. Does nothing when the file is missing. Throws FileError, leaving the file as it was,
// when the write fails, the file is read-only or the last read did not complete.
void RewriteRaceAdminFile(RaceModel& model);

// Fills paths.RaceList and RaceCount from raceadmin/*.txt and the race combo box.
void FillRaceList(RaceModel& model);

} // namespace qarvel
