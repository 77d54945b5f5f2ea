/*
 * Lays text out once, in the constructor, and later paints it from stored outlines. A `Typeface`
 * lives just as long as the constructor runs: it scales the glyphs and breaks the text into lines.
 * `set_line` turns each line into placed outlines and rules, and the remaining methods read the
 * result.
 */
#include "toolkit/caption.h"

#include "toolkit/pixels.h"
#include "toolkit/stand_in_fonts.h"

#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace runner {
namespace {

/// To the nearest whole number, halves down.
double whole(double value)
{
    // 2.5 gives 2 and 2.6 gives 3, whereas `std::round` would take 2.5 to 3.
    return std::ceil(value - 0.5);
}

qsizetype skip_blanks(const QString& text, qsizetype position)
{
    while (position < text.size() && text[position] == ' ')
        ++position;
    return position;
}

/// Where the word at or after `position` ends. An "=" belongs to the word before it, so that no line ends
/// between a letter and its value.
qsizetype end_of_word(const QString& text, qsizetype position)
{
    // In "x = 5", the blank at 1 is followed by "=", so the search goes on to the blank at 3, and
    // the first word is "x =".
    do {
        position = text.indexOf(' ', skip_blanks(text, position));
        if (position < 0)
            return text.size();
    } while (QStringView(text).sliced(skip_blanks(text, position)).startsWith('='));
    return position;
}

} // namespace

/// A font's design outlines and advances, scaled to its size.
class Caption::Typeface {
public:
    explicit Typeface(const Font& font) : font_(font), scale_(pixel_size(font) / design_size)
    {
        QFont design = stand_in_for(font);
        design.setPixelSize(design_size);
        design_ = QRawFont::fromFont(design);
    }

    bool underlined() const { return font_.underline; }
    int ascent() const { return qRound(design_.ascent() * scale_); }

    int line_spacing() const
    {
        return qCeil((design_.ascent() + design_.descent() + design_.leading()) * scale_);
    }

    struct Glyph {
        QPainterPath outline;
        double advance = 0;
    };

    // Loads a character at its first use. A `std::map` leaves its entries in place, so the
    // reference stays good while further glyphs are loaded.
    const Glyph& glyph(QChar character)
    {
        const auto [entry, is_new] = glyphs_.try_emplace(character);
        if (is_new)
            entry->second = load(character);
        return entry->second;
    }

    /// The row, counted down from the base line, of a line drawn for underscores or as an underline.
    double rule_top() { return std::round(glyph('_').outline.boundingRect().center().y()); }

    QStringList wrap(const QString& text, int box_width)
    {
        QList<double> edges{0}; // where each character begins, were the text one line
        for (const QChar character : text)
            edges << edges.back() + glyph(character).advance;
        // Rounding comes before the comparison, so a line of 100.5 pixels still fits a box of 100.
        const auto fits = [&](qsizetype from, qsizetype to) {
            return whole(edges[to] - edges[from]) <= box_width;
        };

        QStringList lines;
        for (qsizetype start = 0; start < text.size();) {
            // The first word is taken unmeasured. That lets a word wider than the box stand alone
            // on its line, and it makes sure that the loop moves forward.
            qsizetype end = end_of_word(text, start);
            while (end < text.size()) {
                const qsizetype next_end = end_of_word(text, end);
                if (!fits(start, next_end))
                    break;
                end = next_end;
            }
            lines << text.sliced(start, end - start);
            // Blanks at a break belong to neither line. Blanks that open the text are kept,
            // because the first line starts at 0.
            start = skip_blanks(text, end);
        }
        return lines;
    }

private:
    /// The units to the em of the stand-ins. At this size nothing is rounded.
    static constexpr int design_size = 2048;

    Glyph load(QChar character) const
    {
        // `value(0)` yields a default instead of reading past the end when a list is empty.
        const QList<quint32> index = design_.glyphIndexesForString(character);
        const double advance =
            design_.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics).value(0).x() * scale_;
        return {QTransform::fromScale(scale_, scale_).map(design_.pathForGlyph(index.value(0))),
                advances_by_whole_pixels(font_) ? whole(advance) : advance};
    }

    Font font_;
    double scale_;
    QRawFont design_;
    std::map<QChar, Glyph> glyphs_;
};

Caption::Caption(const std::string& text, const Font& font)
    : Caption(text, font, std::numeric_limits<int>::max(), Alignment::left)
{
}

Caption::Caption(const std::string& text, const Font& font, int width, Alignment alignment)
{
    Typeface typeface(font);
    ascent_ = typeface.ascent();
    line_spacing_ = typeface.line_spacing();
    // The part of the unused width that goes to the left of the line.
    const double share_on_left = alignment == Alignment::left ? 0 : alignment == Alignment::right ? 1 : 0.5;
    for (const QString& line_text : typeface.wrap(to_qt(text), width)) {
        TextLine line = set_line(line_text, typeface);
        // With 40 pixels unused, a centred line starts at 20 and a right-aligned one at 40; a line
        // that is too wide starts at 0. `height()` counts the lines stored so far, so this must
        // precede the `push_back`.
        line.start = {whole(std::max(0.0, width - line.width) * share_on_left), double(height() + ascent_)};
        lines_.push_back(std::move(line));
    }
}

Caption::TextLine Caption::set_line(const QString& text, Typeface& typeface)
{
    TextLine line{.text = text};
    QChar previous;
    for (const QChar character : text) {
        const auto& [outline, advance] = typeface.glyph(character);
        // A previous underscore has already opened a rule, so `back()` exists. "a__b" gets one
        // rule, two advances long.
        if (character == '_' && previous == '_')
            line.rules.back().length += advance;
        else if (character == '_')
            line.rules.push_back({{line.width, typeface.rule_top()}, advance});
        else if (character != ' ')
            line.glyphs.push_back(outline.translated(line.width, 0));
        // Blanks add width too, though they leave no outline.
        line.width += advance;
        previous = character;
    }
    // Added after the loop, when the full width of the line is known.
    if (typeface.underlined())
        line.rules.push_back({{0, typeface.rule_top()}, line.width});
    return line;
}

void Caption::draw(QPainter& painter, QPointF origin, const QColor& colour) const
{
    for (const TextLine& line : lines_) {
        painter.save();
        painter.translate(on_dot(painter, origin + line.start));
        for (const Rule& rule : line.rules)
            draw_rule(painter, rule.start, rule.length, colour);
        // Switched on after the rules are drawn. `restore` undoes it together with the shift, so
        // the next line is again placed from `origin`.
        painter.setRenderHint(QPainter::Antialiasing);
        for (const QPainterPath& glyph : line.glyphs)
            painter.fillPath(glyph, colour);
        painter.restore();
    }
}

QStringList Caption::lines() const
{
    QStringList texts;
    for (const TextLine& line : lines_)
        texts << line.text;
    return texts;
}

double Caption::width() const
{
    // A caption of empty text has no lines, so its width and height are 0.
    double widest = 0;
    for (const TextLine& line : lines_)
        widest = std::max(widest, line.width);
    return widest;
}

int Caption::height() const
{
    return static_cast<int>(lines_.size()) * line_spacing_;
}

} // namespace runner
