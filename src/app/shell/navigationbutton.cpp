#include "app/shell/navigationbutton.h"

#include "app/shell/theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace korvo::app {

namespace {

// The box around the symbol and text: a one-pixel frame (drawn only with the focus), the
// padding inside it and the corner radius.
constexpr int kFrame = 1;
constexpr int kPadX = 9;
constexpr int kPadY = 5;
constexpr int kRadius = 6;
// The current page's stripe replaces the frame and part of the padding at the left.
constexpr int kStripe = 3;
// Between the symbol and the text, and the room added around the content, as Qt's own
// tool buttons keep them.
constexpr int kIconGap = 4;
constexpr int kExtra = 3;

const QColor kFocusFrame{0x7f, 0xb6, 0xea};
const QColor kDisabledText{0x66, 0x77, 0x8a};

} // namespace

NavigationButton::NavigationButton(Kind kind, QWidget *parent)
    : QToolButton(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_Hover);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAutoRaise(true);
}

void NavigationButton::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    update();
}

QSize NavigationButton::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QSize icon = iconSize();
    const int textWidth = metrics.size(Qt::TextShowMnemonic, text()).width()
        + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
    const int width = icon.width() + kIconGap + textWidth;
    const int height = std::max(icon.height(), metrics.height());
    return {width + kExtra + 2 * (kFrame + kPadX), height + kExtra + 2 * (kFrame + kPadY)};
}

QSize NavigationButton::minimumSizeHint() const
{
    return sizeHint();
}

void NavigationButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void NavigationButton::paintEvent(QPaintEvent *)
{
    const bool enabled = isEnabled();
    const bool checkedSelector = m_kind == Kind::Selector && isChecked();

    QColor background;
    if (checkedSelector)
        background = theme::kAccent;
    else if (enabled && isDown())
        background = theme::kSidebarStrong;
    else if (m_current || (enabled && underMouse()))
        background = theme::kSidebarHover;

    QColor textColour = theme::kSidebarText;
    if (checkedSelector)
        textColour = Qt::white;
    else if (!enabled)
        textColour = kDisabledText;
    else if (m_current)
        textColour = Qt::white;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    if (background.isValid())
        painter.fillPath(shape, background);
    if (m_current) {
        painter.save();
        painter.setClipPath(shape);
        painter.fillRect(QRect(0, 0, kStripe, height()), theme::kAccent);
        painter.restore();
    }
    if (hasFocus()) {
        painter.setPen(QPen(kFocusFrame, kFrame));
        painter.drawPath(shape);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The content starts at the same place with and without the stripe.
    const QRect content =
        rect().adjusted(kFrame + kPadX, kFrame + kPadY, -(kFrame + kPadX), -(kFrame + kPadY));
    const QSize iconArea = iconSize();
    // The symbol stands in the middle of its room and the gap after it.
    const QRect iconRect(content.left() + kIconGap / 2,
                         content.top() + (content.height() - iconArea.height()) / 2,
                         iconArea.width(), iconArea.height());
    if (!icon().isNull()) {
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : QIcon::Normal;
        icon().paint(&painter, iconRect, Qt::AlignLeft | Qt::AlignVCenter, mode,
                     isChecked() ? QIcon::On : QIcon::Off);
    }
    const QRect textRect = content.adjusted(iconArea.width() + kIconGap, 0, 0, 0);
    painter.setPen(textColour);
    painter.drawText(
        textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
        fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width(), Qt::TextShowMnemonic));
}

} // namespace korvo::app
