#pragma once
// Light lists: coastline/<tile>.lh and coastline/toba.lh, one light per comma-separated line:
// name, latitude (2 digits of degrees then minutes), longitude (3 digits of degrees then minutes),
// period s, seconds lit, colour code, range in minutes. All positions north and east.

#include "racedata/coastline.h"
#include "racedata/text_fields.h"

#include <string>

namespace qarvel {

struct RaceModel;

// Appends the lights of the file named by model.coast.CoastFilePath; a missing file adds nothing.
// Throws ConversionError (file, line, field) on a bad or missing field.
void LoadLightList(RaceModel& model);

// The same over the groups it uses.
void LoadLightList(const std::string& path, TLightTable& lights, TTextFields& fields);

// Position in minutes of a light field: `degreeDigits` digits of degrees, then minutes.
double LightPositionFromField(const std::string& field, int degreeDigits);

} // namespace qarvel
