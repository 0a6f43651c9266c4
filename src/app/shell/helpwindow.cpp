/*
 * Shows the built-in manual from the application resources in a separate top-level dialog that
 * keeps its page between showings; showTopic jumps to an anchor or back to the start and brings
 * the window to the front, and a language change rewrites only the title.
 */
#include "app/shell/helpwindow.h"

#include <QEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace korvo::app {

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    m_browser->setOpenExternalLinks(true);
    m_browser->setSource(QUrl(QStringLiteral("qrc:/korvo/docs/manual.html")));
    // Text with room around it, not against the window's edges.
    m_browser->document()->setDocumentMargin(fontMetrics().averageCharWidth() * 3);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // The size follows the font rather than fixed pixels: about 90 average character widths across
    // and 36 text lines high, so a larger font gives a larger window.
    const int em = fontMetrics().averageCharWidth();
    resize(em * 90, fontMetrics().height() * 36);
    retranslate();
}

void HelpWindow::showTopic(const QString &topic)
{
    if (topic.isEmpty())
        m_browser->home();
    else
        m_browser->scrollToAnchor(topic);
    show();
    raise();
    activateWindow();
}

void HelpWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Korvo - Hilfe"));
}

} // namespace korvo::app
