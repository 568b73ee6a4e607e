// race-dump PROGRAM_FOLDER [RACE_FILE] [--ct|--et] [--points] [--2010]
// Loads a race as the program does, without a window, and prints the race model as one JSON
// object whose keys are the model's member names. The read warnings the window would show go to
// stderr; a load error, or a race file that does not exist, is printed on stderr (exit 1).
#include "platform/core/conversion_error.h"
#include "platform/core/files.h"
#include "racedata/first_race.h"
#include "racedata/race_data_load.h"
#include "racedata/window_link.h"
#include "tools/race-dump/dump_sections.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace qarvel;

constexpr const char* Usage =
    "usage: race-dump PROGRAM_FOLDER [RACE_FILE] [--ct|--et] [--points] [--2010]\n"
    "  RACE_FILE  a file of PROGRAM_FOLDER/raceadmin/ (or a path); default: the race the program\n"
    "             shows first (the race of ctrl/editfile.edt, else the first line of\n"
    "             raceadmin/racefile.st, else the first raceadmin/*.txt)\n"
    "  --ct/--et  corrected or elapsed time for a race with handicaps (default: as the race file says)\n"
    "  --points   every track point of every boat\n"
    "  --2010     load as the 2010 edition\n";

std::string RaceFilePath(const std::string& raceAdmin, const std::string& given)
{
    if (given.find('/') != std::string::npos && FileExists(given)) {
        return given;
    }
    return ResolveDataFile(raceAdmin, given);
}

// What the window would tell the user while the race is read, on standard error.
class StandardErrorLink : public RaceWindowLink {
public:
    void ShowReadWarning(const std::string& message) override { std::cerr << message << "\n"; }
};

} // namespace

int main(int argc, char** argv)
{
    DumpOptions options;
    RaceDataLoadOptions load;
    Edition edition = Edition::Current;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--ct") {
            load.CorrectedTime = 1;
        } else if (arg == "--et") {
            load.CorrectedTime = 0;
        } else if (arg == "--points") {
            options.points = true;
        } else if (arg == "--2010") {
            edition = Edition::Edition2010;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << Usage;
            return 0;
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << "race-dump: unknown option " << arg << "\n" << Usage;
            return 2;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        std::cerr << Usage;
        return 2;
    }

    RaceModel model;
    model.edition = edition;
    std::string folder = positional[0];
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    model.paths.AppDir = folder;
    std::string raceAdmin = folder + "raceadmin";
    std::string race = positional.size() > 1 ? RaceFilePath(raceAdmin, positional[1])
                                             : ChooseFirstRaceIn(folder).RaceAdminPath;
    if (race.empty()) {
        std::cerr << "race-dump: no race file in " << raceAdmin << "\n";
        return 1;
    }
    if (!FileExists(race)) {
        std::cerr << "race-dump: " << race << ": no such race file\n";
        return 1;
    }
    StandardErrorLink link;
    model.link = &link;
    try {
        LoadRaceData(model, race, load);
    } catch (const ConversionError& e) {
        std::cerr << e.Message() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }

    dump_model(std::cout, model, options);
    std::cout << "\n";
    return 0;
}
