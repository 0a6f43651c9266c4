#include "app/common/groupframe.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

namespace korvo::app {

namespace {

// Below the title, as Fusion keeps it.
constexpr int kTitleGap = 3;

const QColor kLine{0x75, 0x75, 0x75, 0x32};
const QColor kCorner{0x27, 0x27, 0x27, 0x0d};
const QColor kInnerLine{0, 0, 0, 0x07};
const QColor kInside{0, 0, 0, 0x03};

// ink laid over an opaque backdrop, as painting it would blend them.
QColor over(const QColor &ink, const QColor &backdrop)
{
    const int a = ink.alpha();
    const auto mix = [a](int top, int under) { return (top * a + under * (255 - a) + 127) / 255; };
    return QColor(mix(ink.red(), backdrop.red()), mix(ink.green(), backdrop.green()),
                  mix(ink.blue(), backdrop.blue()));
}

// A frame line of one pixel with faint corners, a lighter line inside it and a faint
// shade over the inside. On an opaque backdrop the colours are mixed beforehand: filling
// is much cheaper than blending, and the inside is most of the group.
void paintFrame(QPainter &painter, const QRect &frame, const QColor &backdrop)
{
    const QRect line = frame.adjusted(1, 1, 0, 0);
    if (line.width() < 4 || line.height() < 4)
        return;
    const bool opaque = backdrop.alpha() == 255;
    const auto colour = [&](const QColor &ink) { return opaque ? over(ink, backdrop) : ink; };
    painter.fillRect(line.adjusted(2, 2, -2, -2), colour(kInside));
    const QColor innerLine = colour(kInnerLine);
    const QRect inner = line.adjusted(1, 1, -1, -1);
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, innerLine);
    painter.fillRect(inner.left(), inner.bottom(), inner.width(), 1, innerLine);
    painter.fillRect(inner.left(), inner.top() + 1, 1, inner.height() - 2, innerLine);
    painter.fillRect(inner.right(), inner.top() + 1, 1, inner.height() - 2, innerLine);
    const QColor frameLine = colour(kLine);
    painter.fillRect(line.left() + 1, line.top(), line.width() - 2, 1, frameLine);
    painter.fillRect(line.left() + 1, line.bottom(), line.width() - 2, 1, frameLine);
    painter.fillRect(line.left(), line.top() + 1, 1, line.height() - 2, frameLine);
    painter.fillRect(line.right(), line.top() + 1, 1, line.height() - 2, frameLine);
    const QColor corner = colour(kCorner);
    for (const QPoint at : {line.topLeft(), line.topRight(), line.bottomLeft(),
                            line.bottomRight()})
        painter.fillRect(QRect(at, QSize(1, 1)), corner);
}

} // namespace

GroupFrame::GroupFrame(QWidget *parent)
    : QGroupBox(parent)
{ }

void GroupFrame::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    if (!isFlat()) {
        QRect frame =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        if (!title().isEmpty() || isCheckable()) {
            const int titleHeight =
                std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                         option.fontMetrics.height());
            frame.setTop(frame.top() + titleHeight + kTitleGap);
        } else {
            frame.setTop(frame.top() + kTitleGap);
        }
        paintFrame(painter, frame, palette().color(QPalette::Window));
    }
    // The title (and a check box) as the style draws them.
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace korvo::app
