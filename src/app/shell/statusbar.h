#pragma once

#include <QStatusBar>

namespace korvo::app {

// The main window's status bar: a light band with a line along its top and no frames
// around its panels.
class StatusBar final : public QStatusBar
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatusBar)

public:
    explicit StatusBar(QWidget *parent = nullptr);

    // Gives a field of the bar the look of one that takes no input while it is disabled.
    static void markDisabledLook(QWidget &field);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvo::app
