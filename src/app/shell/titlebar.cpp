/*
 * Builds the page-title bar: a bold label on a white frame, sized from the session's large font,
 * with a one-pixel border line painted along its bottom edge. Pages can add their own widgets to
 * the same row through addWidget.
 */
#include "app/shell/titlebar.h"

#include "app/shell/theme.h"
#include "core/shell/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace korvo::app {

TitleBar::TitleBar(const core::Session &session, QWidget *parent)
    : QFrame(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("titleBar"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, theme::kText);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont font = m_title->font();
    // Two points above the session's large font size, so the title stands out from the page text.
    font.setPointSize(session.fontSizeLarge() + 2);
    font.setBold(true);
    m_title->setFont(font);
    m_title->setTextInteractionFlags(Qt::NoTextInteraction);

    auto *layout = new QHBoxLayout(this);
    const int margin = theme::scaled(8, session);
    // The right margin is twice the others, and top and bottom get two extra pixels; if scaled
    // returns 8, the margins are 8, 10, 16 and 10.
    layout->setContentsMargins(margin, margin + 2, margin * 2, margin + 2);
    layout->addWidget(m_title, 1);
}

void TitleBar::paintEvent(QPaintEvent *)
{
    // The line along the bottom, in the layout's margin.
    QPainter painter(this);
    // The line is the last pixel row, which the layout's bottom margin keeps clear of the label.
    painter.fillRect(0, height() - 1, width(), 1, theme::kBorder);
}

void TitleBar::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString TitleBar::title() const
{
    return m_title->text();
}

void TitleBar::addWidget(QWidget *widget)
{
    // layout() is the QHBoxLayout made in the constructor, so the widget goes right of the title,
    // which takes the stretch.
    layout()->addWidget(widget);
}

} // namespace korvo::app
