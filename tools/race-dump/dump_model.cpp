// The whole dump: every section in one JSON object.
#include "tools/race-dump/dump_sections.h"

namespace qarvel {

void dump_model(std::ostream& out, const RaceModel& model, const DumpOptions& options)
{
    JsonWriter w(out);
    w.BeginObject();
    dump_header(w, model, options);
    dump_boats(w, model, options);
    dump_course(w, model, options);
    dump_wind(w, model, options);
    dump_geometry(w, model, options);
    dump_coastline(w, model, options);
    dump_speeds(w, model, options);
    dump_results(w, model, options);
    w.EndObject();
}

} // namespace qarvel
