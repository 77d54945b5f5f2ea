#pragma once

#include "toolkit/toolkit.h"

#include <QMargins>
#include <QWidget>

namespace runner {

/// The window of one page, with a widget for each control.
class PageWindow : public QWidget {
public:
    PageWindow(const Form& form, Handlers handlers);

    /// Both count the frame that the window manager is going to give the window.
    QSize outer_size() const;
    void move_frame_to(QPoint corner);

    /// Returns once the page is painted on the screen, or after two seconds. Input waits meanwhile.
    void show_and_wait();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void add_controls(const Form& form);

    /// Empty if the page has no handler of that name.
    Handler handler(const std::string& name);

    Handlers handlers_;
    QList<QWidget*> tab_order_;
    QMargins frame_;
};

} // namespace runner
