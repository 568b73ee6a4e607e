#pragma once
// The replay buttons in their panel: play forward, stop and play backward, each with a pressed
// image lying exactly on top of it, and the one-second steps beside them. The pressed image of
// the active choice covers its button, so a second click reaches the pressed image, which does
// nothing.

#include "platform/gui/controls.h"

namespace qarvel {

struct ReplayButtonImages {
    ImageBox* UpF = nullptr; // play forward
    ImageBox* StopF = nullptr;
    ImageBox* DnF = nullptr; // play backward
    ImageBox* UpT = nullptr; // their pressed images
    ImageBox* StopT = nullptr;
    ImageBox* DnT = nullptr;
    ImageBox* Plus = nullptr; // one second forward
    ImageBox* Minus = nullptr;
};

enum class ReplayChoice { Forward, Stop, Backward };

// The column of forward, stop and backward buttons, 3 px apart, and the steps beside the first
// and the last; the steps shown.
void ArrangeReplayButtons(const ReplayButtonImages& b);
// Every pressed image hidden, every button shown.
void ResetReplayButtons(const ReplayButtonImages& b);
// The buttons reset and the pressed image of the choice shown over its button.
void ShowReplayChoice(const ReplayButtonImages& b, ReplayChoice choice);

} // namespace qarvel
