#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

namespace korvo::app {

// The notification pop-up (RollupInfo): a frameless tool window with a rich-text label
// that slides in at the bottom right of the screen. AutoClose 0 keeps it up; 1 slides it
// out again after a few seconds, 2 and more fade it out. A click hides it at once.
class RollupWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RollupWindow)

public:
    enum class HideManner { None, SlideOut, FadeOut };

    explicit RollupWindow(QWidget *parent = nullptr);

    void showRollup(int autoClose, int ton, int meldung, const QString &varText1,
                    const QString &varText2);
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
