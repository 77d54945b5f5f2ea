/*
 * Starts one built program on a private Xvfb server, with or without Openbox, and observes it from
 * outside through command-line X clients and an event connection. The constructor's order matters:
 * the server's display name goes into the environment that all later processes get, and the event
 * connection listens before the program starts. wait_for_next_page() stores the window id that
 * outer_rect() and click() use, so it has to succeed before either is called.
 */
#include "x_desktop.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <csignal>
#include <map>
#include <set>

namespace {

constexpr int patience_ms = 20'000;

// "1, 1, 20, 2" gives those four numbers. Text without digits gives an empty list, from which
// value() reads 0.
QList<int> numbers_in(const QString& text)
{
    static const QRegularExpression number("-?\\d+");
    QList<int> numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers << match.captured().toInt();
    return numbers;
}

} // namespace

bool eventually(const std::function<bool()>& condition)
{
    // The wait handles events between polls, which is how a QProcess learns that its program has
    // ended.
    return QTest::qWaitFor(condition, patience_ms);
}

XDesktop::XDesktop(const Setup& setup) : name_(setup.program)
{
    // Settings of the surrounding desktop, such as a scale factor or a Wayland display, would
    // otherwise reach the program. keys() returns a list of its own, so removing inside the loop
    // is fine.
    for (const QString& name : environment_.keys())
        if (name.startsWith("QT_") || name.startsWith("XDG_") || name == "WAYLAND_DISPLAY" ||
            name == "SESSION_MANAGER")
            environment_.remove(name);
    environment_.insert("HOME", manager_home_.path());
    environment_.insert("XDG_RUNTIME_DIR", manager_home_.path());
    environment_.insert("LC_ALL", "C.UTF-8");
    // Where it finds no session bus, the D-Bus library starts one and notes that in the home folder.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const QByteArray display = start_server(setup.screen);
    environment_.insert("DISPLAY", display);
    if (setup.manager != Manager::none)
        start_manager();
    // The manager is stopped only after it has answered, so it already controls the screen and new
    // windows have to wait for it.
    if (setup.manager == Manager::frozen)
        kill(pid_t(manager_.processId()), SIGSTOP);

    watcher_ = xcb_connect(display.constData(), nullptr);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(watcher_)).data->root;
    // Checking the request waits for the server, so the events are selected before the program can
    // map its first window.
    xcb_request_check(watcher_,
                      xcb_change_window_attributes_checked(watcher_, root, XCB_CW_EVENT_MASK, &events));

    // The program gets a home apart from the manager's, so files_in_home() lists nothing that
    // Openbox or a client left.
    QProcessEnvironment at_home = environment_;
    at_home.insert("HOME", home_.path());
    program_.setProcessEnvironment(at_home);
    program_.setWorkingDirectory(home_.path());
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(PROGRAMS_FOLDER + name_, setup.arguments);
}

XDesktop::~XDesktop()
{
    xcb_disconnect(watcher_);
    for (QProcess* client : {&program_, &manager_}) {
        client->kill();
        client->waitForFinished();
    }
    server_.terminate(); // so that it removes its socket
    server_.waitForFinished();
}

QByteArray XDesktop::start_server(QSize screen)
{
    // With -displayfd the server picks a free display number and prints it once it is ready: "99"
    // is returned as ":99". -noreset keeps it from resetting whenever its last client leaves.
    server_.startCommand(QString("Xvfb -displayfd 1 -noreset -nolisten tcp -dpi 96 -screen 0 %1x%2x24")
                             .arg(screen.width())
                             .arg(screen.height()));
    while (!server_.canReadLine())
        if (!server_.waitForReadyRead(patience_ms))
            qFatal("Cannot start Xvfb: %s", server_.readAllStandardError().constData());
    return ":" + server_.readLine().trimmed();
}

void XDesktop::start_manager()
{
    manager_.setProcessEnvironment(environment_);
    manager_.startCommand("openbox");
    // Openbox announces itself before it serves requests.
    wait_for_manager();
}

void XDesktop::wait_for_manager() const
{
    // Asks for a count of desktops that differs from the present one, so that the answer can be
    // told from the old state. The request is repeated at each poll, as the manager may not have
    // listened to an earlier one.
    const QString other_count = run("xdotool get_num_desktops") == "7" ? "8" : "7";
    const auto obeys = [&] {
        run("wmctrl -n " + other_count);
        return run("xdotool get_num_desktops") == other_count;
    };
    if (!eventually(obeys))
        qFatal("Openbox does not answer");
}

QString XDesktop::run(const QString& command) const
{
    QProcess client;
    client.setProcessEnvironment(environment_);
    client.startCommand(command);
    if (!client.waitForFinished(patience_ms))
        qFatal("Cannot run %s", qPrintable(command));
    return client.readAllStandardOutput().trimmed();
}

QStringList XDesktop::shown_pages() const
{
    QStringList windows =
        run("xdotool search --onlyvisible --class " + name_).split('\n', Qt::SkipEmptyParts);
    windows.removeIf(
        [this](const QString& id) { return run("xprop _NET_WM_WINDOW_TYPE -id " + id).contains("TOOLTIP"); });
    return windows;
}

bool XDesktop::wait_for_next_page()
{
    const QString last = page_;
    return eventually([&] {
        const QStringList pages = shown_pages();
        // While no page or two pages show, as during a change, the last id stays. A wait that
        // times out therefore leaves page_ as it was.
        page_ = pages.size() == 1 ? pages.front() : last;
        return page_ != last;
    });
}

QRect XDesktop::outer_rect() const
{
    const QString report = run("xwininfo -id " + page_);
    const auto value = [&](const QString& label) { return numbers_in(report.section(label, 1)).value(0); };
    const QRect client(value("Absolute upper-left X:"), value("Absolute upper-left Y:"), value("Width:"),
                       value("Height:"));
    const QList<int> frame = numbers_in(run("xprop _NET_FRAME_EXTENTS -id " + page_));
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom.
    // Without a manager there are no numbers, and the margins are 0.
    return client + QMargins(frame.value(0), frame.value(2), frame.value(1), frame.value(3));
}

void XDesktop::click(QPoint place_on_page) const
{
    run(QString("xdotool mousemove --window %1 %2 %3 click --delay 0 1")
            .arg(page_)
            .arg(place_on_page.x())
            .arg(place_on_page.y()));
    // The manager holds each click back at first. If the pointer moved on meanwhile, the click would too.
    if (manager_.state() == QProcess::Running)
        wait_for_manager();
}

int XDesktop::exit_status()
{
    const bool ended = eventually([this] { return program_.state() == QProcess::NotRunning; });
    return ended && program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

void XDesktop::thaw_manager()
{
    kill(pid_t(manager_.processId()), SIGCONT);
}

XDesktop::Blemishes XDesktop::blemishes()
{
    // Call this once, at the end: it empties the event queue, and a later call would not know
    // which windows are already mapped.
    Blemishes found;
    std::set<xcb_window_t> mapped;
    std::map<xcb_window_t, QPoint> places;
    while (xcb_generic_event_t* event = xcb_poll_for_event(watcher_)) {
        if (event->response_type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
        } else if (event->response_type == XCB_UNMAP_NOTIFY) {
            const bool was_mapped = mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
            // If A and B are mapped, A's going counts nothing and B's going counts one. An unmap
            // of a window not known as mapped is ignored.
            found.empty_screens += was_mapped && mapped.empty();
        } else if (event->response_type == XCB_CONFIGURE_NOTIFY) {
            const auto* change = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            const QPoint place(change->x, change->y);
            // The exchange comes first so that places are also recorded before a window is mapped.
            // Configured to (10, 20), mapped, then configured to (10, 20) again is no jump; (10,
            // 30) after that is one.
            found.jumps +=
                std::exchange(places[change->window], place) != place && mapped.contains(change->window);
        }
        std::free(event);
    }
    return found;
}

QStringList XDesktop::files_in_home() const
{
    return QDir(home_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}
