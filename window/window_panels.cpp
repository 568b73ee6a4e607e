/*
 * Creates and destroys the set of window parts where their classes are complete, so the header can
 * make do with forward declarations.
 */
#include "window/window_panels.h"

#include "window/attachment_list.h"
#include "window/chart_area.h"
#include "window/control_panel.h"
#include "window/language_flags.h"
#include "window/layout.h"
#include "window/logo_panel.h"
#include "window/page_area.h"
#include "window/panels/boat_list_panel.h"
#include "window/panels/corrected_time_panel.h"
#include "window/panels/course_edit_panel.h"
#include "window/panels/finish_panels.h"
#include "window/panels/replay_buttons_panel.h"
#include "window/panels/time_bar_panel.h"
#include "window/race_exports.h"
#include "window/race_panels_link.h"
#include "window/replay_ticks.h"
#include "window/screen_size_panel.h"
#include "window/splash_panel.h"
#include "window/tips_box.h"
#include "window/wind_making_panel.h"

namespace qarvel {

// Leaves each pointer null until a part is assigned, so check before use during start-up.
WindowPanels::WindowPanels() = default;
// Deleting through unique_ptr needs the complete class, so a part added to the struct needs its
// header included above.
WindowPanels::~WindowPanels() = default;

} // namespace qarvel
