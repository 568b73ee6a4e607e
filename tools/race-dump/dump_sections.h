#pragma once
// The sections of race-dump's output, one function per section, each writing its key and value
// into the one JSON object. A new section: a dump_<name>.cpp of its own, its declaration here and
// one call line in dump_model.cpp.

#include "racedata/race_model.h"
#include "tools/race-dump/json_writer.h"

namespace qarvel {

struct DumpOptions {
    bool points = false; // --points: every track point of every boat
};

void dump_header(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_boats(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_course(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_wind(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_geometry(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_coastline(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_speeds(JsonWriter& w, const RaceModel& model, const DumpOptions& options);
void dump_results(JsonWriter& w, const RaceModel& model, const DumpOptions& options);

// Every section, in one JSON object.
void dump_model(std::ostream& out, const RaceModel& model, const DumpOptions& options);

} // namespace qarvel
