#pragma once
// The splash's progress bar while the tracks load: an empty yellow bar framed in black, filled in
// blue from the left as the boats' tracks are read.

#include "platform/gui/canvas.h"

namespace qarvel {

// The empty bar over the whole picture.
void DrawEmptyProgressBar(Canvas& c, int width, int height);
// The bar filled for `boat` of `boatCount` tracks read; nothing when the race has no boat.
void DrawLoadProgress(Canvas& c, int width, int height, int boat, int boatCount);

} // namespace qarvel
