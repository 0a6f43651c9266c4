#include "app/shell/informationwindow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvo::app {

InformationWindow::InformationWindow(QWidget *parent)
    : QDialog(parent)
    , m_title(new QLabel(this))
    , m_memo(new QPlainTextEdit(this))
    , m_ok(new QPushButton(this))
    , m_cancel(new QPushButton(this))
{
    setModal(true);
    QFont titleFont = m_title->font();
    titleFont.setPointSize(titleFont.pointSize() + 3);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);

    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setMinimumSize(m_memo->fontMetrics().averageCharWidth() * 56,
                           m_memo->fontMetrics().height() * 12);

    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The window only informs: one button closes it (Escape still does too).
    m_cancel->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(m_title);
    layout->addWidget(m_memo, 1);
    layout->addLayout(buttons);
    retranslate();
}

void InformationWindow::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString InformationWindow::title() const
{
    return m_title->text();
}

void InformationWindow::setLines(const QStringList &lines)
{
    m_lines = lines;
    showLines();
}

QStringList InformationWindow::lines() const
{
    return m_lines;
}

void InformationWindow::showLines()
{
    // The lines bring tabs for labels of about equal length; here one tab stop just past
    // the longest label puts every value in the same column.
    const QFontMetricsF metrics(m_memo->font());
    qreal labelWidth = 0;
    QStringList shown;
    for (const QString &line : std::as_const(m_lines)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            shown.append(line);
            continue;
        }
        const QString label = line.left(tab);
        QString value = line.mid(tab);
        while (value.startsWith(QLatin1Char('\t')))
            value.remove(0, 1);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
        shown.append(label + QLatin1Char('\t') + value);
    }
    if (labelWidth > 0)
        m_memo->setTabStopDistance(labelWidth + 3 * metrics.horizontalAdvance(QLatin1Char('x')));
    m_memo->setPlainText(shown.join(QLatin1Char('\n')));
}

void InformationWindow::setMessageFont(bool bold, int pointSize)
{
    QFont font = m_memo->font();
    font.setBold(bold);
    font.setPointSize(pointSize);
    m_memo->setFont(font);
    m_memo->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * 8);
    showLines();
}

void InformationWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void InformationWindow::retranslate()
{
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Abbrechen"));
}

} // namespace korvo::app
