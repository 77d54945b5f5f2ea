// That no pupil is marked wrongly, through the real widgets.

#include "answer_keys.h"
#include "check.h"
#include "session.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>

#include <set>

using namespace runner;

namespace {

constexpr std::size_t questions_to_a_variant = 8;

QString option(int number)
{
    return QString("Option%1").arg(number);
}

/// `choices` gives the option to click in each question; 0 leaves it unanswered.
QString take_variant(const Session& session, std::size_t variant, const AnswerKey& choices)
{
    for (std::size_t i = 0; i < questions_to_a_variant; ++i) {
        // `variant` is 0 or 1: the third question of variant II is 1 * 8 + 2 = 10. The pages come
        // in rising order and end at Form4 or Form7, where the grading is.
        const std::size_t question = variant * questions_to_a_variant + i;
        session.go_to(page_of_question[question]);
        if (choices[question] != 0)
            session.click(option(choices[question]));
    }
    return session.grade();
}

/// The mark for 0 to 8 right answers.
QString expected_mark(qsizetype right_answers)
{
    // The position in the string is the number of right answers: 0 to 4 give "2", 5 and 6 give
    // "3", 7 gives "4" and 8 gives "5".
    return QString("222223345").at(right_answers);
}

/// Clicks an option or anywhere at all, or presses a key.
void act_at_random(const Session& session, QRandomGenerator& random)
{
    constexpr std::array keys{Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,
                              Qt::Key_Down, Qt::Key_Space,   Qt::Key_Return, Qt::Key_Escape, Qt::Key_5};
    const QWidget& page = session.page();
    const QList<QRadioButton*> options = page.findChildren<QRadioButton*>();
    // A page without options, such as the title page, turns the first kind into a click at a
    // random place.
    const int kind = random.bounded(3);
    if (kind == 0 && !options.isEmpty())
        session.click(options[random.bounded(options.size())]->objectName());
    else if (kind == 1)
        session.press(keys[random.bounded(quint32(keys.size()))]);
    else
        session.click_at({random.bounded(page.width()), random.bounded(page.height())});
}

} // namespace

class MarksCheck : public QObject {
    Q_OBJECT

private slots:
    void only_the_right_option_earns_the_point_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<std::size_t>("question");
        QTest::addColumn<int>("chosen");
        for (const SchoolTest& test : all_school_tests()) {
            QVERIFY2(answer_keys.contains(test.name), "every test needs its row in answer_keys.h");
            for (std::size_t question = 0; question < page_of_question.size(); ++question) {
                const std::size_t number = question % questions_to_a_variant;
                const Variant& variant = question == number ? test.variant1 : test.variant2;
                const Options& options = variant.questions[number].options;
                // Option numbers go up by five from one question of a page to the next, starting
                // at 1, 6 and 11. The fifth question of a variant has number 4, and 4 % 3 * 5 + 1
                // = 6.
                const int first = int(number % 3) * 5 + 1;
                for (int chosen = first; chosen < first + std::ranges::distance(options); ++chosen)
                    QTest::addRow("%s %s-%zu Option%d", test.name.c_str(), question == number ? "I" : "II",
                                  number + 1, chosen)
                        << QString::fromStdString(test.name) << question << chosen;
            }
        }
    }

    void only_the_right_option_earns_the_point()
    {
        QFETCH(QString, program);
        QFETCH(std::size_t, question);
        QFETCH(int, chosen);
        AnswerKey choices = answer_keys.at(program.toStdString());
        // Puts the chosen option into the key and compares it with the right one that was there.
        // The other seven answers stay right, so the mark is "5" or "4".
        const bool is_right = std::exchange(choices[question], chosen) == chosen;
        const Session session(school_test(program));
        QCOMPARE(take_variant(session, question / questions_to_a_variant, choices), is_right ? "5" : "4");
    }

    void the_mark_follows_the_number_of_right_answers_data()
    {
        QTest::addColumn<int>("answered");
        // The two variants get opposite numbers of answers, so points carried over from one to the
        // other would show in the mark.
        for (int answered = 0; answered <= 8; ++answered)
            QTest::addRow("%d in variant I, %d in variant II", answered, 8 - answered) << answered;
    }

    void the_mark_follows_the_number_of_right_answers()
    {
        QFETCH(int, answered);
        AnswerKey choices = answer_keys.at("kelmora");
        std::fill(choices.begin() + answered, choices.begin() + 8, 0);
        std::fill(choices.end() - answered, choices.end(), 0);
        const Session session(school_test("kelmora"));
        QCOMPARE(take_variant(session, 0, choices), expected_mark(answered));
        QCOMPARE(take_variant(session, 1, choices), expected_mark(8 - answered));
    }

    void an_option_chosen_with_the_keyboard_counts()
    {
        const Session session(school_test("kelmora"));
        AnswerKey choices = answer_keys.at("kelmora");
        choices.back() = 0;
        QCOMPARE(take_variant(session, 1, choices), "4");
        // Having the focus is not yet a choice, so the mark stays at "4" until Space selects the
        // option.
        session.control("Option8").setFocus();
        QCOMPARE(session.grade(), "4");
        session.press(Qt::Key_Space);
        QCOMPARE(session.grade(), "5");
        // An arrow key moves the selection along with the focus. This also needs the grading
        // before it to leave the focus on the option.
        session.press(Qt::Key_Right);
        QCOMPARE(session.grade(), "4");
        session.press(Qt::Key_Left);
        QCOMPARE(session.grade(), "5");
    }

    void the_grade_box_keeps_its_text_until_the_next_grading()
    {
        const Session session(school_test("kelmora"));
        QCOMPARE(take_variant(session, 1, answer_keys.at("kelmora")), "5");
        // Replaces the right answer of the last question, yet the box may not change before the
        // next grading.
        session.click("Option9");
        QCOMPARE(session.grade_box_text(), "5");
        QCOMPARE(session.grade(), "4");

        session.click("Text1");
        session.press(Qt::Key_End);
        session.press(Qt::Key_5);
        // The box can be edited like any other: the typed digit stands after the mark.
        QCOMPARE(session.grade_box_text(), "45");
        auto& grade_box = dynamic_cast<QLineEdit&>(session.control("Text1"));
        // The piece is 11 UTF-16 units long, so 3000 of them make 33000, more than the 32767 that
        // a QLineEdit holds by default. It mixes markup, a format sign, a change of writing
        // direction and a tab.
        grade_box.insert(QString("<b>%s\u202e\U0001F427\t5 ").repeated(3000));
        // Draws the long text at once, so that trouble in drawing it shows here.
        grade_box.repaint();
        QCOMPARE(session.grade(), "4");
        session.click("Option8");
        QCOMPARE(session.grade(), "5");
    }

    void random_input_gives_the_mark_of_what_shows_as_selected_data() { add_program_rows(); }

    void random_input_gives_the_mark_of_what_shows_as_selected()
    {
        QFETCH(QString, program);
        const AnswerKey& key = answer_keys.at(program.toStdString());
        // A fixed seed makes each row repeat the same actions, so a failure can be reproduced.
        QRandomGenerator random(1);
        std::set<QString> marks_seen;
        for (int run = 0; run < 24; ++run) {
            const Session session(school_test(program));
            // Remembers what each page last showed. A step reads the page before its one random
            // act, so the entries of a page that is left are those it had at the end.
            std::array<bool, 16> shows_right{};
            // A run also ends when no page is left, which happens after an exit button was
            // pressed.
            for (int step = 0; step < 400 && !Session::shown_pages().isEmpty(); ++step) {
                QCOMPARE(Session::shown_pages().size(), 1);
                const QString page = session.page_name();
                for (std::size_t question = 0; question < key.size(); ++question) {
                    if (page.toStdString() != name_of(page_of_question[question]))
                        continue;
                    // Left to chance alone, nearly every mark would be a "2".
                    if (random.bounded(4) < run % 4)
                        session.click(option(key[question]));
                    const auto& button = dynamic_cast<QRadioButton&>(session.control(option(key[question])));
                    shows_right[question] = button.isChecked();
                }
                const bool has_exit = page == "Form4" || page == "Form7";
                if (has_exit) {
                    // Form4 counts entries 0 to 7 and Form7 entries 8 to 15.
                    const auto first = shows_right.begin() + (page == "Form4" ? 0 : 8);
                    QCOMPARE(session.grade(), expected_mark(std::count(first, first + 8, true)));
                    marks_seen.insert(session.grade_box_text());
                }
                act_at_random(session, random);
                // The program may end only from a page that has an exit; on the others a page must
                // still show after the act.
                QVERIFY(has_exit || !Session::shown_pages().isEmpty());
            }
        }
        // Guards against runs that pass without testing much, such as those that never reach a
        // grading.
        QVERIFY2(marks_seen.size() >= 3, "the runs should reach the grading, with various marks");
    }
};

int main(int argc, char** argv)
{
    return run_with_widgets<MarksCheck>(argc, argv);
}

#include "marks_check.moc"
