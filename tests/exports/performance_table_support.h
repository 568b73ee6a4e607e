#pragma once
// A small race for the performance table tests, built in the model: four boats on the course
// MK1 (start), MK2, L1 (finish), an upwind leg of 1.5 miles and a downwind leg of 0.75 miles.
//   Alpha   finishes first (2700 s).
//   Bravo   finishes with the same time, so Alpha, first in the table, is the best boat; it
//           passes MK2 at the same time as Alpha too.
//   Charlie passes MK2 but never finishes.
//   Delta   never crosses the start, rounds MK2 and finishes at 2800.5 s.

#include "exports/performance_table.h"
#include "platform/core/date_time.h"
#include "platform/core/regional.h"
#include "racedata/race_model.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarvel::testing_performance {

constexpr double Mile = 1852.0;

inline void SetBoat(RaceModel& m, int b, const std::string& name, std::vector<double> times,
                    std::vector<double> miles)
{
    m.boats.BoatName[b] = name;
    m.boats.Handicap[b] = 1;
    for (std::size_t k = 0; k < times.size(); ++k) {
        m.results.MarkTime[b][k + 1] = times[k];
    }
    for (std::size_t k = 0; k < miles.size(); ++k) {
        m.results.LegSailedDist[b][k + 1] = miles[k] * Mile;
    }
}

inline void SetSums(RaceModel& m, int b, double upTime, double upMiles, double dnTime, double dnMiles)
{
    m.results.UpTime[b] = upTime;
    m.results.UpDist[b] = upMiles;
    m.results.DnTime[b] = dnTime;
    m.results.DnDist[b] = dnMiles;
}

inline RaceModel FourBoatRace()
{
    RaceModel m;
    for (int b = 1; b <= MaxBoats; ++b) {
        m.results.MarkTime[b].fill(NotPassedTime);
    }
    m.header.RaceTitle = "Toba Cup, Race 1";
    m.header.RaceStartLocal = EncodeDateTime(2009, 6, 21, 13, 0, 0);
    m.header.MagVariation = -7;
    m.wind.MeanWindDirTrue = 363; // kept unwrapped by the race file reader
    m.course.CourseCount = 3;
    m.course.Course[1] = "MK1";
    m.course.Course[2] = "MK2";
    m.course.Course[3] = "L1";
    m.course.LegLength[1] = 1.5 * Mile;
    m.course.LegLength[2] = 0.75 * Mile;
    m.course.LegLength[3] = 2.25 * Mile;
    m.course.LegPointOfSail[1] = LegUp;
    m.course.LegPointOfSail[2] = LegDown;
    m.course.LegBearing[1] = 355.5; // magnetic 362.5, written as 2
    m.course.LegBearing[2] = 170.2;
    m.boats.BoatCount = 4;
    SetBoat(m, 1, "Alpha", {12, 1800.4, 2700}, {1.6, 0.8, 2.4});
    SetBoat(m, 2, "Bravo", {20, 1800.4, 2700}, {1.7, 0.7, 2.5});
    SetBoat(m, 3, "Charlie", {15, 2000, NotPassedTime}, {1.0, 0, 0});
    SetBoat(m, 4, "Delta", {NotPassedTime, 1900, 2800.5}, {1.5, 0.75, 2.25});
    SetSums(m, 1, 1800.4, 1.6, 899.6, 0.8);
    SetSums(m, 2, 1800.4, 1.7, 899.6, 0.7);
    SetSums(m, 3, 2000, 1.0, NotPassedTime - 2000, 0); // a non-finisher's sums are no times
    SetSums(m, 4, 1900, 1.5, 900.5, 0.75);
    return m;
}

// The rows as the lines of the file, without line ends.
inline std::vector<std::string> TableLines(const RaceModel& m)
{
    std::vector<std::string> lines;
    for (const CsvRow& row : BuildPerformanceTable(m)) {
        lines.push_back(CsvLine(row));
    }
    return lines;
}

// Index of the row whose first cell is title; -1 when there is none.
inline int RowIndexOf(const std::vector<CsvRow>& rows, const std::string& title, int from = 0)
{
    for (int i = from; i < static_cast<int>(rows.size()); ++i) {
        if (!rows[i].empty() && rows[i][0] == title) {
            return i;
        }
    }
    return -1;
}

// Path of python3; empty when it is not installed.
inline QString PythonPath()
{
    return QStandardPaths::findExecutable("python3");
}

// The rows Python's strict csv reader finds in a file (which must start with the UTF-8 byte-order
// mark unless bomOptional).
inline std::vector<CsvRow> ReadWithPython(const std::string& path, bool bomOptional = false)
{
    QStringList args{QString(QARVEL_FIXTURES_DIR) + "/read_csv_rows.py", QString::fromStdString(path)};
    if (bomOptional) {
        args << "--bom-optional";
    }
    QProcess p;
    p.start(PythonPath(), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << "python could not read " << path << ": "
                               << p.readAllStandardError().toStdString();
    std::vector<CsvRow> rows;
    for (const QJsonValue& r : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        CsvRow row;
        for (const QJsonValue& cell : r.toArray()) {
            row.push_back(cell.toString().toStdString());
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace qarvel::testing_performance
