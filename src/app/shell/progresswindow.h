#pragma once

#include <QDialog>

class QProgressBar;
class QLabel;

namespace korvo::app {

// The progress window of long record-by-record operations: one progress bar, maximum 2000
// unless the caller sets another. It is sized in proportion to the screen, as if designed
// for 640 x 480.
class ProgressWindow final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProgressWindow)

public:
    explicit ProgressWindow(QWidget *parent = nullptr);

    void setMaximum(int maximum);
    int maximum() const;
    // Moves the bar and lets the window repaint while the caller keeps working.
    void setValue(int value);
    int value() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void fitToScreen();

    QLabel *m_label;
    QProgressBar *m_bar;
};

} // namespace korvo::app
