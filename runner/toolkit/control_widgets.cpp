#include "toolkit/control_widgets.h"

#include "toolkit/caption.h"
#include "toolkit/pixels.h"
#include "toolkit/stand_in_fonts.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace runner {
namespace {

constexpr QColor outline_colour(70, 70, 70);
constexpr QColor focus_colour(0, 80, 220);

/// Frame and option captions stand on the base line of a formula label with the same top.
constexpr int base_line = 17;

QColor page_colour(const QWidget& widget)
{
    return widget.palette().color(QPalette::Window);
}

void draw_disc(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(disc, colour);
}

class FrameWidget : public QWidget {
public:
    FrameWidget(const Frame& frame, QWidget* parent)
        : QWidget(parent), caption_(frame.caption, frame.font), colour_(to_qt(frame.text_colour))
    {
        setObjectName(to_qt(frame.name));
        setGeometry(to_pixels(frame.box));
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int border_top = 11;
        constexpr int caption_left = 8;
        constexpr int caption_margin = 2;
        QPainter painter(this);
        draw_border(painter, rect().adjusted(0, border_top, 0, 0), page_colour(*this).darker(165));
        if (caption_.width() > 0) {
            const double room = width() - 2 * caption_left;
            const QRectF gap(caption_left, 0, std::min(caption_.width(), room), base_line);
            painter.fillRect(gap.adjusted(-caption_margin, 0, caption_margin, 0), page_colour(*this));
        }
        caption_.draw(painter, QPoint(caption_left, base_line - caption_.ascent()), colour_);
    }

private:
    Caption caption_;
    QColor colour_;
};

class OptionWidget : public QRadioButton {
public:
    OptionWidget(const OptionButton& option, QWidget* parent)
        : QRadioButton(to_qt(option.caption), parent), caption_(option.caption, option.font)
    {
        setObjectName(to_qt(option.name));
        setGeometry(to_pixels(option.box));
    }

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

    void paintEvent(QPaintEvent*) override
    {
        constexpr int caption_left = 16;
        constexpr QPointF centre(6.25, 12);
        constexpr double radius = 6;
        // Drawn answers begin in the last pixel of the box, and raised exponents dip into its top.
        constexpr QMargins uncovered(0, 5, 1, 0);
        QPainter painter(this);
        painter.fillRect(rect() - uncovered, page_colour(*this));
        caption_.draw(painter, QPoint(caption_left, base_line - caption_.ascent()), Qt::black);

        // The focus shows on the circle, since a mark round the box would run into the formula beside it.
        draw_disc(painter, centre, radius, hasFocus() ? focus_colour : outline_colour);
        draw_disc(painter, centre, radius - (hasFocus() ? 2 : 1), isDown() ? Qt::lightGray : Qt::white);
        if (isChecked())
            draw_disc(painter, centre, radius / 2, Qt::black);
    }

private:
    Caption caption_;
};

class CommandWidget : public QPushButton {
public:
    CommandWidget(const CommandButton& button, QWidget* parent)
        : QPushButton(to_qt(button.caption), parent), colour_(to_qt(button.back_colour)),
          caption_(button.caption, button.font, to_pixels(button.box.size.width), Alignment::centred)
    {
        setObjectName(to_qt(button.name));
        setGeometry(to_pixels(button.box));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // A held key must not run on through the pages. Qt now and then misses that a key repeats, but
        // X11 always sends a repeat as a release and a press of the same moment.
        const bool repeats =
            event->isAutoRepeat() || last_release_ == std::pair(event->key(), event->timestamp());
        if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
            QPushButton::keyPressEvent(event);
        else if (!repeats)
            click();
    }

    void keyReleaseEvent(QKeyEvent* event) override { last_release_ = {event->key(), event->timestamp()}; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), isDown() ? colour_.darker(115) : colour_);
        draw_border(painter, rect(), hasFocus() ? focus_colour : outline_colour);
        if (hasFocus())
            draw_border(painter, rect().adjusted(1, 1, -1, -1), focus_colour);
        caption_.draw(painter, QPoint(0, (height() - caption_.height()) / 2), Qt::black);
    }

private:
    QColor colour_;
    Caption caption_;
    std::pair<int, quint64> last_release_; ///< which key, and when
};

} // namespace

QWidget* add_frame(const Frame& frame, QWidget* parent)
{
    return new FrameWidget(frame, parent);
}

QWidget* add_option_button(const OptionButton& option, QWidget* parent, Handler on_select)
{
    auto* widget = new OptionWidget(option, parent);
    // `toggled` follows the selection itself, however that came about.
    QObject::connect(widget, &QRadioButton::toggled, [on_select = std::move(on_select)](bool selected) {
        if (selected && on_select)
            on_select();
    });
    return widget;
}

QWidget* add_command_button(const CommandButton& button, QWidget* parent, Handler on_click)
{
    auto* widget = new CommandWidget(button, parent);
    if (on_click)
        QObject::connect(widget, &QPushButton::clicked, std::move(on_click));
    return widget;
}

QWidget* add_text_box(const TextBox& box, QWidget* parent)
{
    auto* widget = new QLineEdit(parent);
    widget->setObjectName(to_qt(box.name));
    widget->setGeometry(to_pixels(box.box));
    widget->setFrame(false);
    widget->setAlignment(Qt::AlignCenter);
    widget->setFont(stand_in_for(box.font));
    // Qt's edit menu is in English, and would be the only text on the pages that is.
    widget->setContextMenuPolicy(Qt::NoContextMenu);

    QPalette palette;
    palette.setColor(QPalette::Base, page_colour(*parent));
    palette.setColor(QPalette::Text, to_qt(box.text_colour));
    palette.setColor(QPalette::Highlight, to_qt(box.text_colour));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    widget->setPalette(palette);
    return widget;
}

} // namespace runner
