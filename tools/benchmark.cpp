// Measures the programs on the X11 desktop that it is started on, side by side with a one-word Qt window.
// Leave the middle of the screen uncovered while it runs.

#include "all_school_tests.h"
#include "page_template.h"
#include "toolkit/application.h"
#include "toolkit/page_window.h"
#include "toolkit/pixels.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <thread>

using namespace runner;
using namespace std::chrono_literals;

namespace {

// An odd count gives the median a true middle value: index 20 of 41 sorted times.
constexpr int rounds = 41;
// Kept in whole seconds, because the report prints its count as seconds.
constexpr auto thinking_time = 3s;

// Each start appends one entry to both lists, so equal indexes belong to the same start.
struct Subject {
    QString name;
    QString file;
    QColor page_colour;
    std::vector<double> start_ms{};
    std::vector<double> peak_mib{};
};

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty; an even
// count yields the upper of the two middle values.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double elapsed_ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

/// Watches a spot that is bare on every title page.
void wait_until_screen_shows(const QColor& colour, bool wanted)
{
    QScreen& screen = *QGuiApplication::primaryScreen();
    // On a 1920 by 1080 screen this is the point (975, 520).
    const QPoint spot(screen.size().width() / 2 + 15, screen.size().height() / 3 + 160);
    const QDeadlineTimer deadline(10s);
    // Grabbing a single pixel keeps each poll short, since the polling delay is part of the
    // measured start time.
    while ((screen.grabWindow(0, spot.x(), spot.y(), 1, 1).toImage().pixelColor(0, 0) == colour) != wanted) {
        if (deadline.hasExpired())
            qFatal("The middle of the screen does not change. Is it covered?");
        std::this_thread::sleep_for(250us);
    }
}

// Runs of tabs and line breaks become single spaces, which lets callers cut out fields by space.
// An unreadable file gives an empty string, which they turn into 0.
QString proc_file(const QProcess& process, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(process.processId()).arg(name));
    return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).simplified() : QString();
}

/// Starts the subject, calls `measure` when its first page is painted, and ends it.
void with_title_page(const Subject& subject, const std::function<void(const QProcess&)>& measure)
{
    QProcess process;
    process.start(subject.file, {});
    wait_until_screen_shows(subject.page_colour, true);
    measure(process);
    // Killed only after `measure` returns, because the process's /proc entry must still exist
    // while it is read.
    process.kill();
    process.waitForFinished();
    // Without this wait, the next start could take the old window's colour for its own first page.
    wait_until_screen_shows(subject.page_colour, false);
}

void measure_start(Subject& subject)
{
    QElapsedTimer timer;
    // Started before the process, so the time includes launching it.
    timer.start();
    with_title_page(subject, [&](const QProcess& process) {
        // Taken first, so that reading /proc does not count towards the start.
        subject.start_ms.push_back(elapsed_ms(timer));
        // From "VmHWM: 51200 kB" this keeps 51200, which becomes 50 MiB below.
        const QString peak_kib = proc_file(process, "status").section("VmHWM: ", 1).section(' ', 0, 0);
        subject.peak_mib.push_back(peak_kib.toDouble() / 1024);
    });
}

double idle_cpu_ms(const Subject& subject)
{
    double used = 0;
    with_title_page(subject, [&](const QProcess& process) {
        const auto cpu_ms = [&] {
            return proc_file(process, "schedstat").section(' ', 0, 0).toDouble() / 1e6;
        };
        // Lets work left over from starting settle before the first reading.
        std::this_thread::sleep_for(1s);
        const double before = cpu_ms();
        std::this_thread::sleep_for(thinking_time);
        used = cpu_ms() - before;
    });
    return used;
}

void report_starts()
{
    std::vector<Subject> subjects{
        {"one word", QCoreApplication::applicationDirPath() + "/one_word", Qt::cyan}};
    for (const SchoolTest& test : all_school_tests())
        subjects.push_back(
            {to_qt(test.name), to_qt(PROGRAMS_FOLDER + test.name), to_qt(test.look.page_colour)});
    // Rounds form the outer loop, so a slow spell of the machine is spread over the subjects
    // instead of hitting one.
    for (int round = 0; round < rounds; ++round)
        for (Subject& subject : subjects)
            measure_start(subject);

    std::printf("Medians of %d starts, and the processor time used in %d idle seconds:\n", rounds,
                int(thinking_time.count()));
    // Bound only once the list is complete, as push_back may move its elements.
    const Subject& yardstick = subjects.front();
    for (const Subject& subject : subjects)
        std::printf("%-9s %6.1f ms (%.2f)  %5.1f MiB (%.2f)  idle %.2f ms\n", qPrintable(subject.name),
                    median(subject.start_ms), median(subject.start_ms) / median(yardstick.start_ms),
                    median(subject.peak_mib), median(subject.peak_mib) / median(yardstick.peak_mib),
                    idle_cpu_ms(subject));
}

// The window is never shown; grab() forces the layout and painting that are timed.
double build_and_paint_ms(PageName page, const SchoolTest& test)
{
    QElapsedTimer timer;
    timer.start();
    PageWindow window(make_page(page, test), {});
    window.grab();
    return elapsed_ms(timer);
}

void report_heaviest_page()
{
    std::pair<double, std::string> heaviest;
    for (const SchoolTest& test : all_school_tests()) {
        // Skips the first entry of all_pages.
        for (const PageName page : std::span(all_pages).subspan(1)) {
            std::vector<double> times(rounds);
            std::ranges::generate(times, [&] { return build_and_paint_ms(page, test); });
            // Pairs compare by time first, so the name matters only in a tie.
            heaviest = std::max(heaviest, {median(times), test.name + " " + name_of(page)});
        }
    }
    std::printf("Heaviest question page: %s, built and painted in %.1f ms\n", heaviest.second.c_str(),
                heaviest.first);
}

} // namespace

int main()
{
    // Must exist before the screen, the program's folder or a window is used.
    const Application application("benchmark");
    report_starts();
    report_heaviest_page();
}
