#pragma once
// Wind data files in winddat/: reading the race's file into the wind series, and writing the
// samples made on the Graph page into a new file.

#include "racedata/race_model.h"

namespace qarvel {

// Reads winddat/WindFileName into model.wind. A missing file clears WindFileName silently.
// A malformed line throws ConversionError naming the file and the line; the samples read up to
// it (the failing one included) stay counted.
void LoadWindFile(RaceModel& model);

// Sorts the samples by time and writes them to winddat/<race file name up to its first ".">
// _wind.csv, replacing the file safely. WindFileName and WindFilePath name the new file only
// once it is complete; a failure throws FileError and leaves both (and any old file) unchanged.
// winddat/ is made when it is missing.
void SaveMadeWindData(RaceModel& model);

// Path the made samples of this race are saved to.
std::string MadeWindFilePath(const RaceModel& model);
// True when saving would replace a wind file that this race does not name (another race whose
// file name has the same part before its first ".").
bool MadeWindSaveReplacesAnotherFile(const RaceModel& model);

} // namespace qarvel
