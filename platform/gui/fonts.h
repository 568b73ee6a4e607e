#pragma once
// The faces the window writes in, in one place: each list names a face narrow enough for the
// form's tight captions and one with the Japanese characters, in the order the use needs.

#include <QFont>
#include <QStringList>

namespace qarvel {

enum class FontUse {
    Form,    // the window's font: the Japanese face first, so Japanese captions keep one face
    ListBox, // the boat list's 12-pixel boxes: a face with a short line first
    Banner,  // the corrected-time banner: a face whose line fits its height
};

QFont FontFor(FontUse use, int pixelSize);
// The faces of a use, in the order they are tried.
QStringList FontFamiliesFor(FontUse use);

// The window font: 12 pixels whatever the display's dots per inch.
inline QFont FormFont()
{
    return FontFor(FontUse::Form, 12);
}

} // namespace qarvel
