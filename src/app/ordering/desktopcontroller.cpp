/*
 * Drives the desktop page. It reloads the basket and backlog lists from the database when the
 * session marks them stale, and turns clicks, scanned codes and report requests into calls on the
 * handlers and services wired in from outside. Page signals are connected in the constructor. The
 * order and backlog handlers, the article browser and the report service are checked before use,
 * so an action that is not wired does nothing. A read error shows a warning and leaves the page's
 * lists as they were.
 */
#include "app/ordering/desktopcontroller.h"

#include "app/articles/articlebrowser.h"
#include "app/shell/pagehost.h"
#include "core/ordering/desktoplists.h"
#include "core/printing/report.h"
#include "core/printing/reportbatch.h"
#include "core/printing/reportfrontend.h"
#include "core/printing/reportservice.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QLineEdit>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace dl = core::desktoplists;

DesktopController::DesktopController(core::Installation &installation, core::Session &session,
                                     core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_updateCheck([] {})
{
    m_page = own(new DesktopPage(session));
    connect(m_page, &DesktopPage::entryClicked, this, &DesktopController::entryClicked);
    connect(m_page, &DesktopPage::reloadRequested, this, &DesktopController::reloadAll);
    connect(m_page, &DesktopPage::instantReportRequested, this,
            &DesktopController::showInstantReport);
    connect(m_page, &DesktopPage::addRequested, this, &DesktopController::addArticle);
}

DesktopController::~DesktopController()
{
    deleteUnplaced();
}

void DesktopController::setScanField(QLineEdit *field)
{
    m_scanField = field;
    if (!field)
        return;
    field->setEnabled(true);
    field->setToolTip(QString());
    connect(field, &QLineEdit::returnPressed, this, [this] {
        if (!m_scanField)
            return;
        // The text is taken and the field emptied before scan runs, so the field is cleared even
        // when scan rejects the code.
        const QString text = m_scanField->text();
        m_scanField->clear();
        scan(text);
    });
}

QDate DesktopController::today() const
{
    // A clock set through setToday takes precedence over the system date.
    return m_today ? m_today() : QDate::currentDate();
}

// --- the lists -------------------------------------------------------------------------

void DesktopController::reloadStale()
{
    if (m_session.basketListStale())
        reloadBasket();
    if (m_session.backlogListStale())
        reloadBacklog();
    // Selections are cleared even when neither list was stale.
    if (m_page)
        m_page->clearSelections();
}

void DesktopController::reloadBasket()
{
    // Before the database is open (the main window is made first) the lists stay marked.
    if (!m_installation.databaseOpen() || !m_page)
        return;
    // The flag is cleared before the read, so after a failed read the list is not reloaded again
    // until the session marks it stale once more.
    m_session.setBasketListStale(false);
    // The counter advances on every basket reload that gets this far, even when the read below
    // fails. updateCheckDue decides from the counter, the access settings and today whether the
    // check runs.
    m_reloadCount = dl::nextReloadCount(m_reloadCount);
    if (dl::updateCheckDue(m_reloadCount, m_session.accessLevel(), m_session.accessControlEnabled(),
                           today()))
        m_updateCheck();
    QString error;
    const std::optional<dl::BasketSide> side =
        dl::readBasketSide(m_installation.database(), &error);
    if (!side) {
        m_ui.showWarning(error);
        return;
    }
    m_page->setSuppliers(side->suppliers);
    m_page->setArticles(side->articles);
}

void DesktopController::reloadBacklog()
{
    if (!m_installation.databaseOpen() || !m_page)
        return;
    m_session.setBacklogListStale(false);
    QString error;
    const auto suppliers = dl::readBacklogSide(m_installation.database(), today(),
                                               m_installation.config().Rwarn, &error);
    if (!suppliers) {
        m_ui.showWarning(error);
        return;
    }
    m_page->setBacklog(*suppliers);
}

void DesktopController::reloadAll()
{
    reloadBasket();
    reloadBacklog();
}

// --- clicks and the scan field -----------------------------------------------------------

void DesktopController::entryClicked(DesktopPage::List list, int row)
{
    if (!m_page)
        return;
    const QListWidgetItem *item = m_page->list(list)->item(row);
    if (!item)
        return;
    const QString text = item->text();
    // A refused click ends at the access check without reaching any handler.
    const core::OptionFlags flags = m_installation.config().optionFlags();
    switch (list) {
    case DesktopPage::List::Suppliers:
        if (core::accessRefused(core::Action::DesktopOrder, flags, m_session, m_ui))
            return;
        if (m_order)
            m_order(text);
        break;
    case DesktopPage::List::Backlog:
        if (core::accessRefused(core::Action::DesktopBacklog, flags, m_session, m_ui))
            return;
        if (m_backlog) {
            // The session mode is set before the handler runs, so whatever the handler opens sees
            // the supplier-backlog mode.
            m_session.setMode(core::Mode::SupplierBacklog);
            m_backlog(text);
        } else {
            m_ui.showWarning(tr("Die Rückstände folgen in einer späteren Version."));
        }
        break;
    case DesktopPage::List::Articles:
        if (core::accessRefused(core::Action::DesktopArticle, flags, m_session, m_ui))
            return;
        searchArticle(text);
        break;
    }
}

void DesktopController::scan(const QString &text)
{
    // Text that isScanCode rejects is dropped without a message.
    if (!dl::isScanCode(text))
        return;
    searchArticle(text);
}

void DesktopController::searchArticle(const QString &term)
{
    if (m_articles)
        m_articles->searchFor(term);
}

void DesktopController::addArticle()
{
    if (m_articles)
        m_articles->searchArticles();
}

void DesktopController::showInstantReport(DesktopPage::List list)
{
    // The articles list has no instant report, and nothing runs without a report service or an
    // open database.
    if (!m_reports || list == DesktopPage::List::Articles || !m_installation.databaseOpen())
        return;
    const QString name =
        list == DesktopPage::List::Suppliers ? u"frVorschlag.fr3"_s : u"frRueckstandG.fr3"_s;
    QList<std::shared_ptr<core::ReportDataSet>> dataSets;
    QString error;
    if (!core::ReportBatch::readDataSets(name, m_installation.database(), m_session.units(),
                                         &dataSets, &error)) {
        m_ui.showWarning(error);
        return;
    }
    core::Report &report = m_reports->report();
    // Every data set is handed to the report before the report is loaded.
    for (const std::shared_ptr<core::ReportDataSet> &set : dataSets)
        report.setDataSet(set);
    // The preview opens only when loadReport returns a positive value and a frontend exists.
    if (m_reports->loadReport(name) > 0 && m_reports->frontend())
        m_reports->frontend()->showPreview(report);
}

void DesktopController::pageShown(core::Page page)
{
    if (page != core::Page::Desktop || !m_page)
        return;
    // Showing the desktop resets the session mode to Idle before the stale lists are rebuilt.
    m_session.setMode(core::Mode::Idle);
    reloadStale();
}

} // namespace korvo::app
