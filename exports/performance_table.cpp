/*
 * Turns one race model into the rows of a table and, from those, into CSV text. A single object
 * holds references to the model, fixes the item, leg and boat counts, picks the best boat, and
 * then appends the sections in their printed order to one row list that the caller receives.
 * Before a time is subtracted or a distance divided, small predicates decide whether the value
 * exists; where it does not, the cell gets a dash so that the columns stay in line. The cut number
 * forms at the end share one decimal text, and the signs of differences are chosen from the
 * finished text, not from the raw value.
 */
#include "exports/performance_table.h"

#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "racedata/course_legs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

namespace qarvel {

namespace {

// Only a finish time below this can make a boat the best boat.
constexpr double BestFinishLimit = 1000000.0;

const char* const CorrectedTimeNote =
    "NOTE: All data related \"time\" including BSP are corrected by TCC/TMF";
const char* const Separator = " ";

// The general decimal text with "."; a tiny value that the general text would give with an
// exponent is written in plain digits, so that the cut forms cut at its "." as they do elsewhere.
std::string DecimalText(double value)
{
    std::string text = FloatToDataText(value);
    // Large values keep whatever exponent they have, and infinity and NaN leave here too, because
    // the digit count below is worked out for finite values under 1.
    if (text.find('E') == std::string::npos || !std::isfinite(value) || std::fabs(value) >= 1.0) {
        return text;
    }
    // Keeps 15 significant digits: for 0.00001234 the floor of the logarithm is -5, which gives 19
    // decimals, the first four of them zeros.
    const int digits = 14 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    char buf[400]; // room for the 340 digits and "-0."
    const auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, std::clamp(digits, 0, 340));
    text.assign(buf, ec == std::errc() ? end : buf);
    // A value under 1 gets at least 15 decimals here, so a "." is present and the stripping stops
    // there at the latest; the "0" in front of it survives.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// True when a number text is zero in every digit ("0", "0.0000", "-0.00").
bool IsZeroText(const std::string& text)
{
    // Judges the written digits, not the value: -0.00004 cut to "-0.0000" counts as zero, and so
    // does an empty text.
    return text.find_first_of("123456789") == std::string::npos;
}

// A difference: "+" in front when what is written is above 0; a difference that is written as
// zero is "0" or "0.0000", never with a sign.
std::string SignedText(std::string text)
{
    if (IsZeroText(text)) {
        // The emptiness test must come first, since an empty text passes as zero and has no front
        // character.
        if (!text.empty() && text.front() == '-') {
            text.erase(0, 1);
        }
        return text;
    }
    return text.front() == '-' ? text : "+" + text;
}

// Serves one table: Build moves the rows out, so a second table needs a new object. The model is
// held by reference and must outlive it.
class PerformanceTable {
public:
    // The clamp keeps later loops inside the course table, and the leg count stops at 0 for an
    // empty course: 5 items give 4 legs, 0 or 1 item gives none. The best boat is found in the
    // body because the search needs the item and boat counts.
    explicit PerformanceTable(const RaceModel& model)
        : m_(model), r_(model.results), course_(model.course),
          items_(std::clamp(model.course.CourseCount, 0, MaxCourseItems)), legs_(std::max(items_ - 1, 0)),
          boats_(model.boats.HeldCount()), ct_(model.header.CTMode > 0)
    {
        best_ = FindBestBoat();
    }

    std::vector<CsvRow> Build()
    {
        Heading();
        TimeByLeg();
        Gap();
        PositionByItem();
        Gap();
        CourseLength();
        Gap();
        SailedDistance();
        Gap();
        BoatSpeed();
        Gap();
        Summary();
        Gap();
        Comparison();
        return std::move(rows_);
    }

private:
    // --- the model's values, read only inside the result tables --------------------------------

    // Passing time of boat b at course item k; items outside the timed ones were never passed.
    double Time(int b, int k) const
    {
        return k >= 1 && k <= MaxTimedCourseItems ? r_.MarkTime[b][k] : NotPassedTime;
    }
    // Metres sailed on leg k (the whole race at k = the item count); 0 outside the timed items.
    double Dist(int b, int k) const
    {
        return k >= 1 && k <= MaxTimedCourseItems ? r_.LegSailedDist[b][k] : 0;
    }
    // A NaN time fails this comparison, so it counts as not passed.
    bool Passed(int b, int k) const { return Time(b, k) < NotPassedLimit; }

    // Leg 1 is timed from the gun.
    double LegTime(int b, int j) const { return j == 1 ? Time(b, 2) : Time(b, j + 1) - Time(b, j); }
    // Testing the far end is enough. If the near end was missed, its time is at or above
    // NotPassedLimit while the far end is below it, so the difference is negative and the leg is
    // refused.
    bool LegTimed(int b, int j) const { return Passed(b, j + 1) && LegTime(b, j) > 0; }
    bool LegSpeedKnown(int b, int j) const { return LegTimed(b, j) && Dist(b, j) > 0; }
    // Needs LegSpeedKnown first, which rules out a division by zero. For example, 1852 m in 600 s
    // gives 6 knots.
    double LegSpeed(int b, int j) const { return Dist(b, j) / LegTime(b, j) * 3600 / MetresPerNauticalMile; }

    double FinishTime(int b) const { return Time(b, items_); }
    // The item count is tested first so that an empty course has no finisher; a finish time of 0
    // or less is no finish either.
    bool Finished(int b) const { return items_ >= 1 && Passed(b, items_) && FinishTime(b) > 0; }
    bool RaceSpeedKnown(int b) const { return Finished(b) && Dist(b, items_) > 0; }
    double RaceSpeed(int b) const { return Dist(b, items_) / FinishTime(b) * 3600 / MetresPerNauticalMile; }

    // The upwind and downwind sums are whole-race times only for a boat that passed every item:
    // the race data leaves out the legs of a missed item, the start included.
    bool SumsAreTimes(int b) const
    {
        if (!Finished(b) || !PassedEveryCourseItem(m_, b)) {
            return false;
        }
        // Zero is accepted, since a course may have no leg of that kind; Summary then writes its
        // speeds as "0" instead of dividing by it.
        auto isTime = [](double t) { return std::isfinite(t) && t >= 0 && t < NotPassedLimit; };
        return isTime(r_.UpTime[b]) && isTime(r_.DnTime[b]);
    }

    // The first boat in table order with the smallest finish time; 0 when nobody finished.
    int FindBestBoat() const
    {
        int best = 0;
        double bestTime = BestFinishLimit;
        for (int b = 1; b <= boats_; ++b) {
            // The strict comparison keeps the earlier boat on a tie: times 3600, 3500 and 3500
            // pick boat 2.
            if (Finished(b) && FinishTime(b) < bestTime) {
                bestTime = FinishTime(b);
                best = b;
            }
        }
        return best;
    }

    // 1 + the boats that passed item k earlier: equal times share a rank (1, 1, 3).
    int Rank(int b, int k) const
    {
        int ahead = 0;
        for (int c = 1; c <= boats_; ++c) {
            // A boat that missed the item has a time at or above the limit, so it cannot be ahead
            // of one that passed. The boat itself is also compared, but is not earlier than
            // itself.
            if (Time(c, k) < Time(b, k)) {
                ++ahead;
            }
        }
        return 1 + ahead;
    }

    // --- texts ---------------------------------------------------------------------------------

    std::string Name(int b) const { return SpreadsheetText(m_.boats.BoatName[b]); }
    std::string Item(int k) const { return SpreadsheetText(course_.Course[k]); }
    // Leg j runs from item j to item j + 1. The first leg begins with "ST" whatever the first item
    // is called.
    std::string LegName(int j) const { return (j == 1 ? std::string("ST") : Item(j)) + "->" + Item(j + 1); }
    std::string PointOfSail(int j) const
    {
        // Any other leg yields an empty text, which still fills its cell and keeps the later marks
        // above their own legs.
        switch (course_.LegPointOfSail[j]) {
        case LegUp:
            return "(UP)";
        case LegDown:
            return "(DN)";
        default:
            return "";
        }
    }
    double MagneticBearing(int j) const
    {
        // One turn is added or taken off at most, which is enough while the bearing is within 0 to
        // 360 and the variation is below a full turn: 5 - 8 becomes 357, and 355 + 8 becomes 3.
        // Exactly 360 is left as 360.
        double brg = course_.LegBearing[j] - m_.header.MagVariation;
        if (brg < 0) {
            brg += 360;
        }
        if (brg > 360) {
            brg -= 360;
        }
        return brg;
    }
    // Nautical miles of the legs with the given point of sail.
    double CourseMiles(int pointOfSail) const
    {
        double miles = 0;
        for (int j = 1; j <= legs_; ++j) {
            // Legs that are neither upwind nor downwind enter neither sum, so the two sums can add
            // up to less than the course length.
            if (course_.LegPointOfSail[j] == pointOfSail) {
                miles += course_.LegLength[j] / MetresPerNauticalMile;
            }
        }
        return miles;
    }

    // --- rows ----------------------------------------------------------------------------------

    void Add(CsvRow row) { rows_.push_back(std::move(row)); }
    void Gap()
    {
        Add({Separator});
        Add({Separator});
    }
    // A row that starts with the given cell and then has one cell per leg.
    CsvRow LegRow(std::string first, const std::function<std::string(int)>& cell) const
    {
        CsvRow row{std::move(first)};
        for (int j = 1; j <= legs_; ++j) {
            row.push_back(cell(j));
        }
        return row;
    }
    CsvRow PointOfSailRow() const
    {
        return LegRow("", [this](int j) { return PointOfSail(j); });
    }
    CsvRow LegHeader(const std::string& first, const std::string& total) const
    {
        // The total follows the last leg, so a boat row under this header must write one cell per
        // leg and then its total.
        CsvRow row = LegRow(first, [this](int j) { return LegName(j); });
        row.push_back(total);
        return row;
    }
    // One row per boat: the name, then what the section writes for that boat.
    void BoatRows(const std::function<void(int, CsvRow&)>& cells)
    {
        // Boat numbers start at 1. A boat without results still gets its row, filled by the
        // section with dashes.
        for (int b = 1; b <= boats_; ++b) {
            CsvRow row{Name(b)};
            cells(b, row);
            Add(std::move(row));
        }
    }

    void Heading()
    {
        if (ct_) {
            Add({CorrectedTimeNote});
        }
        Add({SpreadsheetText(m_.header.RaceTitle)});
        Add({"Start Time", DateTimeToText(m_.header.RaceStartLocal)});
        // The mean wind is kept unwrapped (magnetic variation plus the magnetic mean).
        const int wind = ((m_.wind.MeanWindDirTrue % 360) + 360) % 360;
        // C++ gives a remainder the sign of its left operand, hence the second step above: -10
        // becomes 350, 370 becomes 10 and 360 becomes 0.
        Add({"Mean Wind Dir", std::to_string(wind) + " deg"});
        Add({Separator});
    }

    void TimeByLeg()
    {
        Add({"Time by each leg (Sec)"});
        CsvRow marks = PointOfSailRow();
        // With corrected times a factor column follows the names. It has to go into the marks, the
        // header and the boat rows alike, or the legs would stand under the wrong titles.
        if (ct_) {
            marks.insert(marks.begin() + 1, "");
        }
        Add(marks);
        CsvRow header = LegHeader("Boat Name", "Total(A)");
        if (ct_) {
            header.insert(header.begin() + 1, "TCC/TMF");
        }
        // These five titles match the cells pushed after the finish time below, blanks included;
        // change both together.
        header.insert(header.end(), {"", "Sail Dist(B)", "BSP(C=B/A)", "", "Start Time"});
        Add(header);
        BoatRows([this](int b, CsvRow& row) {
            if (ct_) {
                row.push_back(FloatToDataText(m_.boats.Handicap[b]));
            }
            for (int j = 1; j <= legs_; ++j) {
                // Leg 1 includes the delay at the start: a boat that starts at 20 s and reaches
                // item 2 at 620 s shows 620, not 600.
                row.push_back(LegTimed(b, j) ? WholeText(LegTime(b, j)) : "-");
            }
            row.push_back(Finished(b) ? WholeText(FinishTime(b)) : "-");
            row.push_back("");
            // The distance does not depend on a finish, so a boat that retired can show one while
            // its speed stays a dash.
            row.push_back(Dist(b, items_) > 0 ? FourDecimalText(Dist(b, items_) / MetresPerNauticalMile)
                                              : "-");
            row.push_back(RaceSpeedKnown(b) ? FourDecimalText(RaceSpeed(b)) : "-");
            // A start at or before the gun, or none, has no start time to show.
            const bool started = items_ >= 1 && Passed(b, 1) && Time(b, 1) > 0;
            row.push_back(Separator);
            row.push_back(started ? WholeText(Time(b, 1)) : "-");
        });
    }

    void PositionByItem()
    {
        Add({"Position by each Mark/Line"});
        CsvRow header{"Boat Name"};
        for (int k = 1; k <= items_; ++k) {
            // The last item is tested before the first, so the single item of a one-item course is
            // titled FINISH.
            header.push_back(k == items_ ? "FINISH" : k == 1 ? "START" : Item(k));
        }
        Add(header);
        BoatRows([this](int b, CsvRow& row) {
            for (int k = 1; k <= items_; ++k) {
                row.push_back(Passed(b, k) ? std::to_string(Rank(b, k)) : "-");
            }
        });
    }

    void CourseLength()
    {
        const double up = CourseMiles(LegUp);
        const double down = CourseMiles(LegDown);
        Add({"Course Length by each leg (N Miles)"});
        Add(LegHeader("Line/Mark", "Total(A)"));
        CsvRow marks = LegRow("Point of sail", [this](int j) { return PointOfSail(j); });
        // The two blanks stand under Total(A) and the spacer column, which puts the titles above
        // the two sums added to the length row.
        marks.insert(marks.end(), {"", "", "UP_DIST", "DN_DIST"});
        Add(marks);
        // Leg lengths, then the whole course under Total(A).
        CsvRow length = LegRow("Length", [this](int j) {
            return FourDecimalText(course_.LegLength[j] / MetresPerNauticalMile);
        });
        // The slot after the last leg holds the whole course: with 4 items, slots 1 to 3 are legs
        // and slot 4 is the total. Without items there is no such slot to read.
        length.push_back(items_ >= 1 ? FourDecimalText(course_.LegLength[items_] / MetresPerNauticalMile)
                                     : "-");
        length.insert(length.end(), {"", FloatToDataText(up), FloatToDataText(down)});
        Add(length);
        CsvRow bearing = LegRow("BRG(deg/Mag)", [this](int j) { return BearingText(MagneticBearing(j)); });
        bearing.push_back("-");
        Add(bearing);
    }

    void SailedDistance()
    {
        Add({"Sailed Distance by each leg (N Miles)"});
        Add(PointOfSailRow());
        Add(LegHeader("Boat Name", "Total(B)"));
        BoatRows([this](int b, CsvRow& row) {
            // Runs one past the last leg, because the entry at the item count is the race total.
            // With an empty course it still runs once, to put a dash under the total.
            for (int k = 1; k <= std::max(items_, 1); ++k) {
                row.push_back(Dist(b, k) > 0 && k <= items_
                                  ? FourDecimalText(Dist(b, k) / MetresPerNauticalMile)
                                  : "-");
            }
        });
    }

    void BoatSpeed()
    {
        Add({"Boat speed by each leg (KTS)"});
        Add(PointOfSailRow());
        Add(LegHeader("Boat Name", "Ave(C)"));
        BoatRows([this](int b, CsvRow& row) {
            for (int j = 1; j <= legs_; ++j) {
                row.push_back(LegSpeedKnown(b, j) ? FourDecimalText(LegSpeed(b, j)) : "-");
            }
            // Whole distance over finish time, not the mean of the leg speeds: one mile in 600 s
            // and one in 1200 s give 4 knots, while the legs read 6 and 3.
            row.push_back(RaceSpeedKnown(b) ? FourDecimalText(RaceSpeed(b)) : "-");
        });
    }

    void Summary()
    {
        const double up = CourseMiles(LegUp);
        const double down = CourseMiles(LegDown);
        Add({"SUMMARY OF SAILING PERFORMANCE"});
        Add({"", "(UP)", "(UP)", "(UP)", "(UP)", "", "(DN)", "(DN)", "(DN)", "(DN)"});
        Add({"BOAT NAME", "TIME", "DIST", "BSP", "VMC", "", "TIME", "DIST", "BSP", "VMC"});
        BoatRows([&](int b, CsvRow& row) {
            const bool times = SumsAreTimes(b);
            // BSP and VMC divide by the same time but use different miles, those sailed and those
            // of the course. In 1800 s, 2.5 miles sailed along 2 course miles give 5 and 4. The
            // distance is shown even when the times are withheld.
            auto sums = [&](double time, double dist, double courseMiles) {
                auto perHour = [&](double miles) {
                    return time > 0 ? FiveCharText(miles * 3600 / time) : "0";
                };
                row.push_back(times ? WholeText(time) : "-");
                row.push_back(std::isfinite(dist) ? FiveCharText(dist) : "-");
                row.push_back(times ? perHour(dist) : "-");
                row.push_back(times ? perHour(courseMiles) : "-");
            };
            sums(r_.UpTime[b], r_.UpDist[b], up);
            row.push_back("");
            sums(r_.DnTime[b], r_.DnDist[b], down);
        });
    }

    void Comparison()
    {
        // This is 0 when no boat qualifies as best. The tests below check it before reading that
        // boat's results, so the comparison cells become dashes.
        const int B = best_;
        Add({"COMPARISON OF DATA (Best boat:=0"});
        Add({Separator});

        Add({"Difference of Time by each leg (SEC: difference from Best Boat)"});
        Add(PointOfSailRow());
        Add(LegHeader("Boat Name", "Total(B)"));
        // A leg both boats passed at both ends.
        auto bothPassed = [&](int b, int j) {
            return B > 0 && Passed(b, j) && Passed(b, j + 1) && Passed(B, j) && Passed(B, j + 1);
        };
        BoatRows([&](int b, CsvRow& row) {
            for (int j = 1; j <= legs_; ++j) {
                row.push_back(bothPassed(b, j) ? WholeText(LegTime(b, j) - LegTime(B, j)) : "-");
            }
            const bool finished = B > 0 && items_ >= 1 && Passed(b, items_);
            // The best boat itself reads "0"; a boat finishing 120 s later reads "+120".
            row.push_back(finished ? SignedText(WholeText(FinishTime(b) - FinishTime(B))) : "-");
        });
        Gap();

        Add({"Difference of Sailed Distance by each leg (Meters)"});
        Add(PointOfSailRow());
        Add(LegHeader("Boat Name", "Total(B)"));
        BoatRows([&](int b, CsvRow& row) {
            for (int k = 1; k <= std::max(items_, 1); ++k) {
                // As in the distance section, the last k is the race total, and a distance of 0
                // means there is nothing to compare.
                const bool known = B > 0 && k <= items_ && Dist(b, k) > 0 && Dist(B, k) > 0;
                row.push_back(known ? SignedText(WholeText(Dist(b, k) - Dist(B, k))) : "-");
            }
        });
        Gap();

        Add({"Difference of Boat speed by each leg (KTS)"});
        Add(PointOfSailRow());
        Add(LegHeader("Boat Name", "Ave(C)"));
        BoatRows([&](int b, CsvRow& row) {
            for (int j = 1; j <= legs_; ++j) {
                const bool known = B > 0 && LegSpeedKnown(b, j) && LegSpeedKnown(B, j);
                // Subtracts first and cuts afterwards, so the cell can differ from the printed
                // speeds in the last digit: 6.12350 and 6.12349 print as 6.1235 and 6.1234, yet
                // their difference prints as 0.0000.
                row.push_back(known ? SignedText(FourDecimalText(LegSpeed(b, j) - LegSpeed(B, j))) : "-");
            }
            const bool known = B > 0 && RaceSpeedKnown(b) && RaceSpeedKnown(B);
            row.push_back(known ? SignedText(FourDecimalText(RaceSpeed(b) - RaceSpeed(B))) : "-");
        });
    }

    const RaceModel& m_;
    const TRaceResults& r_;
    const TCourse& course_;
    const int items_; // course items, within the course table
    // Initialised from the item count, so it must stay declared after it: members are initialised
    // in the order of declaration.
    const int legs_;
    const int boats_; // boats, within the boat table
    const bool ct_;
    int best_ = 0;
    std::vector<CsvRow> rows_;
};

} // namespace

std::string WholeText(double value)
{
    return std::to_string(Round(value));
}

std::string FourDecimalText(double value)
{
    std::string text = DecimalText(value);
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) {
        return text;
    }
    // The zeros guarantee four digits behind the "." before the cut: "1.5" grows to "1.500000" and
    // is cut to "1.5000". Negative values are cut towards zero, -0.12349 to -0.1234.
    text += "00000";
    return text.substr(0, dot + 5);
}

std::string FiveCharText(double value)
{
    // The sign and the "." count among the five characters, so -12.345 becomes "-12.3".
    return DecimalText(value).substr(0, 5);
}

std::string BearingText(double value)
{
    const std::string text = DecimalText(value);
    // Without a "." the search gives npos, and the whole text is kept.
    return text.substr(0, text.find('.'));
}

std::string PerformanceTablePath(const std::string& documentsDir)
{
    return JoinPath(documentsDir, PerformanceTableFileName);
}

std::vector<CsvRow> BuildPerformanceTable(const RaceModel& model)
{
    // The temporary lives until the end of this statement, and the returned rows own their texts,
    // so they do not depend on the model afterwards.
    return PerformanceTable(model).Build();
}

std::string PerformanceTableText(const RaceModel& model)
{
    return CsvDocument(BuildPerformanceTable(model));
}

} // namespace qarvel
