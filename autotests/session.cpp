/*
 * Plays a test in the check's own process by sending mouse and key events to the window of the one
 * visible dialog. Controls are looked up by object name, and nothing about the current page is
 * stored: each step searches the top-level widgets anew, so it follows a change of page by itself.
 * A missing control, or any number of pages but one, ends the run through qFatal, so callers need
 * not test what they get.
 */
#include "session.h"

#include "toolkit/pixels.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace runner;

Session::Session(const SchoolTest& test) : chain_(toolkit_, test) {}

Session::~Session()
{
    // Released pages go when the event loop next runs, and a check has none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget*> Session::shown_pages()
{
    QList<QWidget*> pages = QApplication::topLevelWidgets();
    pages.removeIf(
        [](const QWidget* window) { return !window->isVisible() || window->windowType() != Qt::Dialog; });
    return pages;
}

QWidget& Session::page() const
{
    const QList<QWidget*> pages = shown_pages();
    if (pages.size() != 1)
        qFatal("%d pages show", int(pages.size()));
    return *pages.front();
}

QWidget& Session::control(const QString& name) const
{
    auto* found = page().findChild<QWidget*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(page_name()), qPrintable(name));
    return *found;
}

QString Session::focus_name() const
{
    QCoreApplication::processEvents();
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void Session::click(const QString& name) const
{
    const QWidget& target = control(name);
    // The window receives the click at that point, so a widget that covers the control's middle
    // would get it instead.
    click_at(target.mapTo(&page(), target.rect().center()));
}

void Session::click_at(QPoint place_on_page) const
{
    QTest::mouseClick(page().windowHandle(), Qt::LeftButton, {}, place_on_page);
}

void Session::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    QCoreApplication::processEvents();
    QTest::keyClick(page().windowHandle(), key, modifiers);
}

void Session::go_to(PageName target) const
{
    if (page_name() == "Form1" && target != Form1)
        click(target < Form5 ? "Label1" : "Label7");
    // The count is tested before each click, so a chain that misses the target stops after as many
    // clicks as there are pages.
    for (std::size_t turns = 0; page_name() != to_qt(name_of(target)); ++turns) {
        if (turns == all_pages.size())
            qFatal("The chain never gets to %s", name_of(target).c_str());
        click("Command1");
    }
}

QString Session::grade() const
{
    click(page_name() == "Form4" ? "Label22" : "Label16");
    return grade_box_text();
}

QString Session::grade_box_text() const
{
    return dynamic_cast<QLineEdit&>(control("Text1")).text();
}
