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

// A frame line of one pixel with faint corners, a lighter line inside it and a
// faint shade over the inside.
void paintFrame(QPainter &painter, const QRect &frame)
{
    const QRect line = frame.adjusted(1, 1, 0, 0);
    if (line.width() < 4 || line.height() < 4)
        return;
    painter.fillRect(line.adjusted(2, 2, -2, -2), kInside);
    const QRect inner = line.adjusted(1, 1, -1, -1);
    painter.fillRect(inner.left(), inner.top(), inner.width(), 1, kInnerLine);
    painter.fillRect(inner.left(), inner.bottom(), inner.width(), 1, kInnerLine);
    painter.fillRect(inner.left(), inner.top() + 1, 1, inner.height() - 2, kInnerLine);
    painter.fillRect(inner.right(), inner.top() + 1, 1, inner.height() - 2, kInnerLine);
    painter.fillRect(line.left() + 1, line.top(), line.width() - 2, 1, kLine);
    painter.fillRect(line.left() + 1, line.bottom(), line.width() - 2, 1, kLine);
    painter.fillRect(line.left(), line.top() + 1, 1, line.height() - 2, kLine);
    painter.fillRect(line.right(), line.top() + 1, 1, line.height() - 2, kLine);
    for (const QPoint corner : {line.topLeft(), line.topRight(), line.bottomLeft(),
                                line.bottomRight()})
        painter.fillRect(QRect(corner, QSize(1, 1)), kCorner);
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
        paintFrame(painter, frame);
    }
    // The title (and a check box) as the style draws them.
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace korvo::app
