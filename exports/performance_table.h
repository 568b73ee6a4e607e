#pragma once
// The performance table: every boat's leg times, positions at each course item, sailed
// distances, boat speeds, the upwind/downwind summary and the differences from the best boat,
// built from the race model as rows of cells. The form writes them as NoName.csv.

#include "exports/csv_writer.h"
#include "racedata/race_model.h"

#include <string>
#include <vector>

namespace qarvel {

// File name of the table in the Documents folder.
inline constexpr const char* PerformanceTableFileName = "NoName.csv";

// Documents folder + "/NoName.csv".
std::string PerformanceTablePath(const std::string& documentsDir);

// The rows of the table, in English whatever the interface language. Numbers are written with "."
// whatever the user's decimal separator; a cell that has no data reads "-".
std::vector<CsvRow> BuildPerformanceTable(const RaceModel& model);

// The bytes of NoName.csv: the rows as a UTF-8 comma-separated file.
std::string PerformanceTableText(const RaceModel& model);

// The number forms of the table's cells.
// Whole: rounded to the nearest integer, halves to the even neighbour (83.5 -> 84, 82.5 -> 82).
std::string WholeText(double value);
// Four decimals: the decimal text cut (never rounded) after the fourth digit behind the "."
// (0.12349 -> 0.1234, 1.5 -> 1.5000); a text without "." stays as it is (2 -> 2).
std::string FourDecimalText(double value);
// The first five characters of the decimal text (12.3456 -> 12.34, 6 -> 6).
std::string FiveCharText(double value);
// The decimal text cut before its "." (123.9 -> 123).
std::string BearingText(double value);

} // namespace qarvel
