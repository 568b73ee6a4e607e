#pragma once
// The look of the window's small controls where Qt's own style differs from what the window's
// fixed places were made for: a group box's caption sits on its frame line (the frame begins at
// the caption's middle, not under it), and a check box's or radio button's indicator shrinks to
// fit a control lower than the style's indicator.

class QStyle;

namespace qarvel {

// One style object for the application's lifetime (owned by the application); give it to the
// controls that need it with QWidget::setStyle.
QStyle* ControlStyle();

} // namespace qarvel
