/*
 * Settles which race file to open by probing control files under the program folder, then maps the
 * chosen path back to a number in the race list. An edit file decides alone and ends the search
 * early; otherwise the remembered name must pass an existence check before it beats the first text
 * file found.
 */
#include "racedata/first_race.h"

#include "platform/core/files.h"
#include "platform/core/text_file.h"
#include "platform/core/text_util.h"

#include <algorithm>

namespace qarvel {

FirstRace ChooseFirstRaceIn(const std::string& appDir)
{
    FirstRace first;
    const std::string raceAdminFolder = appDir + "raceadmin/";
    const std::string editFile = ResolveDataFile(appDir + "ctrl", "editfile.edt");
    if (FileExists(editFile)) {
        first.EditMode = true;
        first.EditFilePath = editFile;
        // Every line names the race; the last one counts.
        for (const std::string& line : ReadTextFile(editFile).lines) {
            // The path is taken without an existence check, and an edit file with no lines leaves
            // it empty while EditMode stays true.
            first.RaceAdminPath = raceAdminFolder + line;
        }
        return first;
    }
    const std::string raceFileSt = ResolveDataFile(appDir + "raceadmin", "racefile.st");
    if (FileExists(raceFileSt)) {
        const TextFileContent content = ReadTextFile(raceFileSt);
        if (!content.lines.empty()) {
            first.RaceAdminPath = raceAdminFolder + content.lines.front();
        }
    }
    if (first.RaceAdminPath.empty() ||
        !FileExists(ResolveDataFile(appDir + "raceadmin", FileNameOf(first.RaceAdminPath)))) {
        const std::vector<std::string> races = FindFiles(appDir + "raceadmin", "*.txt");
        if (!races.empty()) {
            first.RaceAdminPath = raceAdminFolder + races.front();
        }
    } else {
        // Keeps the resolved path, so the caller gets the same path that the existence check
        // accepted.
        first.RaceAdminPath = ResolveDataFile(appDir + "raceadmin", FileNameOf(first.RaceAdminPath));
    }
    return first;
}

int RaceIndexOf(const TFilePaths& paths)
{
    const std::string lowerPath = ToLowerAscii(paths.RaceAdminPath);
    for (int i = 1; i <= std::min(paths.RaceCount, MaxRaces); ++i) {
        // An empty name would be found in every path, so blank entries are skipped; among several
        // matching names the lowest index wins.
        if (!paths.RaceList[i].empty() &&
            lowerPath.find(ToLowerAscii(paths.RaceList[i])) != std::string::npos) {
            return i;
        }
    }
    return 0;
}

} // namespace qarvel
