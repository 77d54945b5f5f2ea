#pragma once

// From the pages' values to Qt's. A "pixel" is Qt's, 15 twips at any scaling; the screen's own are "dots".

#include "page/colour.h"
#include "page/geometry.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <string>

class QPainter;

namespace runner {

int to_pixels(double twips);
QPoint to_pixels(Point point);
QSize to_pixels(Size size);
QRect to_pixels(Box box);

QColor to_qt(Colour colour);
QString to_qt(const std::string& utf8);

/// The nearest corner of a dot. At 125 or 150 % a pixel's corner is seldom one, and ink drawn from it blurs.
QPointF on_dot(const QPainter& painter, QPointF point);

/// A level line a pixel thick that fills whole dots, so that all such lines look alike.
void draw_rule(QPainter& painter, QPointF start, double length, const QColor& colour);

/// The same kind of line along the inside of `rect`.
void draw_border(QPainter& painter, const QRect& rect, const QColor& colour);

} // namespace runner
