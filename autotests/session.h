#pragma once

#include "page_chain.h"
#include "toolkit/qt_toolkit.h"

#include <QWidget>

/// A run of a program inside the check's own process. Input goes in through the window, as a desktop's does.
class Session {
public:
    explicit Session(const runner::SchoolTest& test);
    ~Session();

    static QList<QWidget*> shown_pages();

    /// The one page that shows.
    QWidget& page() const;

    QWidget& control(const QString& name) const;
    QString page_name() const { return page().objectName(); }
    QString focus_name() const;

    /// Clicks the middle of the control.
    void click(const QString& name) const;
    void click_at(QPoint place_on_page) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    /// Goes on, the shortest way, until `target` shows.
    void go_to(runner::PageName target) const;

    /// Clicks the grade label of the page and reads the grade box.
    QString grade() const;
    QString grade_box_text() const;

private:
    runner::QtToolkit toolkit_;
    runner::PageChain chain_;
};
