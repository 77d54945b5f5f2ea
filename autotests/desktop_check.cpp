// The built programs in real windows, worked from outside with the mouse and the keyboard.

#include "answer_keys.h"
#include "check.h"
#include "page_template.h"
#include "toolkit/pixels.h"
#include "x_desktop.h"

using namespace runner;
using Manager = XDesktop::Manager;

// Lets a Manager be a column of test data, as runs_on_a_poor_desktop_data needs.
Q_DECLARE_METATYPE(Manager)

namespace {

// Places on the pages, in pixels.
constexpr QPoint variant1_button(68, 335);
// Choosing variant II opens Form5 and skips the pages of variant I, so cases that need only a few
// pages start here.
constexpr QPoint variant2_button(204, 335);
constexpr QPoint next_button(596, 424);
constexpr QPoint exit_button(68, 424);
constexpr QPoint grade_label(390, 424); // where those of both variants overlap
// The box on Form4, for variant I; the next one is on Form7, for variant II.
constexpr QPoint grade_box1(436, 424);
constexpr QPoint grade_box2(632, 424);

// An option's box is relative to its frame, so the frame's place is added to get a place on the
// page. A number that no frame holds ends the whole check.
QPoint middle_of_option(const Form& form, int number)
{
    for (const Frame& frame : form.frames)
        for (const OptionButton& option : frame.options)
            if (option.name == "Option" + std::to_string(number))
                return to_pixels(frame.box.place) + to_pixels(option.box).center();
    qFatal("There is no Option%d", number);
}

/// Selects the text of a grade box and reads it as another program would.
bool shows_mark(const XDesktop& desktop, QPoint grade_box, const QString& mark)
{
    // The click, the copying and the reading are all repeated until the mark appears or the time
    // is up, since the program handles each of them in its own time.
    return eventually([&] {
        desktop.click(grade_box);
        desktop.run("xdotool key ctrl+a ctrl+c");
        return desktop.run("xclip -out -selection clipboard") == mark;
    });
}

/// To the nearest pixel.
bool is_placed(const QRect& outer, QSize screen)
{
    // The page stands midway across, with a third of the free height above it. With 601 free
    // pixels across, 300 and 301 both pass; with 541 down, only 180 does. On a screen smaller than
    // the page the free size is negative, and the page must overhang the left and top edges.
    const QSize free = screen - outer.size();
    return qAbs(outer.left() - free.width() / 2.0) <= 0.5 && qAbs(outer.top() - free.height() / 3.0) <= 0.5;
}

// Polls, because the focus reaches a window some time after it is shown.
bool has_focus(const XDesktop& desktop)
{
    return eventually([&] { return desktop.run("xdotool getwindowfocus") == desktop.page(); });
}

} // namespace

class DesktopCheck : public QObject {
    Q_OBJECT

private slots:
    void from_title_page_to_marks_to_exit_data() { add_program_rows(); }

    void from_title_page_to_marks_to_exit()
    {
        QFETCH(QString, program);
        AnswerKey choices = answer_keys.at(program.toStdString());
        choices.back() = choices.back() == 6 ? 7 : 6;
        const XDesktop::Setup setup{.program = program};
        XDesktop desktop(setup);
        // One run goes through all the pages, both variants included, because the next button of
        // Form4 leads on to Form5.
        for (const PageName page : all_pages) {
            QVERIFY(desktop.wait_for_next_page());
            QVERIFY2(is_placed(desktop.outer_rect(), setup.screen), name_of(page).c_str());
            // Built from the same data as the program's own page, to learn where its options are.
            const Form form = make_page(page, school_test(program));
            for (std::size_t question = 0; question < choices.size(); ++question)
                if (page_of_question[question] == page)
                    desktop.click(middle_of_option(form, choices[question]));
            if (page == Form4 || page == Form7) {
                desktop.click(grade_label);
                QVERIFY(page == Form4 ? shows_mark(desktop, grade_box1, "5")
                                      : shows_mark(desktop, grade_box2, "4"));
            }
            if (page != Form7)
                desktop.click(page == Form1 ? variant1_button : next_button);
        }
        // Read while the last page still shows, before the exit button empties the screen.
        const XDesktop::Blemishes blemishes = desktop.blemishes();
        QCOMPARE(blemishes.empty_screens, 0);
        QCOMPARE(blemishes.jumps, 0);
        desktop.click(exit_button);
        QCOMPARE(desktop.exit_status(), 0);
        QCOMPARE(desktop.files_in_home(), QStringList());
    }

    void a_page_is_a_fixed_dialog_whatever_the_arguments()
    {
        // Qt itself would take some of these: "-platform nowhere" would stop a program from
        // starting. That the first page appears shows that they are ignored.
        XDesktop desktop({.arguments = {"-qwindowtitle", "Title", "-platform", "nowhere", "--help"}});
        QVERIFY(desktop.wait_for_next_page());
        const auto property = [&](const QString& name) {
            return desktop.run("xprop " + name + " -id " + desktop.page());
        };
        // The pattern wants at least one character between quotes, so both a missing title and an
        // empty one pass.
        QVERIFY(!property("_NET_WM_NAME").contains(QRegularExpression("\".+\"")));
        QVERIFY(!property("_NET_WM_VISIBLE_NAME").contains(QRegularExpression("\".+\"")));
        QVERIFY(property("_NET_WM_STATE").contains("SKIP_TASKBAR"));
        const QString actions = property("_NET_WM_ALLOWED_ACTIONS");
        QVERIFY(actions.contains("CLOSE") && actions.contains("MOVE"));
        QVERIFY2(!actions.contains(QRegularExpression("MINIMIZE|MAXIMIZE|RESIZE")), qPrintable(actions));
    }

    void alt_tab_brings_a_page_back()
    {
        XDesktop desktop({});
        QVERIFY(desktop.wait_for_next_page() && has_focus(desktop));
        desktop.run("wmctrl -k on"); // "show the desktop"
        // The page must be gone first, or the focus found at the end could be the one it had
        // before.
        QVERIFY(eventually([&] { return desktop.shown_pages().isEmpty(); }));
        desktop.run("xdotool key alt+Tab");
        QVERIFY(has_focus(desktop));
    }

    void the_close_box_ends_the_program_data()
    {
        QTest::addColumn<bool>("choose_a_variant");
        QTest::newRow("on the title page") << false;
        // The title page remains as a hidden window once a variant is chosen, and it must not keep
        // the program running.
        QTest::newRow("with a hidden page behind") << true;
    }

    void the_close_box_ends_the_program()
    {
        QFETCH(bool, choose_a_variant);
        XDesktop desktop({});
        QVERIFY(desktop.wait_for_next_page());
        if (choose_a_variant) {
            desktop.click(variant2_button);
            QVERIFY(desktop.wait_for_next_page());
        }
        // This asks the window manager to close the window, as its close box does; -i says that
        // the window is given by its number.
        desktop.run("wmctrl -i -c " + desktop.page());
        QCOMPARE(desktop.exit_status(), 0);
    }

    void a_held_key_turns_one_page_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Enter") << "Return";
        QTest::newRow("Space") << "space";
    }

    void a_held_key_turns_one_page()
    {
        QFETCH(QString, key);
        XDesktop desktop({});
        QVERIFY(desktop.wait_for_next_page());
        desktop.click(variant2_button);
        QVERIFY(desktop.wait_for_next_page() && has_focus(desktop));
        // Long enough for the server to repeat the key some thirty times.
        desktop.run("xdotool keydown " + key + " sleep 2 keyup " + key);
        // The held key must turn Form5 into Form6 and no further. The next button then brings
        // Form7, the last page; had the key turned two pages, no page would be left to wait for.
        QVERIFY(desktop.wait_for_next_page());
        desktop.click(next_button);
        QVERIFY2(desktop.wait_for_next_page(), "there should be one more page");
        desktop.click(exit_button);
        QCOMPARE(desktop.exit_status(), 0);
    }

    void runs_on_a_poor_desktop_data()
    {
        QTest::addColumn<Manager>("manager");
        QTest::addColumn<QSize>("screen");
        QTest::newRow("no window manager") << Manager::none << QSize(1280, 1024);
        QTest::newRow("a manager that does not answer") << Manager::frozen << QSize(1280, 1024);
        QTest::newRow("a small screen") << Manager::openbox << QSize(640, 480);
        QTest::newRow("a small screen and no manager") << Manager::none << QSize(560, 400);
    }

    void runs_on_a_poor_desktop()
    {
        QFETCH(Manager, manager);
        QFETCH(QSize, screen);
        XDesktop desktop({.manager = manager, .screen = screen});
        if (manager == Manager::frozen) {
            // Qt gives the window this property as it asks for it to be mapped.
            QVERIFY(eventually([&] {
                // The search gives one window to a line, and the last is taken. The class is that
                // of the program started when the setup names none.
                const QString window = desktop.run("xdotool search --class kelmora").section('\n', -1);
                return !window.isEmpty() && desktop.run("xprop WM_TRANSIENT_FOR -id " + window).contains('#');
            }));
            // The manager is woken only now, so that the request to show the window was surely
            // made while it was silent.
            desktop.thaw_manager();
        }
        QVERIFY(desktop.wait_for_next_page());
        desktop.click(variant2_button);
        for (int page = Form5; page <= Form7; ++page) {
            QVERIFY(desktop.wait_for_next_page() && has_focus(desktop));
            // The place is checked only where no manager has a say in it. On the screen of 560 by
            // 400 this includes a page wider than the screen.
            QVERIFY(manager != Manager::none || is_placed(desktop.outer_rect(), screen));
            // The key works wherever the button lies, while next_button, at a height of 424, can
            // be below the edge of a small screen. On Form7 the same key leaves the program.
            desktop.run("xdotool key Return");
        }
        QCOMPARE(desktop.exit_status(), 0);
    }
};

// The check draws nothing itself and reaches the programs through outside tools, so it needs no
// GUI application of its own.
QTEST_GUILESS_MAIN(DesktopCheck)
#include "desktop_check.moc"
