#pragma once
// The window's parts, each a class of its own that owns its widgets, its handlers and its state;
// the form makes them once (CreateControls, in form1.cpp, which knows every part's class), and
// they are taken down in the reverse of the order they stand here: the replay ticks and the link
// first, as they act on the others.

#include <memory>

namespace qarvel {

class AttachmentList;
class BoatListPanel;
class ChartArea;
class ControlPanel;
class CorrectedTimePanel;
class CourseEditPanel;
class FinishPanels;
class LanguageFlags;
class LogoPanel;
class PageArea;
class PanelLayout;
class RaceExports;
class RacePanelsLink;
class ReplayButtonsPanel;
class ReplayTicks;
class ScreenSizePanel;
class SplashPanel;
class TimeBarPanel;
class TipsBox;
class WindMakingPanel;

struct WindowPanels {
    WindowPanels();
    ~WindowPanels();
    WindowPanels(const WindowPanels&) = delete;
    WindowPanels& operator=(const WindowPanels&) = delete;

    std::unique_ptr<SplashPanel> splash;
    std::unique_ptr<ControlPanel> controls;
    std::unique_ptr<TimeBarPanel> timeBar;
    std::unique_ptr<BoatListPanel> boatList;
    std::unique_ptr<CorrectedTimePanel> correctedTime;
    std::unique_ptr<ChartArea> chartArea;
    std::unique_ptr<ReplayButtonsPanel> replayButtons;
    std::unique_ptr<TipsBox> tips;
    std::unique_ptr<LanguageFlags> languageFlags;
    std::unique_ptr<AttachmentList> attachments;
    std::unique_ptr<RaceExports> raceExports;
    std::unique_ptr<PageArea> pages;
    std::unique_ptr<ScreenSizePanel> screenSize;
    std::unique_ptr<CourseEditPanel> courseEdit;
    std::unique_ptr<WindMakingPanel> windMaking;
    std::unique_ptr<FinishPanels> finish;
    std::unique_ptr<LogoPanel> logo;
    std::unique_ptr<PanelLayout> panelLayout;
    std::unique_ptr<ReplayTicks> replay;  // after the panels it acts on, so it goes first
    std::unique_ptr<RacePanelsLink> link; // what the race data routines do to the panels
};

} // namespace qarvel
