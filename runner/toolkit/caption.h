#pragma once

#include "page/controls.h"

#include <QColor>
#include <QPainterPath>
#include <QString>

#include <vector>

class QPainter;

namespace runner {

/// The one place that measures, wraps and draws text.
///
/// It places the glyphs itself and fills their outlines. Qt's own text layout follows the desktop's hinting
/// and scaling, and a formula whose line runs a few pixels long has its exponents on the wrong letters.
class Caption {
public:
    /// A single line that begins at the origin.
    Caption(const std::string& text, const Font& font);

    /// Wrapped at blanks to `width` pixels. A word wider than that runs over the right edge.
    Caption(const std::string& text, const Font& font, int width, Alignment alignment);

    /// `origin` is the top-left corner of the first line.
    void draw(QPainter& painter, QPointF origin, const QColor& colour) const;

    /// The text of each line, without the blanks at which it was wrapped.
    QStringList lines() const;

    /// Of the widest line, blanks included.
    double width() const;
    int height() const;

    /// From the top of a line to its base line.
    int ascent() const { return ascent_; }

private:
    class Typeface;

    /// A run of underscores or an underline: drawn as one line, since glyphs would show their joints.
    struct Rule {
        QPointF start;
        double length = 0;
    };

    /// `glyphs` and `rules` are relative to `start`, the left end of the base line.
    struct TextLine {
        QString text;
        double width = 0;
        QPointF start{};
        std::vector<QPainterPath> glyphs{};
        std::vector<Rule> rules{};
    };

    static TextLine set_line(const QString& text, Typeface& typeface);

    std::vector<TextLine> lines_;
    int ascent_ = 0;
    int line_spacing_ = 0;
};

} // namespace runner
