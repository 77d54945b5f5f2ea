#include "toolkit/page_window.h"

#include "toolkit/control_widgets.h"
#include "toolkit/element_widgets.h"
#include "toolkit/pixels.h"
#include "toolkit/x11.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <utility>

namespace runner {
namespace {

constexpr Qt::WindowFlags fixed_dialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// A window manager need never show a window, for one when the pupil has gone to another workspace.
constexpr std::chrono::seconds longest_wait_for_page{2};

} // namespace

PageWindow::PageWindow(const Form& form, Handlers handlers)
    : QWidget(nullptr, fixed_dialog), handlers_(std::move(handlers))
{
    setObjectName(to_qt(name_of(form.name)));
    setFixedSize(to_pixels(form.client_size));
    QPalette colours;
    colours.setColor(QPalette::Window, to_qt(form.back_colour));
    setPalette(colours);
    // The tool tip shows also while another program has the focus.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    add_controls(form);
    for (const std::string& name : form.tab_order)
        tab_order_ << findChild<QWidget*>(to_qt(name));
    if (!tab_order_.isEmpty())
        tab_order_.front()->setFocus();

    frame_ = x11::prepare_dialog(winId()) / devicePixelRatio();
}

void PageWindow::add_controls(const Form& form)
{
    // Widgets stack in the order in which they are made.
    for (const Element& element : form.elements) {
        const auto* label = std::get_if<Label>(&element);
        add_element(element, this, label ? handler(label->name + "_Click") : Handler());
    }
    for (const Frame& frame : form.frames) {
        QWidget* container = add_frame(frame, this);
        for (const Element& element : frame.elements)
            add_element(element, container);
        for (const OptionButton& option : frame.options)
            add_option_button(option, container, handler(option.name + "_Click"));
    }
    for (const CommandButton& button : form.buttons)
        add_command_button(button, this, handler(button.name + "_Click"));
    for (const TextBox& box : form.text_boxes)
        add_text_box(box, this);
}

Handler PageWindow::handler(const std::string& name)
{
    const auto found = handlers_.find(name);
    if (found == handlers_.end())
        return {};
    // A hasty second click may have been sent to this page before it went.
    return [this, &run = found->second] {
        if (isVisible())
            run();
    };
}

QSize PageWindow::outer_size() const
{
    return size().grownBy(frame_);
}

void PageWindow::move_frame_to(QPoint corner)
{
    // Before the window is mapped, Qt knows no frame and can place only the client area.
    setGeometry(QRect(corner + QPoint(frame_.left(), frame_.top()), size()));
}

void PageWindow::show_and_wait()
{
    show();
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(longest_wait_for_page);
    // Qt paints a window as it handles the event that exposes it.
    while (!windowHandle()->isExposed() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    activateWindow();
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    if (const Handler on_close = handler("Form_Close")) {
        event->ignore();
        on_close();
    }
}

/// Qt's own chain would stop at only one option of each frame.
bool PageWindow::focusNextPrevChild(bool next)
{
    if (tab_order_.isEmpty())
        return false;
    const qsizetype count = tab_order_.size();
    const qsizetype target = (tab_order_.indexOf(focusWidget()) + count + (next ? 1 : -1)) % count;
    tab_order_[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace runner
