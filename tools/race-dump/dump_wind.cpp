// "wind": the wind settings and samples (TWindSeries).
#include "tools/race-dump/dump_sections.h"

namespace qarvel {

void dump_wind(JsonWriter& w, const RaceModel& model, const DumpOptions&)
{
    const TWindSeries& s = model.wind;
    w.Key("wind").BeginObject();
    w.Field("MeanWindDirMag", s.MeanWindDirMag);
    w.Field("MeanWindDirTrue", s.MeanWindDirTrue);
    w.Field("WindFileName", s.WindFileName);
    w.Field("WindCount", s.WindCount);
    // The three arrays are parallel: element k of each belongs to the same sample. WindCount is
    // written as stored, while an array stops at the end of its table if that comes sooner.
    w.TableField("WindTime", s.WindTime, s.WindCount);
    w.TableField("WindDir", s.WindDir, s.WindCount);
    w.TableField("WindSpeed", s.WindSpeed, s.WindCount);
    w.Field("MaxWindSpeed", s.MaxWindSpeed);
    w.EndObject();
}

} // namespace qarvel
