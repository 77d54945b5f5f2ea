// The chain's calls to the toolkit, and their order.

#include "check.h"
#include "page_chain.h"

#include <set>

using namespace runner;

namespace {

// Writes every call that shows, hides, moves, releases, ends or sets text into one list, so a
// single string comparison covers both which calls came and their order. Declaring a page and
// asking for sizes leave no entry.
class RecordingToolkit final : public Toolkit {
public:
    void declare(Form form, Handlers page_handlers) override
    {
        handlers[form.name] = std::move(page_handlers);
    }

    void show(PageName page) override
    {
        // The load handler runs on a page's first show only, and before the show is noted, so
        // whatever it calls stands ahead of "show". `at` throws if the page was never declared.
        if (loaded.insert(page).second)
            handlers.at(page).at("Form_Load")();
        note("show", page);
    }

    void hide(PageName page) override { note("hide", page); }
    void release(PageName page) override { note("release", page); }
    void end_program() override { calls << "end"; }
    Extent screen_size() const override { return screen; }
    // One fixed size for all pages, so an expected place depends on the row's screen alone.
    Extent outer_size(PageName) const override { return {10000, 7000}; }
    void set_text(PageName page, const std::string&, const std::string&) override { note("set_text", page); }

    void move(PageName page, float left, float top) override
    {
        note("move", page);
        place = {left, top};
    }

    Extent screen;
    std::map<PageName, Handlers> handlers;
    QStringList calls;
    // Holds the last move only; an earlier one is overwritten.
    std::pair<float, float> place;

private:
    void note(const char* call, PageName page) { calls << QString("%1 %2").arg(call).arg(page); }

    std::set<PageName> loaded;
};

} // namespace

class PageChainCheck : public QObject {
    Q_OBJECT

private slots:
    void places_a_page_before_showing_it_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("top");
        // The spare width 10900 - 10000 = 900 is halved to 450, and the spare height 7600 - 7000 =
        // 600 is divided by three to 200.
        QTest::newRow("a third down") << QSizeF(10900, 7600) << 450.0f << 200.0f;
        QTest::newRow("not rounded") << QSizeF(10001, 8000) << 0.5f << 333.33334f;
        // A screen smaller than the page gives negative places: -1080 / 2 = -540 and -300 / 3 =
        // -100.
        QTest::newRow("not clamped") << QSizeF(8920, 6700) << -540.0f << -100.0f;
    }

    void places_a_page_before_showing_it()
    {
        QFETCH(QSizeF, screen);
        RecordingToolkit toolkit;
        toolkit.screen = {float(screen.width()), float(screen.height())};
        const PageChain chain(toolkit, school_test("kelmora"));
        QCOMPARE(toolkit.calls.join(", "), "move 1, show 1");
        QTEST(toolkit.place.first, "left");
        QTEST(toolkit.place.second, "top");
    }

    void handlers_data()
    {
        QTest::addColumn<PageName>("page");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("calls");
        const auto row = [](PageName page, const char* handler, const QString& calls) {
            QTest::addRow("Form%d %s", page, handler) << page << handler << calls;
        };
        // Leaving releases all seven pages in order, even those that were never shown, and ends
        // the program after that.
        const QString exit =
            "release 1, release 2, release 3, release 4, release 5, release 6, release 7, end";
        row(Form1, "Label1_Click", "move 2, show 2, hide 1");
        row(Form1, "Label7_Click", "move 5, show 5, hide 1");
        row(Form2, "Command1_Click", "move 3, show 3, hide 2");
        row(Form3, "Command1_Click", "move 4, show 4, hide 3");
        row(Form4, "Command1_Click", "move 5, show 5, hide 4");
        row(Form5, "Command1_Click", "move 6, show 6, hide 5");
        row(Form6, "Command1_Click", "move 7, show 7, hide 6");
        row(Form4, "Command2_Click", exit);
        row(Form7, "Command1_Click", exit);
        for (const PageName page : all_pages)
            row(page, "Form_Close", exit);
    }

    void handlers()
    {
        QFETCH(PageName, page);
        QFETCH(QString, handler);
        RecordingToolkit toolkit;
        const PageChain chain(toolkit, school_test("kelmora"));
        // Drops the "move 1, show 1" of the start, so that a row lists its handler's calls alone.
        toolkit.calls.clear();
        // The handler is called directly. Pages other than the first have not been shown by then,
        // so their load handlers have not run.
        toolkit.handlers.at(page).at(handler.toStdString())();
        QTEST(toolkit.calls.join(", "), "calls");
    }
};

QTEST_APPLESS_MAIN(PageChainCheck)
#include "page_chain_check.moc"
