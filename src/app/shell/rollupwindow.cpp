/*
 * Shows a notice as a pop-up at the bottom right of the primary screen. showNotice fills the
 * label, slides the window up from just below the screen and, unless the notice stays, starts the
 * hide timer. When the timer fires, hideAutomatically slides the window down or fades it out, and
 * the animation's end calls hideRollup, which hides the window and drops its native window.
 * m_animation tracks whichever animation is running, and each step stops the one before it.
 */
#include "app/shell/rollupwindow.h"

#include "core/shell/rolluptext.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QVBoxLayout>

namespace korvo::app {

namespace {
constexpr int kAnimationMs = 350;
}

RollupWindow::RollupWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_label(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("rollupWindow"));
    setStyleSheet(QStringLiteral("#rollupWindow { background: #ffffff; border: 1px solid #b9c3cd;"
                                 " border-top: 4px solid #2f7dc4; }"));
    m_label->setTextFormat(Qt::RichText);
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(fontMetrics().averageCharWidth() * 38);
    m_label->setMaximumWidth(fontMetrics().averageCharWidth() * 60);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->addWidget(m_label);

    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(6000);
    connect(&m_hideTimer, &QTimer::timeout, this, &RollupWindow::hideAutomatically);
}

void RollupWindow::showNotice(const core::Notice &notice)
{
    // A new notice can arrive while an earlier one is sliding or fading out. Stopping the timer
    // and the animation and restoring full opacity lets the new notice start from a clean state.
    m_hideTimer.stop();
    if (m_animation)
        m_animation->stop();
    setWindowOpacity(1.0);

    m_label->setText(
        core::rolluptext::html(QStringLiteral(":/korvo/icons/dialog-information.png"), notice));
    // Both positions are computed from width() and height(), so the window must take its size from
    // the new text first.
    adjustSize();

    if (notice.beep)
        QApplication::beep();

    // Moving the window before show() keeps it from appearing for a moment at its old place.
    move(hiddenPosition());
    show();
    raise();
    auto *slideIn = new QPropertyAnimation(this, "pos", this);
    slideIn->setDuration(kAnimationMs);
    slideIn->setStartValue(hiddenPosition());
    slideIn->setEndValue(shownPosition());
    slideIn->setEasingCurve(QEasingCurve::OutCubic);
    m_animation = slideIn;
    // The animation deletes itself when it stops, and the QPointer then becomes null. Later stop()
    // calls therefore reach only a live animation.
    slideIn->start(QAbstractAnimation::DeleteWhenStopped);

    // A notice that stays starts no timer. It remains until it is clicked or hideRollup is called.
    if (notice.closing == core::Notice::Closing::Stays) {
        m_manner = HideManner::None;
        return;
    }
    m_manner = notice.closing == core::Notice::Closing::SlidesOut ? HideManner::SlideOut
                                                                  : HideManner::FadeOut;
    m_hideTimer.start();
}

void RollupWindow::hideRollup()
{
    m_hideTimer.stop();
    if (m_animation)
        m_animation->stop();
    m_manner = HideManner::None;
    hide();
    // The database update shows the pop-up and hides it again before the event loop runs:
    // the window manager may still hold the request to map it and show it much later. A
    // hidden pop-up keeps no native window that could be mapped; show() makes a new one.
    destroy();
    // A fade-out ends at opacity 0, so opacity is reset here for the next showNotice.
    setWindowOpacity(1.0);
}

QString RollupWindow::text() const
{
    return m_label->text();
}

void RollupWindow::mousePressEvent(QMouseEvent *)
{
    hideRollup();
}

void RollupWindow::hideAutomatically()
{
    if (m_animation)
        m_animation->stop();
    QPropertyAnimation *out = nullptr;
    if (m_manner == HideManner::SlideOut) {
        out = new QPropertyAnimation(this, "pos", this);
        out->setStartValue(pos());
        out->setEndValue(hiddenPosition());
        out->setEasingCurve(QEasingCurve::InCubic);
    } else {
        out = new QPropertyAnimation(this, "windowOpacity", this);
        out->setStartValue(1.0);
        out->setEndValue(0.0);
    }
    out->setDuration(kAnimationMs);
    // When the slide or fade finishes, the window is hidden and its native window is released.
    connect(out, &QPropertyAnimation::finished, this, &RollupWindow::hideRollup);
    m_animation = out;
    out->start(QAbstractAnimation::DeleteWhenStopped);
}

QPoint RollupWindow::shownPosition() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, an 800 × 600 area at the origin is used instead.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // Example with the 800 × 600 area and a 300 × 100 window: right() is 799 and bottom() is 599,
    // so the window sits at (487, 487), 12 pixels in from each edge.
    return {area.right() - width() - 12, area.bottom() - height() - 12};
}

QPoint RollupWindow::hiddenPosition() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // The same x as the shown position, with the window's top one pixel below the usable area (600
    // in the example), so it starts fully off screen.
    return {area.right() - width() - 12, area.bottom() + 1};
}

} // namespace korvo::app
