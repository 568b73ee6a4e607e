#include "racedata/wind_file.h"

#include "platform/core/text_util.h"

#include "platform/core/conversion_error.h"
#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "platform/core/text_file.h"
#include "racedata/race_math.h"
#include "racedata/text_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qarvel {

namespace {

constexpr const char* WindFolder = "winddat";
constexpr const char* MadeWindSuffix = "_wind.csv";
constexpr const char* WindFileHeader = "DATE TIME, TWS,TWD";
constexpr int WindFieldsNeeded = 3;

void SizeWindTables(TWindSeries& w, std::size_t length)
{
    w.WindTime.resize(length);
    w.WindSpeed.resize(length);
    w.WindDir.resize(length);
}

// One sample line into sample k; throws ConversionError (without the place) on a bad field.
void ReadWindSample(RaceModel& model, const std::string& line, int k)
{
    TTextFields& f = model.text;
    TWindSeries& w = model.wind;
    SplitFields(f, line, ',');
    if (f.SplitFieldCount < WindFieldsNeeded) {
        throw ConversionError(line, "wind sample of date-time, speed and direction");
    }
    TDateTime when = ReadAt({}, 0, "field 1, sample time", [&] { return TextToDateTime(f.Field(1)); });
    w.WindTime[k] = CalcSecondsFrom(model.header.RaceStartLocal, when);
    w.WindSpeed[k] = ReadAt({}, 0, "field 2, wind speed", [&] { return TextToFloat(f.Field(2)); });
    if (!model.Is2010() && w.WindSpeed[k] > w.MaxWindSpeed) {
        w.MaxWindSpeed = w.WindSpeed[k];
    }
    w.WindDir[k] =
        RoundToInt(ReadAt({}, 0, "field 3, wind direction", [&] { return TextToFloat(f.Field(3)); }));
}

// Date-time text that reads back the same under every regional format: a leading four-digit
// year is always taken as year/month/day. Exactly midnight is written without the time.
std::string WindDateTimeText(TDateTime value)
{
    double totalSec = static_cast<double>(Round(value * SecondsPerDay));
    double days = std::floor(totalSec / SecondsPerDay);
    int secOfDay = static_cast<int>(totalSec - days * SecondsPerDay);
    CivilDate d = CivilFromDays(static_cast<int64_t>(days));
    char buf[64];
    if (secOfDay == 0) {
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", d.year, d.month, d.day);
    } else {
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", d.year, d.month, d.day,
                      secOfDay / 3600, secOfDay / 60 % 60, secOfDay % 60);
    }
    return buf;
}

std::string MadeWindFileName(const std::string& raceAdminName)
{
    std::size_t dot = raceAdminName.find('.');
    std::string stem = dot == std::string::npos ? std::string() : raceAdminName.substr(0, dot);
    return stem + MadeWindSuffix;
}

} // namespace

void LoadWindFile(RaceModel& model)
{
    TWindSeries& w = model.wind;
    SizeWindTables(w, 3);
    std::string path = ResolveDataFile(model.paths.AppDir + WindFolder, w.WindFileName);
    model.paths.WindFilePath = path;
    w.MaxWindSpeed = 0;
    w.WindCount = 0;
    if (w.WindFileName.empty() || !FileExists(path)) {
        w.WindFileName.clear();
        return;
    }

    TextFileContent content = ReadTextFile(path);
    int k = 0;
    try {
        // Line 1 is a header, whatever it holds.
        for (std::size_t i = 1; i < content.lines.size(); ++i) {
            ++k;
            SizeWindTables(w, static_cast<std::size_t>(k) + 2);
            ReadAt(path, static_cast<long>(i + 1), {}, [&] { ReadWindSample(model, content.lines[i], k); });
        }
    } catch (...) {
        w.WindCount = k;
        throw;
    }
    w.WindCount = k;
}

void SaveMadeWindData(RaceModel& model)
{
    TWindSeries& w = model.wind;
    // Only the samples every table holds.
    int available = static_cast<int>(std::min(w.WindTime.size(), w.WindDir.size())) - 1;
    int count = std::max(0, std::min(w.WindCount, available));

    // Exchange sort by time; equal times stay where they are. The speeds of made samples are all
    // 0 and are not reordered.
    for (int i = 1; i <= count - 1; ++i) {
        for (int j = i + 1; j <= count; ++j) {
            if (w.WindTime[i] > w.WindTime[j]) {
                std::swap(w.WindTime[i], w.WindTime[j]);
                std::swap(w.WindDir[i], w.WindDir[j]);
            }
        }
    }

    const std::string path = MadeWindFilePath(model);
    std::error_code ignored; // a folder that cannot be made shows in the write's error
    std::filesystem::create_directories(model.paths.AppDir + WindFolder, ignored);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(count) + 1);
    lines.emplace_back(WindFileHeader);
    for (int k = 1; k <= count; ++k) {
        TDateTime when = model.header.RaceStartLocal + w.WindTime[k] / SecondsPerDay;
        lines.push_back(WindDateTimeText(when) + ",0," + std::to_string(w.WindDir[k]));
    }
    // Temporary file and rename: a failure leaves no half-written file, and the race keeps
    // naming its old wind file until the new one is complete.
    WriteTextFileAtomically(path, lines, SystemCodePage());
    w.WindFileName = FileNameOf(path);
    model.paths.WindFilePath = path;
}

std::string MadeWindFilePath(const RaceModel& model)
{
    return JoinPath(model.paths.AppDir + WindFolder, MadeWindFileName(model.paths.RaceAdminName));
}

std::optional<ReplacedWindFile> WindFileReplacedByMadeData(const RaceModel& model)
{
    const std::string path = MadeWindFilePath(model);
    const std::string existing = ResolveDataFile(model.paths.AppDir + WindFolder, FileNameOf(path));
    if (!FileExists(existing)) {
        return std::nullopt;
    }
    ReplacedWindFile replaced{existing, 0};
    try {
        const TextFileContent content = ReadTextFile(existing);
        for (std::size_t i = 1; i < content.lines.size(); ++i) {
            replaced.SampleCount += TrimText(content.lines[i]).empty() ? 0 : 1;
        }
    } catch (const std::exception&) {
        replaced.SampleCount = -1; // still asked about, without a count
    }
    return replaced;
}

} // namespace qarvel
