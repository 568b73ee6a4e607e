#pragma once
// The finish lists: the overall list of finishers (revealed row by row as the replay announces
// finishes), the per-class lists, and the full-window results at the end of a small-screen replay.

#include "platform/gui/canvas.h"
#include "racedata/boat_table.h"
#include "racedata/course.h"
#include "racedata/race_results.h"
#include "window/state/finish_announcements.h"

#include <QRect>
#include <QSize>

#include <string>
#include <vector>

namespace qarvel {

constexpr int FinishRowPitch = 15;
constexpr int FinishBarHeight = 13;
// The overall list: one column 185 px wide, bars from x 5 to 180, 6 px of frame in its height.
constexpr int ResultColumnWidth = 185;
constexpr int ResultBarLeft = 5;
constexpr int ResultBarRight = 180;
constexpr int ResultListFrame = 6;
// Finishers are listed when they finished within ten days; the full-window results take a week.
constexpr double ListedFinishLimit = 864000.0;
constexpr double FullScreenFinishLimit = 604800.0;
// The class lists: a 100 px column per class.
constexpr int ClassColumnWidth = 100;
constexpr int ClassBarWidth = 95;
// The full-window results: columns 210 px apart, bars 180 px wide, rows from y 20.
constexpr int FullResultColumnPitch = 210;
constexpr int FullResultBarWidth = 180;

// What the lists read of the race.
struct FinishListInputs {
    const TBoatTable& boats;
    const TClassTable& classes;
    const TCourse& course;
    const TRaceResults& results;
    const TFinishAnnouncements& announced; // the class lists draw only the announced rows
};

// One row as drawn: its boat, its bar and its text.
struct FinishRow {
    int Boat = 0;
    QRect Bar;
    std::string Text;
};

// The finishers within a time limit, in (rank, boat) order: boats sharing a rank each get a row.
std::vector<int> FinishersInOrder(const FinishListInputs& in, double limitSeconds);
// " 3  Boat  (+125sec)": rank, name and seconds behind the first finisher.
std::string ResultRowText(const FinishListInputs& in, int boat);

// The overall list. It continues in further columns when its rows would not fit the chart.
struct ResultListShape {
    bool Drawn = false;          // a race without a line has no list
    int Listed = 0;              // finishers listed
    int RowsPerColumn = 1;       // at least 1
    QSize Picture;               // the whole list, every column
    std::vector<FinishRow> Rows; // the rows drawn
};
// The shape of the list for a chart of this height, without drawing.
ResultListShape ShapeResultList(const FinishListInputs& in, int chartHeight);
// The size of pnlScore that shows the first `announced` rows (at least the frame).
QSize RevealedResultList(const ResultListShape& shape, int announced);
// Draws the list into a picture of shape.Picture's size (the canvas's bitmap is resized): black,
// with the first `shownRows` rows (the others stay black, so a later column shows no row early).
ResultListShape DrawResultList(Canvas& canvas, const FinishListInputs& in, int chartHeight, int shownRows);

// The per-class lists; only announced finishers (FinishShown) are drawn, each on its final row.
struct ClassResultsShape {
    bool Drawn = false; // only with classes on
    QSize Picture;
    std::vector<FinishRow> Rows;
};
ClassResultsShape DrawClassResults(Canvas& canvas, const FinishListInputs& in);

// The full-window results over the chart: every finisher within a week, columns top to bottom,
// left to right. Nothing is drawn for a race without a line.
struct FullResultsShape {
    bool Drawn = false;
    int RowsPerColumn = 1;
    std::vector<FinishRow> Rows;
};
FullResultsShape DrawFullScreenResults(Canvas& canvas, const FinishListInputs& in, int chartWidth,
                                       int chartHeight, TColor seaColor);

} // namespace qarvel
