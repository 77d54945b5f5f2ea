#include "toolkit/application.h"

#include "toolkit/stand_in_fonts.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include <utility>

namespace runner {
namespace {

/// Only on X11 can a window place itself, and most Wayland desktops offer X11 too.
void prefer_x11()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && (platform.isEmpty() || platform.startsWith("wayland")))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void pin_look()
{
    QApplication::setStyle("Fusion");
    QPalette tool_tip;
    tool_tip.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    tool_tip.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tool_tip);
    QToolTip::setFont(stand_in_for(regular(12)));
    // A blinking cursor would keep the processor awake while the pupil thinks.
    QApplication::setCursorFlashTime(0);
}

} // namespace

Application::Application(std::string name) : name_(std::move(name))
{
    prefer_x11();
    QApplication::setDesktopSettingsAware(false);
    qt_ = std::make_unique<QApplication>(argument_count_, arguments_.data());
    // Otherwise Qt writes the program's name into every empty title bar.
    QApplication::setApplicationDisplayName("");
    QApplication::setQuitOnLastWindowClosed(false);
    pin_look();
}

Application::~Application() = default;

int Application::run_event_loop()
{
    return qt_->exec();
}

} // namespace runner
