/*
 * Converts the pages' twips, colours and strings to Qt's types, and draws level rules and borders
 * on whole dots. The drawing functions map their ends through the painter's transform, round
 * there, and map the finished rectangles back for Qt to fill.
 */
#include "toolkit/pixels.h"

#include <QPainter>

#include <algorithm>

namespace runner {
namespace {

QPoint to_dots(const QPainter& painter, QPointF point)
{
    return painter.deviceTransform().map(point).toPoint();
}

int line_thickness_in_dots(const QPainter& painter)
{
    // At 150 % this is 2 dots, at 125 % it is 1, and it never falls to nothing.
    return std::max(1, qRound(painter.deviceTransform().m22()));
}

void fill_dots(QPainter& painter, const QRect& dots, const QColor& colour)
{
    painter.fillRect(painter.deviceTransform().inverted().mapRect(QRectF(dots)), colour);
}

} // namespace

int to_pixels(double twips)
{
    return qRound(twips / twips_per_pixel);
}

QPoint to_pixels(Point point)
{
    return {to_pixels(point.left), to_pixels(point.top)};
}

QSize to_pixels(Size size)
{
    return {to_pixels(size.width), to_pixels(size.height)};
}

QRect to_pixels(Box box)
{
    return {to_pixels(box.place), to_pixels(box.size)};
}

QColor to_qt(Colour colour)
{
    return {colour.red, colour.green, colour.blue};
}

QString to_qt(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QPointF on_dot(const QPainter& painter, QPointF point)
{
    return painter.deviceTransform().inverted().map(QPointF(to_dots(painter, point)));
}

void draw_rule(QPainter& painter, QPointF start, double length, const QColor& colour)
{
    const QPoint from = to_dots(painter, start);
    const QPoint to = to_dots(painter, start + QPointF(length, 0));
    // The length is the difference of two rounded ends, so rules that abut leave no gap.
    fill_dots(painter, QRect(from, QSize(to.x() - from.x(), line_thickness_in_dots(painter))), colour);
}

void draw_border(QPainter& painter, const QRect& rect, const QColor& colour)
{
    // A QRect of corners includes its last dot, hence the step back by one: 10 pixels at 150 %
    // span dots 0 to 14.
    const QRect outer(to_dots(painter, rect.topLeft()),
                      to_dots(painter, QRectF(rect).bottomRight()) - QPoint(1, 1));
    const int thickness = line_thickness_in_dots(painter);
    const QRect inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    for (const QRect& side : QRegion(outer) - inner)
        fill_dots(painter, side, colour);
}

} // namespace runner
