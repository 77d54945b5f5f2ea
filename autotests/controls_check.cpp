// How the controls of a page take the focus, the keys and the mouse, and how they stack.

#include "check.h"
#include "page_template.h"
#include "session.h"
#include "toolkit/page_window.h"
#include "toolkit/pixels.h"

#include <QApplication>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>

using namespace runner;

namespace {

// Looks through the whole page, so options of different frames can appear together, as in "Option4
// Option8". An empty string means that nothing is selected.
QString selected_options(const Session& session)
{
    QStringList names;
    for (const QRadioButton* option : session.page().findChildren<QRadioButton*>())
        if (option->isChecked())
            names << option->objectName();
    return names.join(' ');
}

} // namespace

// The cases share one application, and with it the palette, the font and the tool tip. A case that
// changes one of these has to put it back, or the cases after it run under other conditions.
class ControlsCheck : public QObject {
    Q_OBJECT

private slots:
    void tab_order_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<PageName>("page");
        QTest::addColumn<QString>("after_command1"); // a number stands for that option
        const auto row = [](const char* program, PageName page, const char* order) {
            QTest::addRow("%s Form%d", program, page) << program << page << order;
        };
        row("ombrisk", Form3, "1 2 3 4 6 7 8 9 11 12 13 14");
        row("ombrisk", Form4, "1 2 3 4 6 7 8 9 Command2 Text1");
        row("ombrisk", Form6, "14 13 12 11 9 8 7 6 4 3 2 1");
        row("ombrisk", Form7, "Text1 9 8 7 6 4 3 2 1");
        // These two programs have the same tab orders, so one list of pages serves both.
        for (const char* program : {"kelmora", "dravent"}) {
            row(program, Form2, "1 2 3 4 6 7 8 9 11 12 13 14");
            row(program, Form3, "1 2 3 4 6 7 9 11 12 13 14 8");
            row(program, Form4, "1 2 3 4 7 8 9 Command2 Text1 6");
            row(program, Form5, "14 13 12 11 9 8 7 6 4 3 2 1");
            row(program, Form6, "14 13 12 11 8 9 7 6 4 3 2 1");
            row(program, Form7, "Text1 6 9 8 7 4 3 2 1");
        }
        row("sulvane", Form2, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
        row("sulvane", Form7, "10 9 8 7 6 5 4 3 2 1 Text1");
    }

    void tab_order()
    {
        QFETCH(QString, program);
        QFETCH(PageName, page);
        const Session session(school_test(program));
        session.go_to(page);
        // The walk below starts and ends at Command1, so the focus has to be there when the page
        // opens.
        QCOMPARE(session.focus_name(), "Command1");
        QStringList stops;
        // Tab is pressed until the focus is back on Command1. The limit of 20 stops ends the loop
        // if the order never returns there; the comparison below then fails instead of the check
        // hanging.
        for (session.press(Qt::Key_Tab); session.focus_name() != "Command1" && stops.size() < 20;
             session.press(Qt::Key_Tab))
            stops << session.focus_name().remove("Option");
        QTEST(stops.join(' '), "after_command1");
        // One step back from Command1 must reach the last stop, which shows that the order is a
        // closed ring in both directions. The list is not empty here, because QTEST leaves the
        // function when the stops differ from the expected ones.
        session.press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(session.focus_name().remove("Option"), stops.last());
        // Moving the focus across option buttons must not select any of them.
        QCOMPARE(selected_options(session), "");
    }

    void only_the_variant_buttons_act_on_the_title_page()
    {
        const Session session(school_test("kelmora"));
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            session.press(key);
        for (const char* name : {"Image2", "Label3", "Label4"})
            session.click(name);
        // A left click on Label1 opens Form2, so this shows that the right button does not count
        // as a click.
        QTest::mouseClick(&session.control("Label1"), Qt::RightButton);
        QCOMPARE(session.focus_name(), "");
        QCOMPARE(session.page_name(), "Form1");

        // The tool tip event is sent straight to the child at this place, so the case need not
        // wait for the mouse to rest.
        QHelpEvent rest(QEvent::ToolTip, {50, 50}, {50, 50});
        QApplication::sendEvent(session.page().childAt(50, 50), &rest);
        QCOMPARE(QToolTip::text(), "Проверь себя!");
        QToolTip::hideText();
    }

    void space_and_enter_press_only_the_focused_push_button()
    {
        const Session session(school_test("kelmora"));
        session.go_to(Form2);
        // Escape must leave the page open: the Space that follows still has to turn Form2 into
        // Form3.
        session.press(Qt::Key_Escape);
        session.press(Qt::Key_Space);
        QCOMPARE(session.page_name(), "Form3");
        session.press(Qt::Key_Return);
        QCOMPARE(session.page_name(), "Form4");
        // With the focus on an option or in the text box, neither Return nor the Enter of the
        // number pad may press a push button, so the page stays.
        for (const char* name : {"Option1", "Text1"}) {
            session.click(name);
            session.press(Qt::Key_Return);
            session.press(Qt::Key_Enter);
            QCOMPARE(session.page_name(), "Form4");
        }
    }

    void the_focus_shows_on_a_button_without_caption()
    {
        const Session session(school_test("kelmora"));
        session.go_to(Form3);
        const QImage unfocused = session.control("Option1").grab().toImage();
        // On this page the first stop after Command1 is Option1, as the rows of tab_order_data
        // show, so one Tab moves the focus there.
        session.press(Qt::Key_Tab);
        QVERIFY(session.control("Option1").grab().toImage() != unfocused);
    }

    void all_of_an_option_button_takes_the_click_and_no_formula_does()
    {
        const Session session(school_test("kelmora"));
        session.go_to(Form4);
        const QWidget& frame = session.control("Frame2");
        session.click_at(frame.pos() + to_pixels(Point{1000, 1600})); // the infinity sign beside Option6
        QCOMPARE(selected_options(session), "");
        // The bottom right corner is the last pixel that still belongs to the button. The geometry
        // of Option8 is relative to its frame, so the frame's place is added to get a place on the
        // page.
        session.click_at(frame.pos() + session.control("Option8").geometry().bottomRight());
        session.click("Option4");
        QCOMPARE(selected_options(session), "Option4 Option8");
        // Option6 takes the selection from Option8 in the same frame and leaves Option4 alone,
        // because each frame is a group of its own.
        session.click("Option6");
        QCOMPARE(selected_options(session), "Option4 Option6");
    }

    void the_next_page_is_on_the_screen_before_the_last_goes()
    {
        const Session session(school_test("kelmora"));
        bool next_was_exposed = false;
        // The connection ends with this object. It is declared after the flag and the session, so
        // it is destroyed first, and no later change of the window can write to a flag that is
        // gone.
        const QObject while_in_scope;
        // The signal comes as the title page's window is hidden. At that moment Form2 must already
        // be exposed, or the screen would be empty between the two.
        connect(session.page().windowHandle(), &QWindow::visibleChanged, &while_in_scope, [&] {
            next_was_exposed = std::ranges::any_of(Session::shown_pages(), [](const QWidget* page) {
                return page->objectName() == "Form2" && page->windowHandle()->isExposed();
            });
        });
        session.click("Label1");
        QVERIFY(next_was_exposed);
    }

    void a_page_already_left_takes_no_input()
    {
        const Session session(school_test("kelmora"));
        // Fetched while the title page is still the current one, so that the button can be clicked
        // after its page has been left.
        QWidget& variant2_button = session.control("Label7");
        session.click("Label1");
        QTest::mouseClick(&variant2_button, Qt::LeftButton);
        QCOMPARE(Session::shown_pages().size(), 1);
        QCOMPARE(session.page_name(), "Form2");
    }

    void frames_clip_their_elements_and_buttons_cover_them()
    {
        const Label black_sheet{.box = {{-300, -300}, {3000, 3000}}, .back_colour = black};
        // At 15 twips to the pixel the frame covers pixels 20 to 79 of the page. The black sheet
        // reaches beyond it on all sides, so pixels 19 and 80 stay white only if the frame clips
        // it.
        const Frame frame{.box = {{300, 300}, {900, 900}},
                          .font = formula_font,
                          .elements = {black_sheet, line("x", {0, 0})},
                          .options = {{"Option1", {{0, 300}, {600, 375}}, "", formula_font}}};
        const Form form{.client_size = {1500, 1500}, .back_colour = white, .frames = {frame}};
        const QImage page = PageWindow(form, {}).grab().toImage();
        QCOMPARE(page.pixelColor(19, 19), Qt::white);
        QCOMPARE(page.pixelColor(20, 20), Qt::black);
        QCOMPARE(page.pixelColor(79, 79), Qt::black);
        QCOMPARE(page.pixelColor(80, 80), Qt::white);
        // The option covers pixels 20 to 59 across and 40 to 64 down. This place lies inside it,
        // clear of the round mark at its left, and is white only if the button hides the sheet.
        QCOMPARE(page.pixelColor(50, 52), Qt::white);
    }

    void the_desktop_theme_does_not_reach_a_page()
    {
        // Builds a new session at each call, so the second picture comes from widgets created
        // under the changed palette and font.
        const auto graded_page = [] {
            const Session session(school_test("ombrisk"));
            session.go_to(Form4);
            session.click("Option1");
            session.grade();
            return session.page().grab().toImage();
        };
        const QImage plain = graded_page();
        // Restores both even when the comparison fails and leaves the function early.
        const auto restore = qScopeGuard([palette = QApplication::palette(), font = QApplication::font()] {
            QApplication::setPalette(palette);
            QApplication::setFont(font);
        });
        QApplication::setPalette(QPalette(Qt::darkGray, Qt::black));
        QApplication::setFont(QFont("monospace", 24));
        QCOMPARE(graded_page(), plain);
    }
};

int main(int argc, char** argv)
{
    return run_with_widgets<ControlsCheck>(argc, argv);
}

#include "controls_check.moc"
