/*
 * Keeps the declared pages and builds a page's window when it is first shown. A page must be
 * declared before show, and shown before hide, move, outer_size or set_text, which throw if it has
 * no window; a Form_Load handler may already use the last three.
 */
#include "toolkit/qt_toolkit.h"

#include "toolkit/page_window.h"
#include "toolkit/pixels.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace runner {
namespace {

QRect screen_rect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

Extent to_twips(QSize pixels)
{
    return {static_cast<float>(pixels.width() * twips_per_pixel),
            static_cast<float>(pixels.height() * twips_per_pixel)};
}

} // namespace

QtToolkit::QtToolkit() = default;

QtToolkit::~QtToolkit() = default;

void QtToolkit::declare(Form form, Handlers handlers)
{
    // Copied first, because the form is moved from in the next statement.
    const PageName page = form.name;
    declared_[page] = {std::move(form), std::move(handlers)};
}

void QtToolkit::show(PageName page)
{
    if (!loaded_.contains(page)) {
        const auto& [form, handlers] = declared_.at(page);
        // The window is stored before Form_Load runs, so that the handler can reach it. It gets a
        // copy of the handlers, which leaves the declaration whole for another load.
        loaded_[page] = std::make_unique<PageWindow>(form, handlers);
        if (const auto load = handlers.find("Form_Load"); load != handlers.end())
            load->second();
    }
    loaded_.at(page)->show_and_wait();
}

void QtToolkit::hide(PageName page)
{
    loaded_.at(page)->hide();
}

void QtToolkit::release(PageName page)
{
    // With the entry gone, the next show builds a new window and runs Form_Load again.
    if (auto entry = loaded_.extract(page)) {
        PageWindow* window = entry.mapped().release();
        window->hide();
        // Qt may be in the middle of delivering the click to one of this window's buttons.
        window->deleteLater();
    }
}

void QtToolkit::end_program()
{
    // This only tells the event loop to stop; the calling handler still runs to its end.
    QCoreApplication::exit(0);
}

Extent QtToolkit::screen_size() const
{
    return to_twips(screen_rect().size());
}

Extent QtToolkit::outer_size(PageName page) const
{
    return to_twips(loaded_.at(page)->outer_size());
}

void QtToolkit::move(PageName page, float left, float top)
{
    loaded_.at(page)->move_frame_to(screen_rect().topLeft() + QPoint(to_pixels(left), to_pixels(top)));
}

void QtToolkit::set_text(PageName page, const std::string& text_box, const std::string& text)
{
    loaded_.at(page)->findChild<QLineEdit*>(to_qt(text_box))->setText(to_qt(text));
}

} // namespace runner
