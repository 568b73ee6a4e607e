#pragma once
// Fixed sizes of the window's layout.

namespace qarvel {

// The side column at the right edge: logo panel on top, control panel at the bottom, boat list
// between them.
constexpr int SideColumnWidth = 265;
constexpr int LogoPanelHeight = 200;
constexpr int ControlPanelHeight = 255;
// The time bar column left of the side column.
constexpr int TimeBarColumnWidth = 50;
// A window fills the screen when its outer height and this much more passes the work area's
// height less FillsScreenMargin.
constexpr int LayoutHeightExtra = 4;
// A window at most this much lower than the work area still fills the screen.
constexpr int FillsScreenMargin = 20;

} // namespace qarvel
