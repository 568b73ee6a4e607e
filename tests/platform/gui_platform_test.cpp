// The control conventions, the timer, the single-instance guard, the JPEG decoder, the wave
// parser and the window surface.
#include "platform/core/text_file.h"
#include "platform/gui/controls.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/gun_sound.h"
#include "platform/gui/jpeg_image.h"
#include "platform/gui/single_instance.h"
#include "platform/gui/system.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_surface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QRegion>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace qarvel {
namespace {

// Runs the GUI helpers on real Qt objects and counts, in lambdas that capture local variables, how
// often and with what their handlers are called. Timer ticks and the requests of a second instance
// come out of the event loop, so those tests pump it through WaitMs before they look at a count.
// The single-instance tests each take a fresh random name, which keeps them apart from one another
// and from runs at the same time. The surface tests hold one picture against another: the
// surface's image, what Paint draws from it, and what a shown window has on screen.
void WaitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        // Pumping instead of sleeping lets timers and sockets deliver their events on this thread.
        // The 5 ms limit on each round keeps a steady stream of events from holding the loop far
        // past its end.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

TEST(ControlConventions, ScrollBarHandlerRunsOnlyWhenThePositionChanges)
{
    QScrollBar bar(Qt::Horizontal);
    bar.setRange(0, 100);
    bar.setValue(50);
    int runs = 0;
    // Attached after the range and the first position are set, so the setup adds no runs.
    OnScrollChange(&bar, [&] { ++runs; });
    bar.setValue(50);
    EXPECT_EQ(runs, 0);
    bar.setValue(60);
    EXPECT_EQ(runs, 1);
    bar.setValue(500); // clamped to 100: a change
    EXPECT_EQ(runs, 2);
    // The bar already stands at 100, where the clamped 500 left it, so this is no change.
    bar.setValue(100);
    EXPECT_EQ(runs, 2);
}

TEST(ControlConventions, CheckBoxSetInCodeRunsItsClickHandlerWhenItsStateChanges)
{
    QCheckBox box;
    int runs = 0;
    bool stateSeen = false;
    OnCheckBoxClick(&box, [&] {
        ++runs;
        stateSeen = box.isChecked();
    });
    box.setChecked(true);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(stateSeen); // the handler sees the new state
    box.setChecked(true);
    EXPECT_EQ(runs, 1);
    box.setChecked(false);
    EXPECT_EQ(runs, 2);
    // Takes the box from unchecked to checked. It counts as one run, not one for the click and
    // another for the new state.
    box.click(); // the user's click
    EXPECT_EQ(runs, 3);
}

TEST(ControlConventions, RadioButtonRunsItsHandlerOnlyWhenItBecomesChecked)
{
    QWidget group;
    // The common parent makes the two buttons exclusive. Without it, checking b would leave a
    // checked and the test would not see a button being unchecked.
    auto* a = new QRadioButton("a", &group);
    auto* b = new QRadioButton("b", &group);
    int runsA = 0;
    int runsB = 0;
    OnRadioClick(a, [&] { ++runsA; });
    OnRadioClick(b, [&] { ++runsB; });
    a->setChecked(true);
    EXPECT_EQ(runsA, 1);
    b->setChecked(true); // unchecks a: only b's handler runs
    EXPECT_EQ(runsA, 1);
    EXPECT_EQ(runsB, 1);
    b->setChecked(true);
    EXPECT_EQ(runsB, 1);
}

TEST(ControlConventions, AHandlersExceptionIsReportedAndNeverReachesQt)
{
    std::string reported;
    SetHandlerErrorReporter([&](const std::string& m) { reported = m; });
    QCheckBox box;
    OnCheckBoxClick(&box, [] { throw std::runtime_error("bad value in race.txt line 3"); });
    // The handler throws inside this call, from within Qt's signal. The call must still return
    // normally for the next line to be reached.
    box.setChecked(true);
    EXPECT_EQ(reported, "bad value in race.txt line 3");
    // The reporter holds a reference to the local string and would outlive this test, so it is
    // taken out before the string goes.
    SetHandlerErrorReporter(nullptr);
}

TEST(ControlConventions, MouseEventsGoToTheControlThatHasTheHandlerOnly)
{
    QWidget panel;
    panel.resize(100, 100);
    auto* child = new ImageBox(&panel);
    // Placed at (10, 10), so the point (5, 6) of the child is (15, 16) on the panel. The handler
    // must be given the child's own numbers.
    child->setGeometry(10, 10, 20, 20);
    int panelMoves = 0;
    int childMoves = 0;
    int panelDowns = 0;
    OnMouseMove(&panel, [&](const MouseArgs&) { ++panelMoves; });
    OnMouseDown(&panel, [&](const MouseArgs&) { ++panelDowns; });
    MouseArgs seen;
    OnMouseMove(child, [&](const MouseArgs& a) {
        ++childMoves;
        seen = a;
    });
    // Without tracking, Qt sends a widget moves only while a button is held, and the move below
    // holds none.
    EXPECT_TRUE(panel.hasMouseTracking());
    EXPECT_TRUE(child->hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 6), QPointF(15, 16), QPointF(15, 16), Qt::NoButton,
                     Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(child, &move);
    EXPECT_EQ(childMoves, 1);
    EXPECT_EQ(seen.x, 5);
    EXPECT_EQ(seen.y, 6);
    EXPECT_TRUE(seen.shift);
    EXPECT_EQ(panelMoves, 0);
    // A press on the child, which has no press handler, does not reach the panel's handler.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), QPointF(15, 16), QPointF(15, 16),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent follows Qt's normal route, where a mouse press that a widget ignores goes on to
    // its parent. A count of zero therefore means that the child took the press although it has no
    // handler for it.
    QApplication::sendEvent(child, &press);
    EXPECT_EQ(panelDowns, 0);
}

TEST(TimerWrapper, IntervalZeroStopsItAndEnabledAndIntervalBothCount)
{
    QObject owner;
    Timer t(&owner, 20, false);
    int ticks = 0;
    t.OnTimer([&] { ++ticks; });
    EXPECT_FALSE(t.Running());
    t.SetEnabled(true);
    EXPECT_TRUE(t.Running());
    WaitMs(120);
    // 120 ms leave room for about six ticks of 20 ms, but a busy machine may deliver fewer, so one
    // is enough.
    EXPECT_GT(ticks, 0);
    t.SetInterval(0);
    EXPECT_FALSE(t.Running());
    // A zero interval stops the ticks but leaves the enabled flag as it was. That is why setting
    // 20 again below starts the timer without another SetEnabled.
    EXPECT_TRUE(t.Enabled());
    int stopped = ticks;
    // Three ticks' worth of time at the old interval, in which the count must stand still.
    WaitMs(60);
    EXPECT_EQ(ticks, stopped);
    t.SetInterval(20);
    EXPECT_TRUE(t.Running());
    t.SetEnabled(false);
    EXPECT_FALSE(t.Running());
}

TEST(SingleInstance, ASecondStartAsksTheFirstToComeForwardAndEnds)
{
    QString name = "qarvel-test-" + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstanceGuard first(name);
    int activations = 0;
    first.OnActivateRequest([&] { ++activations; });
    ASSERT_TRUE(first.Acquire());
    SingleInstanceGuard second(name);
    // The first instance answers from the event loop; the second waits for the connection only.
    bool secondAcquired = true;
    QElapsedTimer t;
    t.start();
    // Both guards live on this thread, so the first cannot answer while this call runs. If Acquire
    // waited for a reply rather than just the connection, it would wait in vain.
    secondAcquired = second.Acquire();
    EXPECT_FALSE(secondAcquired);
    EXPECT_FALSE(second.Held());
    // Gives the first guard up to about a second of event loop to read the request, and stops at
    // the first activation.
    for (int i = 0; i < 100 && activations == 0; ++i) {
        WaitMs(10);
    }
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, TheNameIsFreeAgainOnceTheFirstEnds)
{
    QString name = "qarvel-test-" + QUuid::createUuid().toString(QUuid::Id128);
    {
        // The inner block ends this guard's life before the next one tries the same name.
        SingleInstanceGuard first(name);
        ASSERT_TRUE(first.Acquire());
    }
    SingleInstanceGuard next(name);
    EXPECT_TRUE(next.Acquire());
}

// A socket file as a crashed instance leaves it: bound once, nobody listening.
void LeaveStaleSocket(const std::string& path)
{
    // bind creates the socket file and close does not remove it. With no listen in between, a
    // later connect to the path finds the file but is refused.
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The comparison is strict because the copy below takes the closing zero as well, so a path
    // must be at least one byte shorter than the field.
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0) << path;
    ::close(fd);
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceDoesNotBlockTheNextStart)
{
    QString name = "qarvel-test-" + QUuid::createUuid().toString(QUuid::Id128);
    std::string path;
    {
        SingleInstanceGuard first(name);
        ASSERT_TRUE(first.Acquire());
        // Asked while the guard holds the name; the text is kept because the guard is gone when
        // the stale file is made.
        path = first.SocketPath().toStdString();
    }
    ASSERT_FALSE(path.empty());
    // bind fails on a path that already exists, so this also needs the first guard to have removed
    // its own file when it ended.
    LeaveStaleSocket(path);
    // A failed ASSERT in the helper returns only from the helper, so the file is checked here
    // before the test relies on it.
    ASSERT_TRUE(std::filesystem::exists(path));
    SingleInstanceGuard next(name);
    EXPECT_TRUE(next.Acquire());
    EXPECT_TRUE(next.Held());
    // And it answers the start after it.
    int activations = 0;
    // Set after Acquire this time. That is early enough, as a request is handled only once the
    // event loop runs.
    next.OnActivateRequest([&] { ++activations; });
    SingleInstanceGuard third(name);
    EXPECT_FALSE(third.Acquire());
    for (int i = 0; i < 100 && activations == 0; ++i) {
        WaitMs(10);
    }
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, TheNameCarriesTheUsersIdAndOnlyTheUserMayConnect)
{
    // For a user id of 1000 the name is TEST_MUTEX-1000, so two users on one machine do not share
    // a guard.
    EXPECT_EQ(SingleInstanceServerName("TEST_MUTEX").toStdString(),
              "TEST_MUTEX-" + std::to_string(::getuid()));
    QString name = "qarvel-test-" + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstanceGuard guard(name);
    ASSERT_TRUE(guard.Acquire());
    const std::string path = guard.SocketPath().toStdString();
    EXPECT_NE(path.find("-" + std::to_string(::getuid())), std::string::npos) << path;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_uid, ::getuid());
    // Keeps only the bits for group and others: a mode of 0700 leaves 0 and passes, while 0755
    // would leave 055 and fail.
    EXPECT_EQ(st.st_mode & (S_IRWXG | S_IRWXO), 0u) << std::oct << st.st_mode;
}

TEST(ShellOpen, OnlyAnExistingLocalFileByItsAbsolutePathBecomesAFileUrl)
{
    const std::string dir =
        ::testing::TempDir() + "qarvel-shell-" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
    std::filesystem::create_directories(dir);
    // Names a race file may give an attachment: each is only ever a file name in the folder.
    for (const std::string name : {"doc.pdf", "-n.pdf", "a b#c?.txt", "http:x.pdf"}) {
        const std::string path = dir + "/" + name;
        // The file has to exist, since a path with nothing behind it is refused, as the second
        // list shows.
        std::ofstream(path) << "x";
        const QUrl url = LocalFileUrl(path);
        ASSERT_TRUE(url.isValid()) << name;
        EXPECT_TRUE(url.isLocalFile()) << name;
        // The path must come back whole. Read as URL text, "a b#c?.txt" would end at the '#', and
        // "http:x.pdf" would seem to start with a scheme.
        EXPECT_EQ(url.toLocalFile().toStdString(), path) << name;
    }
    // Refused for different reasons: empty, relative, a folder instead of a file, an absolute path
    // with nothing there, and texts that are URLs or options rather than paths.
    for (const std::string& text :
         {std::string(), std::string("doc.pdf"), std::string("attachment/doc.pdf"), dir, dir + "/missing.pdf",
          std::string("http://example.com/x.pdf"), std::string("file:///etc/passwd#"),
          std::string("javascript:alert(1)"), std::string("mailto:a@b.c"), std::string("--help")}) {
        EXPECT_FALSE(LocalFileUrl(text).isValid()) << text;
    }
    std::filesystem::remove_all(dir);
}

TEST(ShellOpen, WebPagesAreHttpOrHttpsAddressesOnly)
{
    EXPECT_TRUE(WebPageUrl("https://example.com/qarvel/").isValid());
    EXPECT_TRUE(WebPageUrl("http://example.com").isValid());
    // A scheme other than http and https is refused, and so is a text with no scheme at all. The
    // last one has the right scheme but no host.
    for (const char* text : {"", "example.com", "/tmp/x.html", "file:///tmp/x.html", "javascript:alert(1)",
                             "mailto:a@b.c", "smb://host/share", "http://"}) {
        EXPECT_FALSE(WebPageUrl(text).isValid()) << text;
    }
}

TEST(Jpeg, DecodesASmallPicture)
{
    QImage image = LoadJpegFile(QARVEL_FIXTURES_DIR "/halves.jpg");
    ASSERT_EQ(image.width(), 16);
    ASSERT_EQ(image.height(), 8);
    // The two points lie well away from the middle of the 16 columns, where the colours may run
    // into each other. JPEG is lossy, so the colours are held to ranges and not to exact values.
    QColor left(image.pixel(2, 4));
    QColor right(image.pixel(13, 4));
    EXPECT_GT(left.red(), 200);
    EXPECT_LT(left.blue(), 60);
    EXPECT_GT(right.blue(), 200);
    EXPECT_LT(right.red(), 60);
}

TEST(Jpeg, BrokenOrEmptyDataThrowsFileErrorNamingTheSource)
{
    try {
        DecodeJpeg("this is no picture", "cover.jpg");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("cover.jpg"), std::string::npos);
    }
    EXPECT_THROW(DecodeJpeg("", "cover.jpg"), FileError);
    // Taken from a file that decodes when whole, so only the cut can be the cause of the error.
    std::string bytes = ReadFileBytes(QARVEL_FIXTURES_DIR "/halves.jpg");
    EXPECT_THROW(DecodeJpeg(bytes.substr(0, 20), "cut.jpg"), FileError);
}

TEST(GunSound, TheProgramsGunIsAShortMono8BitWave)
{
    QFile file(QARVEL_SOURCE_DIR "/resources/gun.wav");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    WaveData wave;
    ASSERT_TRUE(ParseWave(file.readAll(), wave));
    EXPECT_EQ(wave.format.sampleRate(), 22050);
    EXPECT_EQ(wave.format.channelCount(), 1);
    EXPECT_EQ(wave.format.sampleFormat(), QAudioFormat::UInt8);
    // A mono 8-bit sample is one byte, so the size divided by the rate gives seconds: 2.1 s are
    // about 46,305 samples.
    double seconds = wave.samples.size() / 22050.0;
    EXPECT_NEAR(seconds, 2.1, 0.05);
}

TEST(GunSound, NoWaveNothingToPlay)
{
    GunSound sound;
    EXPECT_FALSE(sound.Load(QByteArray("RIFF....WAVEjunk")));
    EXPECT_FALSE(sound.Loaded());
    sound.Play(); // does nothing
    EXPECT_FALSE(sound.LoadResource(":/no/such/wave.wav"));
    WaveData wave;
    // The length is passed because the text holds zero bytes, and without it the array would end
    // at the first one. The data stops right after the fmt chunk's length, so the format itself is
    // missing.
    QByteArray truncated("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0", 20);
    EXPECT_FALSE(ParseWave(truncated, wave));
}

TEST(WindowSurface, CopiesCoverHoverMarks)
{
    QWidget window;
    window.resize(40, 30);
    WindowSurface surface(window);
    surface.Resize(40, 30);
    QImage frame = MakeBitmap(40, 30);
    Canvas(frame).SetPixel(5, 5, 0x00FF00);
    surface.CopyFrom(frame, 0, 0, 40, 30);
    Canvas mark = surface.WindowCanvas();
    mark.SetPixel(10, 10, 0xFF0000); // a hover mark on the window only
    EXPECT_EQ(surface.WindowCanvas().Pixel(10, 10), 0xFF0000u);
    // The mark was drawn on the window's canvas and not in the frame, so copying the unchanged
    // frame again must bring back the white of a new bitmap at (10, 10).
    surface.CopyFrom(frame, 0, 0, 40, 30);
    EXPECT_EQ(surface.WindowCanvas().Pixel(10, 10), 0xFFFFFFu);
    EXPECT_EQ(surface.WindowCanvas().Pixel(5, 5), 0x00FF00u);
}

// What the window paints of the whole surface, as a picture.
QImage PaintedSurface(const WindowSurface& surface)
{
    QImage painted(surface.Rect().size(), QImage::Format_RGB32);
    // Black differs from the white of a new bitmap, so a pixel that Paint leaves out shows up in
    // the comparison.
    painted.fill(Qt::black);
    QPainter painter(&painted);
    surface.Paint(painter, QRegion(surface.Rect()));
    return painted;
}

TEST(WindowSurface, ShowsACopiedBitmapAsItWasWhenCopied)
{
    QWidget window;
    WindowSurface surface(window);
    surface.Resize(40, 30);
    QImage frame = MakeBitmap(40, 30);
    Canvas(frame).SetPixel(5, 5, 0x00FF00);
    surface.CopyFrom(frame, 0, 0, 40, 30);
    // The next frame drawn into the same bitmap is not on the window until it is copied.
    Canvas next(frame);
    // Drawn after the copy. The surface must go on showing green at (5, 5) and white at (20, 20),
    // both when painted and when read through its canvas.
    next.SetPixel(5, 5, 0xFF0000);
    next.SetPixel(20, 20, 0xFF0000);
    const QImage painted = PaintedSurface(surface);
    // pixel() gives the alpha in the top byte, so 0xFF00FF00 is masked to 0x00FF00 before it is
    // compared.
    EXPECT_EQ(painted.pixel(5, 5) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(painted.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(surface.WindowCanvas().Pixel(5, 5), 0x00FF00u);
    EXPECT_EQ(surface.WindowCanvas().Pixel(20, 20), 0xFFFFFFu);
    surface.CopyFrom(frame, 0, 0, 40, 30);
    EXPECT_EQ(PaintedSurface(surface).pixel(20, 20) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(surface.WindowCanvas().Pixel(20, 20), 0xFF0000u);
}

// Whatever was copied, drawn or filled, the window paints what the surface's image holds.
TEST(WindowSurface, PaintsWhatItsImageHolds)
{
    QImage frame = MakeBitmap(40, 30);
    Canvas(frame).SetPixel(5, 5, 0x00FF00);
    Canvas(frame).SetPixel(30, 20, 0x0000FF);
    QImage small = MakeBitmap(12, 8);
    Canvas(small).SetPixel(1, 1, 0xFF00FF);
    using Steps = std::function<void(WindowSurface&)>;
    const std::vector<std::pair<const char*, Steps>> cases = {
        {"a whole copy", [&](WindowSurface& s) { s.CopyFrom(frame, 0, 0, 40, 30); }},
        {"a mark over a copy",
         [&](WindowSurface& s) {
             s.CopyFrom(frame, 0, 0, 40, 30);
             s.WindowCanvas().SetPixel(10, 10, 0xFF0000);
         }},
        {"a part at an offset, then a fill across it",
         [&](WindowSurface& s) {
             s.CopyFrom(frame, 3, 4, 30, 20);
             // The copy covers columns 3 to 32 and rows 4 to 23; the fill takes columns 20 to 29
             // over the full height, so it lies partly on the copy and partly outside it.
             s.FillRect(QRect(20, 0, 10, 30), 0x808080);
         }},
        {"a small copy over a whole one",
         [&](WindowSurface& s) {
             s.CopyFrom(frame, 0, 0, 40, 30);
             // Covers columns 25 to 36 and rows 15 to 22, and with them the frame's mark at (30,
             // 20).
             s.CopyFrom(small, 25, 15, 12, 8);
         }},
        {"a copy larger than its bitmap",
         [&](WindowSurface& s) {
             s.CopyFrom(frame, 0, 0, 40, 30);
             // Asks for 20 by 20 from a bitmap of 12 by 8. The test does not fix what the rest
             // becomes, only that the painted picture and the image agree on it.
             s.CopyFrom(small, 2, 2, 20, 20);
         }},
        {"a bitmap let go, drawn anew and copied again",
         [&](WindowSurface& s) {
             // Drawn through a QImage of its own, because the cases hold frame by reference.
             QImage again = frame;
             s.CopyFrom(again, 0, 0, 40, 30);
             s.LetGo(again);
             Canvas(again).SetPixel(8, 8, 0x00FFFF);
             s.CopyFrom(again, 0, 0, 40, 30);
         }},
    };
    for (const auto& [name, steps] : cases) {
        QWidget window;
        WindowSurface surface(window);
        surface.Resize(40, 30);
        // Lies outside the partial copy and the fill of the third case, so there the older content
        // has to be painted along with the new.
        surface.WindowCanvas().SetPixel(38, 1, 0x123456); // what was there before
        steps(surface);
        const QImage painted = PaintedSurface(surface);
        // Images of different formats never compare equal in Qt, so the surface's image is brought
        // to the painted one's format first.
        EXPECT_EQ(painted, surface.Image().convertToFormat(painted.format())) << name;
    }
}

// A window that paints its surface, as the program's window does, with a see-through control
// over it that counts its paints and draws only a dark frame: inside the frame the window shows.
class SurfaceWindow : public QWidget {
public:
    class SeeThroughControl : public QWidget {
    public:
        using QWidget::QWidget;
        int paints = 0;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            ++paints;
            // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's
            // size. Taking one off each keeps the whole frame visible inside the widget.
            QPainter(this).drawRect(rect().adjusted(0, 0, -1, -1));
        }
    };

    SurfaceWindow() : surface(*this)
    {
        resize(80, 60);
        surface.Resize(80, 60);
        // Qt then does not clear the background before a paint, so the surface has to cover the
        // whole window. That is why both are given the same size.
        setAttribute(Qt::WA_OpaquePaintEvent);
        control = new SeeThroughControl(this);
        // Covers columns 40 to 59 and rows 30 to 41 of the window. The cases of the test below
        // choose their pixels inside or outside this area.
        control->setGeometry(40, 30, 20, 12);
    }
    // What the window shows: its backing store after the pending paints.
    QImage Shown()
    {
        // Changes only ask for a repaint, which comes from the event loop. Without this the grab
        // could still show the old picture.
        QApplication::processEvents();
        return screen()->grabWindow(winId()).toImage().copy(rect()).convertToFormat(QImage::Format_RGB32);
    }
    // What a repaint of the whole window and its control would show.
    QImage Fresh() { return grab().toImage().convertToFormat(QImage::Format_RGB32); }

    WindowSurface surface;
    SeeThroughControl* control;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        surface.Paint(painter, event->region());
    }
};

// A copy that leaves the pixels under a see-through control as they were does not repaint the
// control, and what the window shows is what a repaint of everything would show.
TEST(WindowSurface, RepaintsASeeThroughControlOnlyWhenThePixelsUnderItChange)
{
    QImage frame = MakeBitmap(80, 60);
    Canvas(frame).SetPixel(10, 10, 0x00FF00);
    struct Case {
        const char* name;
        std::function<void(WindowSurface&, QImage&)> steps;
        bool controlRepainted;
    };
    const std::vector<Case> cases = {
        {"the same frame again", [](WindowSurface& s, QImage& f) { s.CopyFrom(f, 0, 0, 80, 60); }, false},
        {"a frame changed away from the control",
         [](WindowSurface& s, QImage& f) {
             Canvas(f).SetPixel(20, 20, 0xFF0000);
             s.CopyFrom(f, 0, 0, 80, 60);
         },
         false},
        {"the frame drawn anew in place, changed away from the control",
         [](WindowSurface& s, QImage& f) {
             // The bitmap is let go before it is drawn into, and the outcome must be the same as
             // in the case above: the control stays unpainted.
             s.LetGo(f);
             Canvas(f).SetPixel(20, 20, 0xFF0000);
             s.CopyFrom(f, 0, 0, 80, 60);
         },
         false},
        {"a frame changed under the control",
         [](WindowSurface& s, QImage& f) {
             // (45, 35) lies under the control and inside its frame, so the window has to show the
             // new pixel through it.
             Canvas(f).SetPixel(45, 35, 0xFF0000);
             s.CopyFrom(f, 0, 0, 80, 60);
         },
         true},
        {"a mark on the window under the control, then the same frame",
         [](WindowSurface& s, QImage& f) {
             s.WindowCanvas().SetPixel(45, 35, 0x0000FF);
             s.Changed();
             // Brings the mark onto the screen first. The bitmap is the same one as before, yet
             // the copy must still count as a change, because the surface no longer holds that
             // bitmap's pixels here.
             QApplication::processEvents();
             s.CopyFrom(f, 0, 0, 80, 60);
         },
         true},
        {"a fill under the control, then the same frame",
         [](WindowSurface& s, QImage& f) {
             // Columns 30 to 69 and rows 25 to 54, which takes in the whole control.
             s.FillRect(QRect(30, 25, 40, 30), 0x808080);
             QApplication::processEvents();
             s.CopyFrom(f, 0, 0, 80, 60);
         },
         true},
        {"another bitmap with other pixels under the control",
         [](WindowSurface& s, QImage&) {
             // This bitmap is gone when the step returns, before the window paints, so the surface
             // must not need the caller's image after the copy.
             QImage other = MakeBitmap(80, 60);
             Canvas(other).SetPixel(50, 33, 0x00FFFF);
             s.CopyFrom(other, 0, 0, 80, 60);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfaceWindow window;
        window.show();
        // A deep copy, so that what one case draws does not reach the next.
        QImage f = frame.copy();
        window.surface.CopyFrom(f, 0, 0, 80, 60);
        // Lets the paints of showing the window and of the first copy happen now, so they are not
        // counted against the case.
        window.Shown();
        const int paintsBefore = window.control->paints;
        c.steps(window.surface, f);
        const QImage shown = window.Shown();
        // Checked before Fresh is called, because grabbing the window paints the control too and
        // would raise the count.
        EXPECT_EQ(window.control->paints > paintsBefore, c.controlRepainted);
        EXPECT_EQ(shown, window.Fresh());
    }
}

TEST(DesktopServices, LocaleIdsOfLocaleNames)
{
    EXPECT_EQ(LocaleIdOfName("ja_JP"), 1041);
    EXPECT_EQ(LocaleIdOfName("en_US"), 1033);
    EXPECT_NE(LocaleIdOfName("de_DE"), 1041);
    std::string docs = DocumentsFolder();
    EXPECT_FALSE(docs.empty());
    // Comes without a closing slash, so a path below it is made by adding a slash and the name.
    EXPECT_NE(docs.back(), '/');
}

} // namespace
} // namespace qarvel

namespace qarvel {
namespace {

// A text set in code with its item in step: the box's editor losing the focus (as opening the
// list does) reports no choice; a text no item has leaves no item current.
TEST(SetComboText, TheItemOfTheTextIsCurrentSoLosingTheFocusChoosesNothing)
{
    QComboBox box;
    box.setEditable(true);
    // Filling an empty box makes its first item current, so the index starts at 0, on "300".
    box.addItems({"300", "320", "800"});
    int activations = 0;
    QObject::connect(&box, &QComboBox::activated, [&](int) { ++activations; });
    SetComboText(&box, "800");
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.currentText(), "800");
    // Sent by hand in place of a real loss of focus. Qt then looks for an item with the editor's
    // text and reports it as chosen if it is not the current one. With "800" in the editor and the
    // index still at 0, that would be one activation.
    emit box.lineEdit()->editingFinished();
    EXPECT_EQ(activations, 0);
    SetComboText(&box, "810");
    // Moving to no item empties the editor in Qt, so "810" survives only if the text is put in
    // after the index has changed.
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), "810");
}

} // namespace
} // namespace qarvel
