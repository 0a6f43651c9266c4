#pragma once

#include "core/shell/notice.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

namespace korvo::app {

// The notification pop-up: a frameless tool window with a rich-text label that slides in
// at the bottom right of the screen and stays, slides out or fades out as the notice says.
// A click hides it at once.
class RollupWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RollupWindow)

public:
    enum class HideManner {
        None,
        SlideOut,
        FadeOut
    };

    explicit RollupWindow(QWidget *parent = nullptr);

    void showNotice(const core::Notice &notice);
    // Hides at once (the caller ends the pop-up explicitly) and gives up the native window.
    void hideRollup();

    // How long the pop-up stays before it hides itself; the animations take a fraction of it.
    void setHideDelay(int milliseconds) { m_hideTimer.setInterval(milliseconds); }
    HideManner pendingHideManner() const { return m_manner; }
    QString text() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void hideAutomatically();
    QPoint shownPosition() const;
    QPoint hiddenPosition() const;

    QLabel *m_label;
    QTimer m_hideTimer;
    HideManner m_manner = HideManner::None;
    QPointer<QPropertyAnimation> m_animation;
};

} // namespace korvo::app
