#pragma once
// Pictures a test draws, written for a look only where QARVEL_PNG_DIR names a folder; a plain
// run writes no file anywhere.

#include <QImage>
#include <QString>

#include <cstdlib>
#include <string>

namespace qarvel::testing_png {

// Saves the picture as <QARVEL_PNG_DIR>/<name>.png when the variable names a folder.
inline void SavePngWhenAsked(const QImage& picture, const std::string& name)
{
    const char* dir = std::getenv("QARVEL_PNG_DIR");
    if (dir == nullptr || *dir == '\0') {
        return;
    }
    picture.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
}

} // namespace qarvel::testing_png
