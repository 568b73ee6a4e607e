#pragma once
// The form's own pictures: the splash picture shown until a race brings its cover, the logo, the
// P flag, the language flags, the compass rose and the replay buttons. Drawn in code, so the
// program carries no picture files of its own.

#include <QImage>

namespace qarvel {

enum class ReplayButtonKind { Forward, Stop, Backward, StepForward, StepBackward };

QImage DesignSplashPicture();
QImage DesignLogo();
QImage DesignPFlag();
QImage DesignFlagLogo();
QImage DesignFlag(bool japanese);
QImage DesignCompassRose();
QImage DesignReplayButton(ReplayButtonKind kind, bool pressed);

} // namespace qarvel
