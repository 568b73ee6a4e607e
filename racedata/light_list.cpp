// Light lists of the sailing area.
#include "racedata/light_list.h"

#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/text_file.h"
#include "racedata/race_model.h"

namespace qarvel {

namespace {

constexpr int LatDegreeDigits = 2;
constexpr int LonDegreeDigits = 3;
constexpr std::size_t MinuteChars = 10; // the minutes are read from at most ten characters

// Lights count from 1 and slot 0 stays unused, so each array needs LightCount + 1 elements: a
// count of 1 gives size 2 and makes index 1 valid. The caller must raise LightCount first.
void GrowLights(TLightTable& l)
{
    auto n = static_cast<std::size_t>(l.LightCount) + 1;
    l.LightName.resize(n);
    l.LightLat.resize(n);
    l.LightLon.resize(n);
    l.LightPeriod.resize(n);
    l.LightOnTicks.resize(n);
    l.LightCode.resize(n);
    l.LightRange.resize(n);
    l.LightColor.resize(n);
    l.LightState.resize(n);
}

// Field k of the line last split, converted; a bad text gets the field's name.
template <typename F> auto Convert(const TTextFields& fields, int k, const char* name, F convert)
{
    // Path and line stay blank here because the ReadAt around the whole line supplies them.
    return ReadAt({}, 0, name, [&] { return convert(fields.Field(k)); });
}

} // namespace

// Returns minutes of arc from degrees and minutes written without a separator. With two degree
// digits "5430.5" splits into 54 and 30.5, giving 54 * 60 + 30.5 = 3270.5.
double LightPositionFromField(const std::string& field, int degreeDigits)
{
    auto d = static_cast<std::size_t>(degreeDigits);
    // A text holding only the degree digits, or fewer, is refused because no minutes would be left
    // to convert.
    if (field.size() <= d) {
        throw ConversionError(field, "position of degrees and minutes");
    }
    double degrees = TextToFloat(std::string_view(field).substr(0, d));
    double minutes = TextToFloat(std::string_view(field).substr(d, MinuteChars));
    return degrees * 60 + minutes;
}

// Adds one light per line after those already in the table, since LightCount is not reset here. A
// missing file leaves the table unchanged.
void LoadLightList(const std::string& path, TLightTable& lights, TTextFields& fields)
{
    if (!FileExists(path)) {
        return;
    }
    TextFileContent file = ReadTextFile(path);
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        ReadAt(path, static_cast<long>(i + 1), {}, [&] {
            SplitFields(fields, file.lines[i], ',');
            // Convert everything first, so a bad line adds no half-filled light.
            double lat = Convert(fields, 2, "latitude", [](const std::string& s) {
                return LightPositionFromField(s, LatDegreeDigits);
            });
            double lon = Convert(fields, 3, "longitude", [](const std::string& s) {
                return LightPositionFromField(s, LonDegreeDigits);
            });
            int period = Convert(fields, 4, "period", [](const std::string& s) { return TextToInt(s); });
            int lit = Convert(fields, 5, "seconds lit", [](const std::string& s) { return TextToInt(s); });
            double range = Convert(fields, 7, "range", [](const std::string& s) { return TextToFloat(s); });

            // The count goes up before GrowLights, which sizes the arrays from it; the new light
            // then takes the last slot. LightColor and LightState get a slot too but no value from
            // the file.
            lights.LightCount += 1;
            GrowLights(lights);
            int k = lights.LightCount;
            lights.LightName[k] = fields.Field(1);
            lights.LightLat[k] = lat;
            lights.LightLon[k] = lon;
            lights.LightPeriod[k] = period;
            lights.LightOnTicks[k] = lit;
            lights.LightCode[k] = fields.Field(6);
            lights.LightRange[k] = range;
        });
    }
}

void LoadLightList(RaceModel& model)
{
    // The lines are split into model.text, so reading a line overwrites the fields an earlier
    // reader left there.
    LoadLightList(model.coast.CoastFilePath, model.lights, model.text);
}

} // namespace qarvel
