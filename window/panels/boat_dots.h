#pragma once
// The boats' dots on the small map: one widget over the logo panel that draws every shown dot,
// boat 1 on top, each a 7-pixel disc in the boat's colour with a white ring. One widget rather
// than one per boat: a replay frame moves a few dots, and the panel then repaints through a
// single layer instead of walking 81 controls.
//
// The mouse goes through to what lies under it (the small map, the panel).

#include "platform/core/color.h"
#include "racedata/boat_table.h"
#include "window/chart/small_map_marks.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <vector>

namespace qarvel {

// A dot's size, and its place before a frame has placed it: a column down the panel.
constexpr int BoatDotSize = 7;
constexpr int BoatDotLeft = 70;
constexpr int BoatDotPitch = 4;

class BoatDots : public QWidget {
public:
    // Lies over the whole of panel, above what the panel holds so far.
    explicit BoatDots(QWidget* panel);

    // The dots of a new race, every one shown at its place in the column, and the layer above
    // what the panel holds.
    void Reset(const TBoatTable& boats);
    // No dots (the race is gone).
    void Clear();

    int Count() const { return static_cast<int>(dots_.size()) - 1; }
    // Boat b's dot: its box on the panel, and whether it is shown.
    QRect Box(int b) const;
    bool Shown(int b) const;

    void Move(int b, QPoint topLeft);
    void SetShown(int b, bool shown);
    // Moves the dots to where a frame placed them (when it says they move).
    void Place(const SmallMapDots& places);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Dot {
        QPoint topLeft;
        QImage look; // the dot drawn once, on a clear ground: a frame only copies it
        bool shown = false;
    };
    bool Has(int b) const { return b >= 1 && b <= Count(); }

    std::vector<Dot> dots_{1}; // 1..Count()
};

} // namespace qarvel
