#pragma once

#include "page/controls.h"
#include "toolkit/toolkit.h"

class QWidget;

namespace runner {

/// Adds the widget of a label, image or line to `parent`, above the widgets that it has already.
/// `on_click` may be empty; a label then lets the mouse through.
QWidget* add_element(const Element& element, QWidget* parent, Handler on_click = {});

} // namespace runner
