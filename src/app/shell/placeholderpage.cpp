/*
 * Shows a muted icon, a bold heading and a fixed note, centred between stretches weighted 2 to 3,
 * so the block sits above the middle. retranslate sets the texts, both at construction and on each
 * language change.
 */
#include "app/shell/placeholderpage.h"

#include "app/shell/theme.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace korvo::app {

PlaceholderPage::PlaceholderPage(const char *heading, const QString &iconName, QWidget *parent)
    : QWidget(parent)
    , m_heading(heading)
    , m_icon(new QLabel(this))
    , m_headingLabel(new QLabel(this))
    , m_text(new QLabel(this))
{
    // The icon is four text lines tall at the page's current font.
    const int iconSize = fontMetrics().height() * 4;
    m_icon->setPixmap(
        theme::icon(iconName, QColor(0xb4, 0xc0, 0xcc), iconSize).pixmap(iconSize, iconSize));
    m_icon->setAlignment(Qt::AlignCenter);

    QFont headingFont = m_headingLabel->font();
    // Four points above the label's default size.
    headingFont.setPointSize(headingFont.pointSize() + 4);
    headingFont.setBold(true);
    m_headingLabel->setFont(headingFont);
    m_headingLabel->setAlignment(Qt::AlignCenter);
    m_headingLabel->setStyleSheet(QStringLiteral("color: #4a5a6a;"));

    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: #6b7b8b;"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(m_icon);
    layout->addSpacing(8);
    layout->addWidget(m_headingLabel);
    layout->addWidget(m_text);
    layout->addStretch(3);
    retranslate();
}

void PlaceholderPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void PlaceholderPage::retranslate()
{
    // m_heading holds the untranslated source, so tr can look it up again in this class's context
    // whenever the language changes.
    m_headingLabel->setText(tr(m_heading));
    m_text->setText(tr("Dieser Bereich folgt in einer späteren Version."));
}

} // namespace korvo::app
