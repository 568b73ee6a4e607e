#pragma once
// Wind data files in winddat/: reading the race's file into the wind series, and writing the
// samples made on the Graph page into a new file.

#include "racedata/race_model.h"

#include <optional>
#include <string>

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

// A wind file that saving the made samples would replace: its path and the samples it holds
// (its lines after the header that hold anything; -1 when it cannot be read).
struct ReplacedWindFile {
    std::string Path;
    int SampleCount = 0;
};
// The file saving would replace, whichever race it belongs to (the race's own measured wind is
// replaced as much as another race's file of the same name); none when there is no such file.
std::optional<ReplacedWindFile> WindFileReplacedByMadeData(const RaceModel& model);

} // namespace qarvel
