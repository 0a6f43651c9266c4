#pragma once

#include <QGroupBox>

namespace korvo::app {

// A group box that draws its frame itself, in the same light lines as the Fusion style.
// The style would load its frame picture from a PNG file, and with it look for the image
// format plugins, on the first group box painted; the desktop shows three at start.
class GroupFrame final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupFrame)

public:
    explicit GroupFrame(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace korvo::app
