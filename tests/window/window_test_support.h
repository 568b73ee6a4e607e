#pragma once
// A throw-away program folder (raceadmin/, gpsdat/, ctrl/, ...) filled by the test, race files
// and tracks that the real readers accept, and a window started on it with recording message
// boxes and shell.

#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/regional.h"
#include "platform/gui/dialogs.h"
#include "window/control_panel.h"
#include "window/form1.h"
#include "window/race_load.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace qarvel::testing_window {

// Handles window messages for ms milliseconds.
inline void WaitMs(int ms)
{
    // The wait is a lower bound: the clock is read only between rounds of event handling, so a
    // slow handler stretches it. With nothing pending processEvents returns at once, and the loop
    // polls rather than sleeps.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Handles window messages until done() holds or ms milliseconds have passed; says whether it held.
template <class Done> bool WaitUntil(Done done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() >= ms) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A press and release of the left button in the middle of a control.
inline void ClickOn(QWidget* w)
{
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

class ProgramFolderFixture {
public:
    ProgramFolderFixture()
    {
        std::string base = std::filesystem::temp_directory_path().string() + "/qarvel-window-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs a writable copy that ends in a
        // null character.
        std::vector<char> name(base.begin(), base.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) {
            ADD_FAILURE() << "mkdtemp failed";
        }
        root_ = name.data();
        for (const char* folder :
             {"raceadmin", "gpsdat", "winddat", "coastline", "ctrl", "attachment", "docs"}) {
            std::filesystem::create_directories(root_ + "/" + folder);
        }
    }
    ~ProgramFolderFixture()
    {
        std::error_code ignored;
        // The overload with an error code reports a failed removal there instead of throwing,
        // which in a destructor would end the test program.
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would share root_, and the first of the two to be destroyed would delete the folder
    // under the other.
    ProgramFolderFixture(const ProgramFolderFixture&) = delete;
    ProgramFolderFixture& operator=(const ProgramFolderFixture&) = delete;

    // Ends in a slash, as the program folder option is given; Documents() has none.
    std::string AppDir() const { return root_ + "/"; }
    std::string Documents() const { return root_ + "/docs"; }
    std::string Path(const std::string& relative) const { return root_ + "/" + relative; }
    void Write(const std::string& relative, const std::string& content) const
    {
        // Binary mode keeps the CR LF line ends as they are. An existing file is replaced, and the
        // stream closes on return, so a reader started afterwards finds the whole content. The
        // parent folder must already exist.
        std::ofstream out(Path(relative), std::ios::binary);
        out << content;
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(Path(relative)); }

private:
    std::string root_;
};

// A GPX track of n points every 5 s from 100 s before the gun (gun 2009-06-21 10:00 at TD 9, so
// 01:00 UTC), moving north-east from (35 N, 139 E) plus an offset.
inline std::string GpxTrack(int n, double offset = 0)
{
    std::string s =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<trk><trkseg>\n";
    // 10:00 local time less the 9 hours of the race file's TD line.
    const TDateTime gunUtc = EncodeDateTime(2009, 6, 21, 1, 0, 0);
    char buffer[256];
    for (int i = 0; i < n; ++i) {
        int seconds = -100 + i * 5;
        CivilDate d;
        TimeOfDay t;
        // TDateTime counts days, hence the division by 86400. Point 0 is at 00:58:20, point 20 at
        // the gun, and the last of 200 points at 895 s after it, 01:14:55.
        DecodeDateTime(gunUtc + seconds / 86400.0, d, t);
        std::snprintf(
            buffer, sizeof buffer,
            "<trkpt lat=\"%.7f\" lon=\"%.7f\"><time>%04d-%02d-%02dT%02d:%02d:%02dZ</time></trkpt>\n",
            35.0 + offset + i * 2e-5, 139.0 + offset + i * 3e-5, d.year, d.month, d.day, t.hour, t.minute,
            t.second);
        s += buffer;
    }
    return s + "</trkseg></trk>\n</gpx>\n";
}

// The defaults make a complete race with two boats, so a test sets just what it is about. The
// setters return the object for chaining, as in RaceText().Title("Cup").NorthUp(1); extra has no
// setter and is assigned directly.
struct RaceText {
    std::string title = "Spring Cup";
    std::string subtitle = "Race 1";
    std::vector<std::string> tracks = {"a.gpx", "b.gpx"};
    std::string extra; // more lines, CR LF ended
    int northUp = 0;
    std::string speed = "5";
    std::string start = "2009/06/21 10:00:00";

    RaceText& Title(const std::string& v)
    {
        title = v;
        return *this;
    }
    RaceText& Subtitle(const std::string& v)
    {
        subtitle = v;
        return *this;
    }
    RaceText& Tracks(const std::vector<std::string>& v)
    {
        tracks = v;
        return *this;
    }
    RaceText& NorthUp(int v)
    {
        northUp = v;
        return *this;
    }
    RaceText& Speed(const std::string& v)
    {
        speed = v;
        return *this;
    }
    RaceText& Start(const std::string& v)
    {
        start = v;
        return *this;
    }
};

inline std::string RaceFile(const RaceText& r)
{
    std::string s;
    s += "T1," + r.title + "\r\n";
    s += "T2," + r.subtitle + "\r\n";
    s += "ST," + r.start + "\r\n";
    s += "FT,2009/06/21 10:30:00\r\n";
    // Has to agree with the UTC gun time in GpxTrack. Start() moves the ST line alone: the tracks
    // and the FT line stay where they are.
    s += "TD,9\r\n";
    s += "MG,-7\r\n";
    s += "LG,8\r\n";
    s += "WD,180\r\n";
    s += "NU," + std::to_string(r.northUp) + "\r\n";
    s += "PS," + r.speed + "\r\n";
    // Boats are lettered in track order, so the default tracks give BoatA for a.gpx and BoatB for
    // b.gpx.
    char name = 'A';
    for (const std::string& t : r.tracks) {
        s += "BN," + t + ",Boat" + name++ + "\r\n";
    }
    s += "MK,2100.5,8340.5\r\n";
    s += "CRS,MK1\r\n";
    // Comes last, so the added lines follow the boats, the mark and the course.
    s += r.extra;
    return s;
}

// Writes raceadmin/<name> and its tracks.
// File name of the race the window shows.
inline std::string ShownFile(const TForm1& form)
{
    return FileNameOf(form.model.paths.RaceAdminPath);
}

inline void AddRace(const ProgramFolderFixture& folder, const std::string& name, const RaceText& race = {})
{
    folder.Write("raceadmin/" + name, RaceFile(race));
    double offset = 0;
    for (const std::string& t : race.tracks) {
        // A track already in gpsdat is kept, so a test can write its own before calling this, and
        // several races can share one.
        if (!folder.Exists("gpsdat/" + t)) {
            folder.Write("gpsdat/" + t, GpxTrack(200, offset));
        }
        // Grows for skipped tracks too, so a track's place in the list decides its offset: the
        // second gets 0.001 degrees even if the first was there already.
        offset += 0.001;
    }
}

// The bundled program folder copied into the test's own, for a test that lets the program write
// into it (EXIT's rewrite, a wind save); a copy made before is replaced.
inline void CopyBundledSample(const ProgramFolderFixture& folder)
{
    for (const char* sub : {"raceadmin", "winddat"}) {
        std::filesystem::remove_all(folder.Path(sub));
    }
    std::filesystem::copy(QARVEL_SAMPLE_DIR, folder.AppDir(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

// A started window and what it showed.
struct StartedWindow {
    RecordingMessageBoxes boxes;
    RecordingShell shell;
    int terminations = 0;
    int beeps = 0;
    int guns = 0; // start-gun shots
    // Declared last and so destroyed first, while the recorders and counters that its options
    // point to still exist.
    std::unique_ptr<TForm1> form;
};

// The options keep pointers and references into w, so w must stay at its address for as long as
// the form uses them.
inline FormOptions OptionsFor(const ProgramFolderFixture& folder, StartedWindow& w,
                              Edition edition = Edition::Current)
{
    FormOptions o;
    o.programFolder = folder.AppDir();
    o.edition = edition;
    o.messageBoxes = &w.boxes;
    o.shell = &w.shell;
    o.documentsDir = folder.Documents();
    o.localeId = 1033;
    o.workArea = QRect(0, 0, 1280, 800);
    o.terminate = [&w] { ++w.terminations; };
    o.beep = [&w] { ++w.beeps; };
    o.playGunSound = [&w] { ++w.guns; };
    return o;
}

inline std::unique_ptr<StartedWindow> StartWindow(const ProgramFolderFixture& folder,
                                                  Edition edition = Edition::Current,
                                                  void (*adjust)(FormOptions&) = nullptr)
{
    // On the heap, so that returning the result moves the pointer and not the object the callbacks
    // refer to.
    auto w = std::make_unique<StartedWindow>();
    FormOptions o = OptionsFor(folder, *w, edition);
    // Runs after the defaults are set and before the form is made, so it can override any option.
    // Being a plain function pointer, it takes a lambda without captures.
    if (adjust != nullptr) {
        adjust(o);
    }
    w->form = std::make_unique<TForm1>(o);
    return w;
}

// Dates of the race files are read in the Japanese format (2009/06/21) whatever the machine says.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The regional format is shared state outside the fixture; TearDown puts it back so that
        // later tests find it unchanged.
        saved_ = CurrentRegionalFormat();
        SetRegionalFormat(RegionalFormat::Japanese());
    }
    void TearDown() override { SetRegionalFormat(saved_); }
    RegionalFormat saved_;
    ProgramFolderFixture folder;
};

} // namespace qarvel::testing_window
