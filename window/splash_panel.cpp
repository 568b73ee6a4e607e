/*
 * Makes the dark blue panel shown while a race loads and works out where its parts go. Place
 * gathers the sizes of the panel, picture and title, LayOutSplashColumn turns them into positions
 * without touching a control, and Place applies them. Place reads the panel's size and the cover
 * picture but changes neither, so both must be up to date before it runs. ShowProgress then paints
 * on the same bar picture that Place has drawn empty.
 */
#include "window/splash_panel.h"

#include "platform/core/rounding.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control_table.h"
#include "window/panels/design_pictures.h"
#include "window/panels/load_progress.h"

#include <QPalette>

#include <algorithm>

namespace qarvel {

SplashColumn LayOutSplashColumn(const SplashColumnInput& in)
{
    constexpr int TitleAbove = 70, TitleLowest = 110, SubtitleAbove = 130, SubtitleLowest = 50;
    constexpr int ProgressBelow = 20, BarBelow = 45;
    SplashColumn c;
    // A picture of size 0 passes through: the h > 0 and w > 0 tests below keep it out of the
    // divisions.
    int w = std::max(0, in.PictureWidth);
    int h = std::max(0, in.PictureHeight);
    // The picture's top stays below the title; the bar's bottom above the maker's lines.
    const int highestTop = TitleLowest + in.TitleHeight;
    // The lowest the picture's bottom may reach. With MakerLinesTop at 405 it is 405 - 45 - 18 =
    // 342.
    const int lowestBottom = in.MakerLinesTop - BarBelow - SplashProgressHeight;
    int top = RoundToInt((in.PanelHeight - h) / 2.0);
    if (top < highestTop) {
        top = highestTop;
    }
    if (top + h > lowestBottom) {
        // The title's limit wins over the lower one. A picture 300 high between 140 and 342 gets
        // max(140, 42) = 140 and still reaches too far, which the scaling below takes up.
        top = std::max(highestTop, lowestBottom - h);
    }
    // Smaller, with its shape kept, when it fits neither way (or is wider than the panel).
    double scale = 1.0;
    // In that case the scale is (342 - 140) / 300, about 0.673: the height becomes 202 and the bar
    // ends exactly at 405. The max keeps the scale above zero when no room is left.
    if (h > 0 && top + h > lowestBottom) {
        scale = std::max(1, lowestBottom - top) / static_cast<double>(h);
    }
    // Replaces the height's scale instead of multiplying it. This runs only where that scale
    // leaves the picture too wide, so the new one is smaller and the height still fits.
    if (w > 0 && w * scale > in.PanelWidth) {
        scale = std::max(1, in.PanelWidth) / static_cast<double>(w);
    }
    if (scale < 1.0) {
        w = std::max(1, RoundToInt(w * scale));
        h = std::max(1, RoundToInt(h * scale));
    }
    c.PictureWidth = w;
    c.PictureHeight = h;
    c.PictureTop = top;
    c.PictureLeft = RoundToInt((in.PanelWidth - w) / 2.0);
    // As top is at least 110 + TitleHeight, a title held at 110 still ends no lower than the
    // picture's top.
    c.TitleTop = std::max(top - TitleAbove, TitleLowest);
    c.SubtitleTop = std::max(top - SubtitleAbove, SubtitleLowest);
    c.ProgressTop = top + h + ProgressBelow;
    c.BarTop = top + h + BarBelow;
    return c;
}

SplashPanel::SplashPanel(QWidget* window)
{
    MakeControls(window, {{&panel, "pnlSPLITE", nullptr, {0, 0, window->width(), window->height()}}});
    panel->SetColor(RGB(0, 0, 64));
    MakeControls(panel, {
                            {&coverPicture, "Image2"},
                            {&progressBar, "Image3", nullptr, {0, 0, 300, 18}},
                            {Centred{&progressLine}, "memo4"},
                            {Centred{&title}, "memo5"},
                            {Centred{&subtitle}, "Memo7"},
                            {&versionLabel, "Label8", "qarvel v11.3"},
                            {&poweredByLabel, "Label9", "Powered by"},
                            {&makerLabel, "Label10", "qarvel project"},
                        });
    coverPicture->SetPicture(DesignSplashPicture(), true);
    progressBar->FitPicture();
    for (TextBox* m : {progressLine, title, subtitle}) {
        m->SetFontColor(WhiteColor);
    }
    title->SetFontSize(16);
    subtitle->SetFontSize(14);
    for (QLabel* l : {versionLabel, poweredByLabel, makerLabel}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        // palette() gives read-only access, so a changed copy has to be set back.
        l->setPalette(pal);
        l->adjustSize();
    }
}

void SplashPanel::Place(bool lowWorkArea, bool is2010, int screenWidth)
{
    const QWidget* window = panel->parentWidget();
    const int windowWidth = window->width();
    const int windowHeight = window->height();
    // The maker's lines stand at the bottom unless a low work area hides them (the current edition).
    const bool makerLines = !(lowWorkArea && !is2010);
    SplashColumnInput in;
    in.PanelWidth = panel->width();
    in.PanelHeight = panel->height();
    in.PictureWidth = coverPicture->Picture().width();
    in.PictureHeight = coverPicture->Picture().height();
    in.TitleHeight = is2010 ? 60 : 30;
    // In a window 768 high the lines begin at 693; without them the column may run down to the
    // panel's foot.
    in.MakerLinesTop = makerLines ? windowHeight - 75 : panel->height();
    const SplashColumn column = LayOutSplashColumn(in);
    // A picture too high for a low screen is drawn smaller rather than under the lines.
    coverPicture->Stretch = true;
    coverPicture->setGeometry(column.PictureLeft, column.PictureTop, column.PictureWidth,
                              column.PictureHeight);
    coverPicture->show();
    progressBar->setGeometry(RoundToInt((panel->width() - 300) / 2.0), column.BarTop, 300, 18);
    progressBar->FitPicture();
    {
        Canvas c(progressBar->Picture());
        DrawEmptyProgressBar(c, progressBar->width(), progressBar->height());
        progressBar->Changed();
    }
    panel->SetColor(RGB(0, 0, 64));
    for (TextBox* m : {progressLine, title, subtitle}) {
        m->SetColor(panel->Color());
    }
    // The texts are centred on screenWidth, the picture and bar on the panel. On a screen 800 wide
    // the 900 wide title starts at -50 and overhangs both sides equally.
    progressLine->setGeometry(RoundToInt((screenWidth - 500) / 2.0), column.ProgressTop, 500,
                              SplashProgressHeight);
    title->setGeometry(RoundToInt((screenWidth - 900) / 2.0), column.TitleTop, 900, in.TitleHeight);
    subtitle->setGeometry(RoundToInt((screenWidth - 900) / 2.0), column.SubtitleTop, 900,
                          SplashSubtitleHeight);
    // The labels take their final sizes first, because the centring below reads their widths and
    // the maker's line also needs the height of "Powered by".
    makerLabel->adjustSize();
    poweredByLabel->adjustSize();
    versionLabel->adjustSize();
    poweredByLabel->move(RoundToInt((windowWidth - poweredByLabel->width()) / 2.0), windowHeight - 51);
    // Just under "Powered by" when the font is higher than the lines' pitch.
    makerLabel->move(RoundToInt((screenWidth - makerLabel->width()) / 2.0),
                     std::max(windowHeight - 35, poweredByLabel->y() + poweredByLabel->height()));
    versionLabel->move(RoundToInt((windowWidth - versionLabel->width()) / 2.0), windowHeight - 75);
    if (lowWorkArea && !is2010) {
        versionLabel->hide();
        poweredByLabel->hide();
        makerLabel->hide();
        subtitle->hide();
        // Overrides the column's TitleTop. With the picture at 140 the title moves to (140 - 20) /
        // 2 = 60 and, 30 high here, ends at 90.
        title->move(title->x(), RoundToInt((coverPicture->y() - 20) / 2.0));
    }
}

void SplashPanel::Show()
{
    panel->show();
    // Qt stacks later siblings higher, so controls made after the panel would otherwise lie over
    // it.
    panel->raise();
}

void SplashPanel::ShowTitle(const std::string& text)
{
    title->SetText(text);
}

void SplashPanel::ShowSubtitle(const std::string& text)
{
    subtitle->SetText(text);
    subtitle->setVisible(!text.empty());
}

void SplashPanel::ShowProgress(int boat, int boatCount, const std::string& text)
{
    progressLine->show();
    {
        Canvas c(progressBar->Picture());
        DrawLoadProgress(c, progressBar->width(), progressBar->height(), boat, boatCount);
        progressBar->Changed();
    }
    progressLine->SetText(text);
}

} // namespace qarvel
