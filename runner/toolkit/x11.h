#pragma once

#include <QMargins>
#include <QtGui/qwindowdefs.h>

namespace runner::x11 {

/// Gives a window that is not mapped yet the hints that Qt lacks: no task-bar entry, and no button on the
/// title bar but the close box.
///
/// Returns the frame that the window manager will give it, in dots. That is zero if there is no manager to
/// ask or it does not answer soon, and on other platforms than X11, where this does nothing.
QMargins prepare_dialog(WId window);

} // namespace runner::x11
