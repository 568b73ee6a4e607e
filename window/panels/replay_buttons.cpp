/*
 * Stacks image buttons in a column and shows a choice by laying its pressed image over the normal
 * one. The choice is not stored here, so each change starts from a full reset.
 */
#include "window/panels/replay_buttons.h"

namespace qarvel {

namespace {

constexpr int ButtonLeft = 8;
constexpr int StepLeft = 35;
constexpr int FirstButtonTop = 17;
constexpr int ButtonGap = 3;

} // namespace

void ArrangeReplayButtons(const ReplayButtonImages& b)
{
    b.UpT->move(ButtonLeft, FirstButtonTop);
    b.UpF->move(ButtonLeft, FirstButtonTop);
    // Each top is read from the image just moved, so the moves must keep this order. Images 20
    // high stand at 17, 40 and 63.
    const int stopTop = b.UpT->y() + b.UpT->height() + ButtonGap;
    b.StopT->move(ButtonLeft, stopTop);
    b.StopF->move(ButtonLeft, stopTop);
    const int downTop = b.StopT->y() + b.StopT->height() + ButtonGap;
    b.DnT->move(ButtonLeft, downTop);
    b.DnF->move(ButtonLeft, downTop);
    b.Plus->move(StepLeft, b.UpT->y());
    b.Minus->move(StepLeft, b.DnT->y());
    b.Plus->show();
    b.Minus->show();
}

void ResetReplayButtons(const ReplayButtonImages& b)
{
    b.UpT->hide();
    b.StopT->hide();
    b.DnT->hide();
    b.UpF->show();
    b.StopF->show();
    b.DnF->show();
}

void ShowReplayChoice(const ReplayButtonImages& b, ReplayChoice choice)
{
    ResetReplayButtons(b);
    ImageBox* pressed = choice == ReplayChoice::Forward ? b.UpT
                        : choice == ReplayChoice::Stop  ? b.StopT
                                                        : b.DnT;
    pressed->show();
    // The normal image stays shown, so the pressed one must be raised to cover it.
    pressed->raise();
}

} // namespace qarvel
