#pragma once

// The controls that lie above the elements. Frames and buttons paint themselves, since a widget style would
// move their captions.

#include "page/controls.h"
#include "toolkit/toolkit.h"

class QWidget;

namespace runner {

/// The border and the caption only; the caller adds what the frame holds.
QWidget* add_frame(const Frame& frame, QWidget* parent);

/// `on_select` runs whenever the button becomes the selected one, by mouse or by keyboard.
QWidget* add_option_button(const OptionButton& option, QWidget* parent, Handler on_select);

QWidget* add_command_button(const CommandButton& button, QWidget* parent, Handler on_click);

QWidget* add_text_box(const TextBox& box, QWidget* parent);

} // namespace runner
