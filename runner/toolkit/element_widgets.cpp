/*
 * Turns a page's labels, pictures and lines into child widgets that paint themselves. add_element
 * picks the widget class by what the element holds, and the widget keeps a copy of the data that
 * it needs for each repaint. A picture goes to the draw_picture overload for its type. Slanting
 * and level strokes, whether from a stroke drawing or a line element, end in draw_stroke, which
 * expects points in the middle of pixels.
 */
#include "toolkit/element_widgets.h"

#include "toolkit/caption.h"
#include "toolkit/pixels.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

namespace runner {
namespace {

/// From the middle of one pixel to the middle of another. A level stroke is a rule, whatever its `width`.
void draw_stroke(QPainter& painter, QPointF from, QPointF to, double width)
{
    // Both ends count as whole pixels, in either direction: from 3.5 to 7.5 on row 2.5, the rule
    // starts at the corner (3, 2) and is 5 long, so it covers pixels 3 to 7. The exact comparison
    // works because callers give whole rows plus a half.
    if (from.y() == to.y()) {
        const QPointF start(std::min(from.x(), to.x()) - 0.5, from.y() - 0.5);
        draw_rule(painter, start, std::abs(to.x() - from.x()) + 1, Qt::black);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.restore();
}

/// Null unless the file is uncompressed, 24 bits and whole. Qt's reader would load all its image plug-ins
/// first.
QImage to_image(const Bitmap& bitmap)
{
    // Reads four bytes at any alignment, so the offset must lie at least four bytes before the
    // end. The size check below has to come before the first call.
    const auto field = [&](std::size_t offset) { return qFromLittleEndian<qint32>(&bitmap.file[offset]); };
    constexpr std::size_t header_size = 54;
    if (bitmap.file.size() < header_size)
        return {};
    const qint64 first_row = field(10);
    const int width = field(18);
    const int height = field(22);
    // The four bytes at 28 hold the 16-bit depth and, above it, the low half of the compression.
    // The value is thus 24 only if that half is zero.
    const int bits_and_compression = field(28);
    // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16. The sum
    // is in 64 bits so that a large width cannot overflow it.
    const qint64 row_size = (3 * qint64{width} + 3) / 4 * 4;
    if (bits_and_compression != 24 || first_row + row_size * height > std::ssize(bitmap.file))
        return {};
    // The rows are stored from the bottom up.
    return QImage(bitmap.file.data() + first_row, width, height, row_size, QImage::Format_BGR888).mirrored();
}

void draw_picture(QPainter& painter, const Bitmap& bitmap, const QRect& box)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A file that to_image turns down gives a null image, which paints nothing.
    painter.drawImage(box, to_image(bitmap));
}

void draw_picture(QPainter& painter, const StrokeDrawing& drawing, const QRect& box)
{
    // Pixels per unit of the drawing, apart for each direction, as the box may have other
    // proportions than the extent.
    const double across = double(box.width()) / drawing.extent.width;
    const double down = double(box.height()) / drawing.extent.height;
    // Strokes end in the middle of a row of pixels, so that a level one is sharp and the others meet it.
    // It is the next row down, which parts a radical's bar from a fraction bar above it.
    const auto place = [&](Point point) {
        // With down at 0.1, a top of 52 gives 5.2, goes up to row 6 and ends at 6.5. In a box 20
        // high the last row is 19, so a stroke on the lower edge still shows. No offset is added:
        // the box must start at (0, 0), as a widget's rect() does.
        return QPointF(point.left * across, std::min(qCeil(point.top * down), box.bottom()) + 0.5);
    };
    for (const auto& [from, to] : drawing.strokes)
        draw_stroke(painter, place(from), place(to), std::max(1.0, drawing.pen_width * across));
}

void draw_picture(QPainter& painter, const TurnedGlyph& glyph, const QRect&)
{
    constexpr double twips_per_point = 20;
    const Caption caption({glyph.character}, regular(glyph.character_height / twips_per_point));
    painter.save();
    // The origin moves to the start of the base line, and the turn makes the text run upwards.
    // Drawing the caption its ascent higher then puts its base line through that origin.
    painter.translate(QPointF(glyph.base_line_left, glyph.start_top) / twips_per_pixel);
    painter.rotate(-90);
    caption.draw(painter, QPointF(0, -caption.ascent()), Qt::black);
    painter.restore();
}

class LabelWidget : public QWidget {
public:
    LabelWidget(const Label& label, QWidget* parent, Handler on_click)
        : QWidget(parent), label_(label),
          caption_(label.caption, label.font, to_pixels(label.box.size.width), label.alignment),
          on_click_(std::move(on_click))
    {
        setObjectName(to_qt(label.name));
        setGeometry(to_pixels(label.box));
        // Tests the member, since the parameter has been moved from by now.
        setAttribute(Qt::WA_TransparentForMouseEvents, !on_click_);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (label_.back_colour)
            painter.fillRect(rect(), to_qt(*label_.back_colour));
        // A label with a border looks like a button, and has its caption half-way down like one.
        const bool bordered = label_.border == Border::single;
        const int top = bordered ? (height() - caption_.height()) / 2 : 0;
        caption_.draw(painter, QPoint(0, top), to_qt(label_.text_colour));
        if (bordered)
            draw_border(painter, rect(), Qt::black);
    }

    // Accepting the press makes this widget grab the mouse, so the release comes here too. An
    // ignored press would go on to the parent.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The grab also brings releases from outside the label, and those must not count as
        // clicks. The handler may discard the whole page, so nothing follows it.
        if (on_click_ && event->button() == Qt::LeftButton && rect().contains(event->pos()))
            on_click_();
    }

private:
    Label label_;
    Caption caption_;
    Handler on_click_;
};

class ImageWidget : public QWidget {
public:
    ImageWidget(const Image& image, QWidget* parent) : QWidget(parent), image_(image)
    {
        setObjectName(to_qt(image.name));
        setGeometry(to_pixels(image.box));
        setToolTip(to_qt(image.tool_tip));
        // A tool tip needs the mouse events; an image without one leaves them to whatever lies
        // beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents, image.tool_tip.empty());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The overload is chosen at compile time, so a new type of picture needs its own
        // draw_picture.
        std::visit([&](const auto& picture) { draw_picture(painter, picture, rect()); }, image_.picture);
        if (image_.border == Border::single)
            draw_border(painter, rect(), Qt::black);
    }

private:
    Image image_;
};

class LineWidget : public QWidget {
public:
    LineWidget(const Line& line, QWidget* parent)
        : QWidget(parent), line_(to_pixels(line.from), to_pixels(line.to))
    {
        // The span takes the ends in either order. From (10, 20) to (40, 20) it is 31 by 1, which
        // grows to 33 by 3 at (9, 19).
        setGeometry(QRect::span(line_.p1(), line_.p2()).adjusted(-1, -1, 1, 1)); // room for the pen
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The line is kept in the parent's coordinates. With the widget at (9, 19), the end (10,
        // 20) becomes (1.5, 1.5) here.
        const QPointF to_pixel_middles = QPointF(0.5, 0.5) - pos();
        draw_stroke(painter, line_.p1() + to_pixel_middles, line_.p2() + to_pixel_middles, 1);
    }

private:
    QLine line_;
};

} // namespace

QWidget* add_element(const Element& element, QWidget* parent, Handler on_click)
{
    // Only a label takes the handler; for an image or a line it is dropped.
    if (const auto* label = std::get_if<Label>(&element))
        return new LabelWidget(*label, parent, std::move(on_click));
    if (const auto* image = std::get_if<Image>(&element))
        return new ImageWidget(*image, parent);
    return new LineWidget(std::get<Line>(element), parent);
}

} // namespace runner
