// That every page of every test is legible, judged by its ink. It does not replace a look at the gallery.

#include "check.h"
#include "page_template.h"
#include "toolkit/caption.h"
#include "toolkit/control_widgets.h"
#include "toolkit/element_widgets.h"
#include "toolkit/page_window.h"
#include "toolkit/pixels.h"

#include <QBitmap>
#include <QPainter>
#include <QRegularExpression>

using namespace runner;

namespace {

/// Ink is measured in dots, this many to the pixel.
constexpr int dots = 2;

/// What one control draws when nothing cuts or covers it, in dots from the corner of its container.
struct Ink {
    // Used in the messages about faults, so it has to tell a reader which control is meant.
    QString name;
    QRegion region;
    // Points into the frame or form that was measured, which must outlive the ink. It is null for
    // options and for the frame's own ink.
    const Element* element = nullptr;

    template <class Control>
    const Control* as() const
    {
        // std::get_if gives null for a null pointer as well, so ink without an element is simply
        // of no kind.
        return std::get_if<Control>(element);
    }

    // A bar is a label made of underscores, and is judged more mildly than other text.
    bool is_bar() const { return as<Label>() && as<Label>()->caption.starts_with('_'); }
    bool is_script() const { return as<Label>() && as<Label>()->font.points == script_font.points; }
    bool is_radical() const
    {
        return as<Image>() && std::holds_alternative<StrokeDrawing>(as<Image>()->picture);
    }
};

/// The dots that `paint` makes plainly darker than the page, in `area` (pixels).
QRegion dark_dots(const QRect& area, const std::function<void(QPainter&)>& paint)
{
    // The image has two dots to the pixel each way. With the matching device pixel ratio, `paint`
    // still works in pixels.
    QImage image(area.size() * dots, QImage::Format_RGB32);
    image.setDevicePixelRatio(dots);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // Moves the corner of the area to the corner of the image. An area that starts at -20 is
        // thus drawn from 0, and the region is moved back by -40 dots at the end.
        painter.translate(-area.topLeft());
        paint(painter);
    }
    // From here on a dot counts as a pixel, so the bitmap has one bit for each dot.
    image.setDevicePixelRatio(1);
    // A threshold instead of a dither pattern: pale colours vanish and dark ones become solid.
    const QBitmap dark = QBitmap::fromImage(image, Qt::ThresholdDither);
    return QRegion(dark).translated(area.topLeft() * dots);
}

// The region is relative to the widget's parent. Without flags the widget's children are left out,
// so only its own ink counts; DrawChildren brings them in, clipped and covered as on the page.
QRegion ink_of(QWidget& widget, QWidget::RenderFlags flags = {})
{
    return dark_dots(widget.geometry(), [&](QPainter& painter) {
        painter.translate(widget.pos());
        widget.render(&painter, {}, {}, flags);
    });
}

Ink ink_of(const Element& element, QWidget& scratch)
{
    const auto* label = std::get_if<Label>(&element);
    if (!label) {
        // The scratch widget owns the new one, so nothing has to be deleted here.
        QWidget& widget = *add_element(element, &scratch);
        return {QString("the drawing at %1").arg(widget.x() * twips_per_pixel), ink_of(widget), &element};
    }
    const QRect box = to_pixels(label->box);
    const Caption caption(label->caption, label->font, box.width(), label->alignment);
    // Text on a coloured ground may be light and would leave no ink on white, so it is drawn in
    // black.
    const QColor colour = label->back_colour ? Qt::black : to_qt(label->text_colour);
    const auto draw = [&](QPainter& painter) { caption.draw(painter, box.topLeft(), colour); };
    // The caption is drawn without its widget and with room around the box, so ink that runs over
    // the edge is recorded and can be found missing later.
    return {QString("\"%1\" at %2").arg(to_qt(label->caption)).arg(label->box.place.left),
            dark_dots(box.adjusted(-20, -20, 60, 60), draw), &element};
}

/// The frame's caption, its elements and its options.
std::vector<Ink> inks_of(const Frame& frame)
{
    QWidget scratch;
    scratch.setPalette(QPalette(Qt::white));
    Frame bare = frame;
    // With the frame at the origin, its own ink has the same corner as that of its elements and
    // options.
    bare.box.place = {};
    // On grey, the border comes out dark enough to count as ink.
    QWidget& bordered = *add_frame(bare, &scratch);
    bordered.setPalette(QPalette(Qt::lightGray, Qt::lightGray));

    // The frame's own ink must stay the first entry, because questions_are_legible removes it by
    // its position.
    std::vector<Ink> inks{{"the frame's caption or border", ink_of(bordered)}};
    for (const Element& element : frame.elements)
        inks.push_back(ink_of(element, scratch));
    for (OptionButton option : frame.options) {
        // Adds 600 twips, which are 40 pixels, so that a caption too long for its button is drawn
        // in full here and its cut end is missed on the page.
        option.box.size.width += 600;
        inks.push_back({to_qt(option.name), ink_of(*add_option_button(option, &scratch, {}))});
    }
    return inks;
}

// Both the inks and `shown` must be measured from the same corner. Ordinary ink may not lose a
// single dot.
void find_lost_ink(const std::vector<Ink>& inks, const QRegion& shown, QStringList& faults)
{
    for (const Ink& ink : inks) {
        // Bars may be cut to length by their box or by a button.
        const bool lost = ink.is_bar() ? !shown.intersects(ink.region) : !(ink.region - shown).isEmpty();
        if (lost)
            faults << ink.name + " is cut off or covered";
    }
}

void find_overprinting(const std::vector<Ink>& inks, QStringList& faults)
{
    // A line is there to cross or to continue something.
    for (auto first = inks.begin(); first != inks.end(); ++first)
        for (auto second = first + 1; second != inks.end(); ++second)
            if (!first->as<Line>() && !second->as<Line>() && !(first->region & second->region).isEmpty())
                faults << second->name + " is printed over " + first->name;
}

void find_stray_scripts(const std::vector<Ink>& inks, QStringList& faults)
{
    for (const Ink& script : inks) {
        if (!script.is_script())
            continue;
        const QRect bounds = script.region.boundingRect();
        // Reaches 6 pixels to the left of the script and 7 below it, since the base of an exponent
        // stands lower. For a script at 100 dots across and 40 down, 10 high, it covers 88 to 99
        // across and 40 to 63 down.
        const QRect base_area(bounds.left() - 6 * dots, bounds.top(), 6 * dots, bounds.height() + 7 * dots);
        const auto is_base = [&](const Ink& ink) {
            // Another script or a bar does not count as a base, but an option's ink does.
            return !ink.is_script() && !ink.is_bar() && !(ink.region & base_area).isEmpty();
        };
        if (std::ranges::none_of(inks, is_base))
            faults << script.name + " stands by no base";
    }
}

/// The extent of each number and each letter of a left-aligned line, in dots.
QList<QRect> operands_of(const Ink& ink)
{
    // Signs and blanks are left out, and a comma belongs to its number: "2,5x - 1" gives "2,5",
    // "x" and "1".
    static const QRegularExpression operand("[0-9][0-9,]*|[a-z]");
    const Label& label = *ink.as<Label>();
    const QString text = to_qt(label.caption);
    const QRect bounds = ink.region.boundingRect();
    // Measures the text before a character and adds the label's left edge, which holds only for a
    // single line that starts at that edge.
    const auto x_after = [&](qsizetype count) {
        return qRound(dots * (to_pixels(label.box.place.left) +
                              Caption(text.first(count).toStdString(), label.font).width()));
    };
    QList<QRect> extents;
    for (const QRegularExpressionMatch& match : operand.globalMatch(text))
        extents << QRect(QPoint(x_after(match.capturedStart()), bounds.top()),
                         QPoint(x_after(match.capturedEnd()) - 1, bounds.bottom()));
    return extents;
}

void find_short_radicals(const std::vector<Ink>& inks, QStringList& faults)
{
    for (const Ink& radical : inks) {
        if (!radical.is_radical())
            continue;
        // The sign starts as the drawing alone and grows by each line that touches it. A later
        // line may touch only the part just added, so the order of the elements matters.
        QRect sign = radical.region.boundingRect();
        for (const Ink& ink : inks)
            if (ink.as<Line>() && ink.region.intersects(sign))
                sign |= ink.region.boundingRect();

        QList<QRect> radicand;
        for (const Ink& ink : inks)
            if (ink.as<Label>() && ink.as<Label>()->font == formula_font && ink.region.intersects(sign))
                radicand << operands_of(ink);
        // Keeps an operand only if its left edge and its middle height lie within the sign, which
        // leaves out those before, after and below the root.
        radicand.removeIf(
            [&](const QRect& operand) { return !sign.contains(operand.left(), operand.center().y()); });
        // The last operand may pass the end of the sign by one pixel, that is two dots: with the
        // end at 200, 202 passes and 203 does not. Finding no operand at all is a fault too.
        if (radicand.isEmpty() || radicand.last().right() > sign.right() + dots)
            faults << radical.name + " does not cover its radicand";
    }
}

// Both `first` and `last` are included.
void add_page_rows(PageName first, PageName last)
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<PageName>("page");
    for (const SchoolTest& test : all_school_tests())
        for (const PageName page : all_pages)
            if (page >= first && page <= last)
                QTest::addRow("%s Form%d", test.name.c_str(), page) << to_qt(test.name) << page;
}

} // namespace

class LayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void questions_are_legible_data() { add_page_rows(Form2, Form7); }

    void questions_are_legible()
    {
        QFETCH(QString, program);
        QFETCH(PageName, page);
        Form form = make_page(page, school_test(program));
        // A coloured page could count as ink itself, so the form is made white before the window
        // is built.
        form.back_colour = white;
        const PageWindow window(form, {});
        QStringList faults;
        for (const Frame& frame : form.frames) {
            QWidget& widget = *window.findChild<QWidget*>(to_qt(frame.name));
            // Moves the region from the page's corner to the frame's, where inks_of measures.
            const QRegion shown = ink_of(widget, QWidget::DrawChildren).translated(-widget.pos() * dots);
            std::vector<Ink> inks = inks_of(frame);
            QStringList found;
            find_overprinting(inks, found);
            // The border takes part in the search for overprinting, then goes. `shown` is drawn
            // without the grey ground that darkens it, so it could seem lost, and it could pass
            // for the base of a script.
            inks.erase(inks.begin());
            find_lost_ink(inks, shown, found);
            find_stray_scripts(inks, found);
            find_short_radicals(inks, found);
            for (const QString& fault : found)
                faults << to_qt(frame.name) + ": " + fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void labels_of_the_page_show_whole_and_apart_data() { add_page_rows(Form1, Form7); }

    void labels_of_the_page_show_whole_and_apart()
    {
        QFETCH(QString, program);
        QFETCH(PageName, page);
        const Form form = make_page(page, school_test(program));
        QWidget scratch;
        std::vector<Ink> inks;
        QStringList faults;
        for (const Element& element : form.elements) {
            const auto* label = std::get_if<Label>(&element);
            if (!label)
                continue;
            inks.push_back(ink_of(element, scratch));
            // A label has to fit its own box and the visible part of the page. No window is drawn
            // here: this room takes the place of `shown`.
            const QRect room = to_pixels(label->box) & to_pixels(Box{{}, form.client_size});
            // The slant of an italic may carry a fraction of a pixel over the edge.
            const QRect room_in_dots = QRect(room.topLeft() * dots, room.size() * dots).adjusted(-1, 0, 1, 0);
            find_lost_ink({inks.back()}, room_in_dots, faults);
        }
        find_overprinting(inks, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("lines");
        QTest::newRow("blanks keep their width") << " 1   2 " << 43 << " 1   2 ";
        // At a break the whole run of blanks disappears, while the blanks at either end of the
        // text remain if they fit.
        QTest::newRow("at a run of blanks") << " 1   2 " << 37 << " 1|2 ";
        QTest::newRow("trailing blanks make no line") << "1 2   " << 25 << "1 2";
        // A word wider than the box gets a line to itself and runs over the edge.
        QTest::newRow("a long word is not broken") << "12345 6" << 20 << "12345|6";
        QTest::newRow("not between a letter and its value")
            << "b = -11, c = -10." << 75 << "b = -11,|c = -10.";
    }

    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        // Lines are joined by "|", so a break can be told from a blank in the expected text.
        QTEST(Caption(text.toStdString(), formula_font, width, Alignment::left).lines().join('|'), "lines");
    }

    void a_bar_is_one_even_line_data()
    {
        QTest::addColumn<double>("scale");
        for (const int percent : {100, 125, 150, 200})
            QTest::addRow("%d %%", percent) << percent / 100.0;
    }

    void a_bar_is_one_even_line()
    {
        QFETCH(double, scale);
        QImage image(200, 60, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            Caption("__________", default_label_font).draw(painter, {3, 1}, Qt::black);
        }
        // From here on sizes are in the image's own pixels, whatever the scale.
        image.setDevicePixelRatio(1);
        const QRegion black(QBitmap::fromImage(image.createMaskFromColor(0xff000000, Qt::MaskOutColor)));
        const QRegion not_white(QBitmap::fromImage(image.createMaskFromColor(0xffffffff, Qt::MaskInColor)));
        // If the two regions agree, every pixel is either pure black or pure white, so no edge of
        // the bar is blurred.
        QCOMPARE(black, not_white);
        QCOMPARE(black.rectCount(), 1);
        // Ten underscores make 60 pixels. QSize rounds after scaling, so the bar is 60 by 1 at 100
        // %, 75 by 1 at 125 %, 90 by 2 at 150 % and 120 by 2 at 200 %.
        QCOMPARE(black.boundingRect().size(), QSize(60, 1) * scale);
    }
};

int main(int argc, char** argv)
{
    return run_with_widgets<LayoutCheck>(argc, argv);
}

#include "layout_check.moc"
