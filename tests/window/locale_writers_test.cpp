// Every file the program writes is the same, byte for byte, whatever C library locale the
// QApplication put in force: the bundled sample race loaded in the window under the C, a German
// (decimal comma) and a Japanese locale, and each writer run on it.
#include "exports/performance_table.h"
#include "platform/core/text_file.h"
#include "racedata/race_admin_file.h"
#include "racedata/wind_file.h"
#include "tests/c_locale.h"
#include "tools/race-dump/dump_sections.h"
#include "window/chart_area.h"
#include "window/race_exports.h"
#include "window_test_support.h"

#include <map>
#include <sstream>
#include <string>

namespace qarvel {
namespace {

using namespace testing_locale;
using namespace testing_window;

struct Writer {
    const char* name;
    std::string (*write)(TForm1& f); // the bytes it wrote
};

// In this order under every locale: the wind save names its new file in the model.
const Writer Writers[] = {
    {"RaceFileRewrite",
     [](TForm1& f) {
         RewriteRaceAdminFile(f.model);
         return ReadFileBytes(f.model.paths.RaceAdminPath);
     }},
    {"WindFileSave",
     [](TForm1& f) {
         SaveMadeWindData(f.model);
         return ReadFileBytes(MadeWindFilePath(f.model));
     }},
    {"SceneKml",
     [](TForm1& f) {
         f.Exports().ExportKml(false);
         return ReadFileBytes(f.exports.KmlPath);
     }},
    {"WholeRaceKml",
     [](TForm1& f) {
         f.Exports().ExportKml(true);
         return ReadFileBytes(f.exports.KmlPath);
     }},
    {"PerformanceTable",
     [](TForm1& f) {
         f.Exports().ExportCsvTable();
         return ReadFileBytes(PerformanceTablePath(f.model.paths.DocumentsDir));
     }},
    {"RaceDump",
     [](TForm1& f) {
         std::ostringstream out;
         DumpOptions options;
         options.points = true;
         dump_model(out, f.model, options);
         return out.str();
     }},
};

// What each writer wrote, with the sample loaded and the replay half way through the race.
std::map<std::string, std::string> WrittenUnder(const char* locale, const ProgramFolderFixture& folder)
{
    CopyBundledSample(folder);
    const ScopedCLocale c(locale);
    EXPECT_TRUE(c.InForce());
    StartedWindow w;
    w.form = std::make_unique<TForm1>(OptionsFor(folder, w));
    TForm1& f = *w.form;
    EXPECT_FALSE(f.Load().LoadFailed());
    EXPECT_GT(f.model.boats.BoatCount, 1);
    EXPECT_GT(f.model.wind.WindCount, 0);
    f.clock.ReplayTime = f.model.header.TimelineEnd / 2;
    f.Chart().DrawReplayFrame(false);
    std::map<std::string, std::string> written;
    for (const Writer& writer : Writers) {
        written[writer.name] = writer.write(f);
    }
    EXPECT_EQ(w.boxes.Count("error"), 0);
    return written;
}

TEST_F(WindowTest, EveryWriterWritesTheSameBytesUnderEveryLocale)
{
    ASSERT_TRUE(FileExists(std::string(QARVEL_SAMPLE_DIR) + "/raceadmin/racefile.st"));
    const std::map<std::string, std::string> reference = WrittenUnder(CLocale, folder);
    // The race file's marks, the KML coordinates and the table's decimals all hold a point.
    EXPECT_NE(reference.at("RaceFileRewrite").find("\r\nMK,2074.801899,8213.041838\r\n"), std::string::npos);
    EXPECT_NE(reference.at("WholeRaceKml").find("136.88"), std::string::npos);
    for (const char* locale : {GermanLocale, JapaneseLocale}) {
        SCOPED_TRACE(locale);
        const std::map<std::string, std::string> written = WrittenUnder(locale, folder);
        for (const Writer& writer : Writers) {
            SCOPED_TRACE(writer.name);
            const std::string& bytes = written.at(writer.name);
            EXPECT_FALSE(bytes.empty());
            EXPECT_TRUE(bytes == reference.at(writer.name)) << bytes.substr(0, 2000);
        }
    }
}

} // namespace
} // namespace qarvel
