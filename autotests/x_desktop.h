#pragma once

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>

#include <functional>

struct xcb_connection_t;

/// Polls until `condition` holds; false if it has not after a generous time.
bool eventually(const std::function<bool()>& condition);

/// An X server of its own with one of the built programs on it, started from an empty home folder.
class XDesktop {
public:
    enum class Manager { openbox, none, frozen };

    struct Setup {
        QString program = "kelmora";
        Manager manager = Manager::openbox;
        QSize screen{1280, 1024};
        QStringList arguments{};
    };

    explicit XDesktop(const Setup& setup);
    ~XDesktop();

    /// Runs an X client to its end and returns what it printed.
    QString run(const QString& command) const;

    /// The ids of the program's windows that show.
    QStringList shown_pages() const;

    /// Waits until one page shows alone and it is not the one of the last call.
    bool wait_for_next_page();
    const QString& page() const { return page_; }

    /// Where the page's frame is on the screen.
    QRect outer_rect() const;

    void click(QPoint place_on_page) const;

    /// Waits for the program to end. -1 if it does not, or crashes.
    int exit_status();

    /// Lets a frozen window manager go on.
    void thaw_manager();

    /// How often, so far, the last window left the screen or a window moved while it was on it.
    struct Blemishes {
        int empty_screens = 0;
        int jumps = 0;
    };
    Blemishes blemishes();

    QStringList files_in_home() const;

private:
    /// Returns the name of its display.
    QByteArray start_server(QSize screen);
    void start_manager();

    /// Returns when the window manager has served all that came before.
    void wait_for_manager() const;

    QString name_;
    QString page_;
    QTemporaryDir home_;
    QTemporaryDir manager_home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess server_;
    QProcess manager_;
    QProcess program_;
    xcb_connection_t* watcher_ = nullptr;
};
