#include "window/panels/time_bar.h"

#include "platform/core/regional.h"
#include "platform/core/rounding.h"
#include "window/chart/frame_state.h"
#include "window/panels/boat_dots.h"
#include "window/panels/small_map.h"
#include "window/state/replay_clock_rules.h"

#include <algorithm>

namespace qarvel {

namespace {

bool OnTrackPage(const TUiState& ui)
{
    return ui.PageMode == TrackPage;
}

// Heading (whole degrees) against the true mean wind, folded once into -180..180.
bool SailsUpwind(double heading, int meanWindDirTrue)
{
    const double d = FoldDirection(static_cast<double>(Round(heading) - meanWindDirTrue));
    return d > -90 && d < 90;
}

// Boat 1's band: each point in the timeline colours the bar from the top down to its own time, so
// a row keeps the colour of the last point (in track order) whose row lies below it. Worked out
// from the last point back, each row is filled once.
void DrawWindBand(Canvas& bar, const TimeBarScale& scale, const RaceModel& model)
{
    const TTrackTables& tracks = model.tracks;
    const TRaceHeader& header = model.header;
    const int count = model.boats.BoatCount > 0 ? tracks.HeldPointCount(1) : 0;
    int covered = 1; // rows above this are coloured by a later point
    for (int i = count; i >= 1; --i) {
        const double t = tracks.TrackTime[1][i];
        if (!(t > header.TimelineStart && t < header.TimelineEnd)) {
            continue;
        }
        const int bottom = scale.BarYOfTime(t); // exclusive
        if (bottom > covered) {
            bar.BrushColor = SailsUpwind(tracks.TrackHeading[1][i], model.wind.MeanWindDirTrue)
                                 ? UpwindColor
                                 : DownwindColor;
            bar.FillRect(1, covered, TimeBarWidth - 2, bottom);
            covered = bottom;
        }
    }
}

void DrawBar(Canvas& bar, const TimeBarScale& scale, const RaceModel& model)
{
    const int h = scale.BarHeight();
    bar.PenColor = BlackColor;
    bar.BrushColor = TimeBarGround;
    bar.Rectangle(0, 0, TimeBarWidth, h);
    if (!scale.Usable()) {
        return;
    }
    DrawWindBand(bar, scale, model);
    const int y0 = scale.BarYOfTime(0);
    bar.BrushColor = StartLineColor;
    bar.FillRect(0, y0 - 1, TimeBarWidth, y0 + 1);
}

void DrawColumn(Canvas& back, QSize column, const TimeBarScale& scale, const RaceModel& model,
                const TReplayClock& clock)
{
    const int w = column.width();
    const int p = column.height();
    back.BrushColor = TimeBarColumnGround;
    back.FillRect(0, 0, w, p);
    if (scale.Usable()) {
        // Day and night: each row in the light of the time of day it stands for.
        for (int y = p - 1; y >= 0; --y) {
            const double d = TimeOfDayAt(clock.StartTimeOfDay, scale.TimeAtColumnY(y));
            const int c =
                std::clamp(RoundToInt(DaylightLevel(d, clock.Sunrise, clock.Sunset) * 2.55), 0, 255);
            back.PenColor = RGB(c, c, 192);
            back.MoveTo(0, y);
            back.LineTo(w, y);
        }
    }
    back.PenColor = RedColor;
    back.BrushColor = RedColor;
    back.Rectangle(5, p - 25, w - 5, p - 5);
    // The text's ground is the box's red; drawn clear, so a font with a taller cell than the
    // box leaves the box's outline as it is.
    back.FontColor = WhiteColor;
    back.BrushMode = BrushStyle::Clear;
    back.TextOut(7, p - 19, "START");
    back.BrushMode = BrushStyle::Solid;
    if (scale.Usable() && clock.RepeatSpanOn > 0 && model.edition != Edition::Edition2010) {
        const int y1 = scale.ColumnYOfTime(clock.SpanDragStart);
        const int y2 = scale.ColumnYOfTime(clock.SpanDragEnd);
        back.PenColor = RepeatSpanColor;
        back.BrushColor = RepeatSpanColor;
        back.Rectangle(5, std::min(y1, y2), w - 4, std::max(y1, y2));
    }
}

// The tip over the bar, in the user's language; D is the date and time under the mouse.
struct TipBox {
    std::string text;
    int width;
    int height;
};
TipBox TimeBarTip(const std::string& d, const TSettings& s, bool is2010)
{
    auto join = [&s](std::initializer_list<std::string> lines) {
        std::string out;
        for (const std::string& line : lines) {
            if (!out.empty()) {
                out += s.CrLf;
            }
            out += line;
        }
        return out;
    };
    const bool english = s.Language > 0;
    if (is2010) {
        if (english) {
            return {join({"Click to change the time.", "(" + d + ")", "(White zone = UpWind   )",
                          "(Gray zone   = DownWind )"}),
                    180, 55};
        }
        return {join({"クリックで時間を瞬時に変更します", "(白はUpWind、灰色はDownWind )", "(" + d + ")"}),
                220, 43};
    }
    if (english) {
        return {join({"Left click to change the time.", "(" + d + ")", "(White zone = UpWind   )",
                      "(Gray zone   = DownWind )", "", "Right drag to repeat selected", "time span"}),
                200, 93};
    }
    return {join({"左クリックで時間を瞬時に変更します", "(白はUpWind、灰色はDownWind )", "(" + d + ")", "",
                  "右ドラッグすると選択した範囲の時間帯", "を繰り返し表示します。",
                  "（右ｸﾘｯｸで範囲指定か解除します）"}),
            220, 90};
}

// Boat b's dot at time t: at the point whose interval holds t, found as the chart frame finds
// it, or left where it is.
SmallMapDotPreview DotAtTime(const RaceModel& model, const ChartProjection& map, int b, double t)
{
    SmallMapDotPreview dot;
    if (model.boats.BoatFocused[b] <= 0) {
        dot.change = SmallMapDotPreview::Change::Hide;
        return dot;
    }
    const TTrackTables& tracks = model.tracks;
    const int j = FindBracket(tracks.TrackTime[b], tracks.HeldPointCount(b), t, 0);
    if (j > 0) {
        const QPoint at = map.Point(tracks.TrackLat[b][j], tracks.TrackLon[b][j]);
        dot.change = SmallMapDotPreview::Change::Move;
        dot.Left = at.x();
        dot.Top = at.y();
    }
    return dot;
}

} // namespace

TimeBarPlaces PlaceTimeBar(QSize column)
{
    return {QRect(TimeBarLeft, TimeBarTop, TimeBarWidth, column.height() - TimeBarHeightMargin),
            QRect(0, 0, column.width(), column.height())};
}

TimeBarScale::TimeBarScale(const TRaceHeader& header, int barHeight)
    : start_(header.TimelineStart), end_(header.TimelineEnd), length_(header.TimelineLength),
      barHeight_(barHeight)
{
}

int TimeBarScale::BarYOfTime(double t) const
{
    return Usable() ? RoundToInt((end_ - t) * (barHeight_ - 1) / length_) : 0;
}

double TimeBarScale::TimeAtBarY(int y) const
{
    return Usable() ? static_cast<double>(Round(end_ - y / static_cast<double>(barHeight_) * length_))
                    : start_;
}

double TimeBarScale::ClickTimeAtBarY(int y) const
{
    double t = TimeAtBarY(y);
    if (t > end_) {
        t = end_ - PastEndBackOff;
    }
    if (t < start_) {
        t = start_;
    }
    return t;
}

int TimeBarScale::ColumnYOfTime(double t) const
{
    return Usable() ? RoundToInt((end_ - t) * barHeight_ / length_ + TimeBarTop) : 0;
}

double TimeBarScale::TimeAtColumnY(int y) const
{
    // The column's rows count the bar from one row below its top.
    return Usable() ? static_cast<double>(
                          Round(end_ - (y - (TimeBarTop + 1)) / static_cast<double>(barHeight_) * length_))
                    : start_;
}

void DrawTimeBar(const TimeBarCanvases& c, QSize column, const RaceModel& model, const TReplayClock& clock)
{
    const TimeBarPlaces places = PlaceTimeBar(column);
    const TimeBarScale scale(model.header, places.Bar.height());

    ResizeBitmap(c.Pointer.Bitmap(), TimePointerWidth, TimePointerHeight);
    c.Pointer.PenColor = RedColor;
    c.Pointer.BrushColor = RedColor;
    c.Pointer.Rectangle(0, 0, TimePointerWidth, TimePointerHeight);

    ResizeBitmap(c.Bar.Bitmap(), places.Bar.width(), places.Bar.height());
    if (places.Bar.height() > 0) {
        DrawBar(c.Bar, scale, model);
    }

    ResizeBitmap(c.Back.Bitmap(), places.Back.width(), places.Back.height());
    if (!places.Back.isEmpty()) {
        DrawColumn(c.Back, column, scale, model, clock);
    }
}

void DrawSpanDragFeedback(Canvas& back, int pressBarY, int mouseBarY)
{
    const int y1 = TimeBarTop + pressBarY;
    const int y2 = TimeBarTop + mouseBarY;
    back.BrushColor = RepeatSpanColor;
    back.FillRect(5, std::min(y1, y2), back.Bitmap().width() - 4, std::max(y1, y2));
}

TimeBarHoverResult HoverTimeBar(int y, const TimeBarScale& scale, int columnLeft, bool showNameTicked,
                                const RaceModel& model, const TChartView& view, const TReplayClock& clock,
                                const TSettings& settings, TUiState& ui)
{
    TimeBarHoverResult r;
    if (!scale.Usable()) {
        return r;
    }
    r.Handled = true;
    if (!showNameTicked) {
        ui.NameLevel = 0;
    }
    ui.TimeBarHover = 1; // the replay leaves the clock text to the mouse now
    double t = scale.TimeAtBarY(y);
    r.ClockText = ReplayClockText(model.header, t);
    t = std::clamp(t, model.header.TimelineStart, model.header.TimelineEnd);

    const int boats = model.boats.HeldCount();
    r.Dots.resize(boats + 1);
    const ChartProjection map = SmallMapProjectionOf(model, view);
    for (int b = 1; b <= boats; ++b) {
        r.Dots[b] = DotAtTime(model, map, b, t);
    }

    const bool is2010 = model.edition == Edition::Edition2010;
    if (settings.TipsOn > 0 && OnTrackPage(ui)) {
        const TipBox tip = TimeBarTip(r.ClockText, settings, is2010);
        r.ShowTip = true;
        r.TipText = tip.text;
        r.TipWidth = tip.width;
        r.TipHeight = tip.height;
        ui.HintX = columnLeft - tip.width - 2;
        ui.HintY = y;
    }
    if (!is2010) {
        // A drag under way starts at a row of the bar, the top row included.
        r.DragFeedback = clock.SpanDragY >= 0;
        r.RestoreChart = true;
    }
    return r;
}

TimeBarPressResult PressTimeBar(int y, MouseButton button, const TimeBarScale& scale, const TUiState& ui,
                                const RaceModel& model, TReplayClock& clock, TFinishAnnouncements& announced,
                                TBoatFrame& frame, TExportState& exports)
{
    TimeBarPressResult r;
    if (!scale.Usable()) {
        return r;
    }
    clock.SpanDragY = -1;
    // The time under the mouse only means something on the Track page; elsewhere the chart is
    // not shown and a press must not paint it over the page.
    if (!OnTrackPage(ui)) {
        return r;
    }
    const double t = scale.ClickTimeAtBarY(y);
    const bool is2010 = model.edition == Edition::Edition2010;
    if (button != MouseButton::Left && !is2010) {
        clock.SpanDragStart = t;
        clock.SpanDragY = y;
        r.DragStarted = true;
        return r;
    }
    clock.ReplayTime = t;
    r.Jumped = true;
    if (is2010 && ui.AutoTrace <= 0) {
        r.Redraw = TimeBarRedraw::StillOverview;
    } else {
        // Every finish up to the new time is announced again by the next replay tick, and the
        // frame's bracket searches start afresh.
        announced.FinisherCount = 0;
        r.HideFinishPanels = true;
        for (int b = 1; b <= MaxBoats; ++b) {
            announced.FinishShown[b] = 0;
            frame.CurPoint[b] = 0;
        }
        r.Redraw = TimeBarRedraw::ChartFrame;
    }
    const double second = static_cast<double>(Round(clock.ReplayTime));
    r.ClockText = ReplayClockText(model.header, second);
    exports.ClickedDateTime = model.header.RaceStartLocal + second / SecondsPerDay;
    return r;
}

TimeBarReleaseResult ReleaseTimeBar(int y, MouseButton button, const TimeBarScale& scale, const TUiState& ui,
                                    const RaceModel& model, TReplayClock& clock)
{
    TimeBarReleaseResult r;
    // The 2010 edition has no repeat span.
    if (model.edition == Edition::Edition2010 || !scale.Usable()) {
        return r;
    }
    if (OnTrackPage(ui) && button == MouseButton::Right) {
        clock.SpanDragEnd = scale.ClickTimeAtBarY(y);
        if (std::abs(clock.SpanDragEnd - clock.SpanDragStart) > ShortestRepeatSpan) {
            clock.RepeatSpanOn = 1;
            clock.RepeatSpanStart = std::min(clock.SpanDragStart, clock.SpanDragEnd);
            clock.RepeatSpanEnd = std::max(clock.SpanDragStart, clock.SpanDragEnd);
        } else {
            clock.RepeatSpanOn = 0;
        }
        r.SpanChanged = true;
    }
    clock.SpanDragY = -1;
    return r;
}

bool PressTimeBarBackground(int y, int columnHeight, const TRaceHeader& header, TReplayClock& clock)
{
    if (y <= columnHeight - StartAreaHeight) {
        return false;
    }
    clock.ReplayTime = header.TimelineStart;
    return true;
}

void ShowTimeBar(const TimeBarControls& c, const RaceModel& model, const TReplayClock& clock)
{
    const QSize column = c.Column->size();
    const TimeBarPlaces places = PlaceTimeBar(column);
    QRect bar = places.Bar;
    bar.setHeight(std::max(0, bar.height())); // a column too low for a bar leaves none
    c.Bar->setGeometry(bar);
    c.Pointer->setGeometry(TimePointerLeft, c.Pointer->y(), TimePointerWidth, TimePointerHeight);
    c.Back->setGeometry(places.Back);
    Canvas barCanvas(c.Bar->Picture());
    Canvas pointerCanvas(c.Pointer->Picture());
    Canvas backCanvas(c.Back->Picture());
    DrawTimeBar({barCanvas, pointerCanvas, backCanvas}, column, model, clock);
    for (ImageBox* image : {c.Back, c.Pointer, c.Bar}) {
        image->Changed();
    }
}

TimeBarScale ScaleOfTimeBar(const TimeBarControls& c, const TRaceHeader& header)
{
    return TimeBarScale(header, PlaceTimeBar(c.Column->size()).Bar.height());
}

void ShowSmallMapPreview(const TimeBarHoverResult& hover, BoatDots& dots)
{
    const int count = std::min(static_cast<int>(hover.Dots.size()) - 1, dots.Count());
    for (int b = 1; b <= count; ++b) {
        switch (hover.Dots[b].change) {
        case SmallMapDotPreview::Change::Move:
            dots.Move(b, QPoint(hover.Dots[b].Left, hover.Dots[b].Top));
            dots.SetShown(b, true);
            break;
        case SmallMapDotPreview::Change::Hide:
            dots.SetShown(b, false);
            break;
        case SmallMapDotPreview::Change::Keep:
            break;
        }
    }
}

std::string ReplayClockText(const TRaceHeader& header, double replaySecond)
{
    return DateTimeToText(header.RaceStartLocal + replaySecond / SecondsPerDay);
}

} // namespace qarvel
