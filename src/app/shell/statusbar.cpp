#include "app/shell/statusbar.h"

#include "app/shell/theme.h"

#include <QPainter>

namespace korvo::app {

namespace {

const QColor kBand{0xe9, 0xed, 0xf1};
const QColor kDisabledField{0xdf, 0xe4, 0xe9};
const QColor kDisabledFieldText{0x8a, 0x96, 0xa3};

} // namespace

StatusBar::StatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // Room for the line along the top.
    setContentsMargins(0, 1, 0, 0);
}

void StatusBar::markDisabledLook(QWidget &field)
{
    QPalette colours = field.palette();
    colours.setColor(QPalette::Disabled, QPalette::Base, kDisabledField);
    colours.setColor(QPalette::Disabled, QPalette::Text, kDisabledFieldText);
    field.setPalette(colours);
}

void StatusBar::paintEvent(QPaintEvent *)
{
    // The panels draw themselves; QStatusBar would only add a frame around each.
    QPainter painter(this);
    painter.fillRect(rect(), kBand);
    painter.fillRect(0, 0, width(), 1, theme::kBorder);
}

} // namespace korvo::app
