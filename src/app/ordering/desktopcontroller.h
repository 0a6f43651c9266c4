#pragma once

#include "app/ordering/desktoppage.h"
#include "app/shell/pagecontroller.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QLineEdit;

namespace korvo::core {
class ReportService;
}

namespace korvo::app {

class ArticleBrowser;

// The desktop: rebuilds its lists from the session's stale flags, acts on the clicks into
// them (each behind its access level), runs the scan field and the two instant reports.
// Where a click leads on (the order page, a supplier's backlog, the article search) is
// handed in by the main window.
class DesktopController final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesktopController)

public:
    using SupplierHandler = std::function<void(const QString &supplier)>;

    DesktopController(core::Installation &installation, core::Session &session,
                      core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~DesktopController() override;

    DesktopPage *page() const { return m_page; }

    // --- wiring --------------------------------------------------------------------------

    void setArticleBrowser(ArticleBrowser *browser) { m_articles = browser; }
    void setReportService(core::ReportService *service) { m_reports = service; }
    // "Bestellung möglich bei:": the order page for the supplier.
    void setOrderHandler(SupplierHandler handler) { m_order = std::move(handler); }
    // "Rückstände vorhanden bei:": the supplier's backlog.
    void setBacklogHandler(SupplierHandler handler) { m_backlog = std::move(handler); }
    // The quiet update check that the second reload of the day runs on the 15th.
    void setUpdateCheck(std::function<void()> check) { m_updateCheck = std::move(check); }
    // The scan field (it sits in the main window's status bar).
    void setScanField(QLineEdit *field);
    // "Today" for the overdue limit and the update check (tests fix it).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // --- the lists -----------------------------------------------------------------------

    // Rebuilds the lists whose session flag is set.
    void reloadStale();
    // The basket side and the backlog side; each clears its flag.
    void reloadBasket();
    void reloadBacklog();
    // The right mouse button: both sides at once.
    void reloadAll();

    // A click on an entry of a list.
    void entryClicked(DesktopPage::List list, int row);
    // Enter in the scan field: the field is emptied; a code of 5 to 13 characters is looked up.
    void scan(const QString &text);
    // "Sofortbericht ...": the basket (Suppliers) or the backlog (Backlog) in the preview.
    void showInstantReport(DesktopPage::List list);
    // "hinzufügen": the article search.
    void addArticle();

    // The reload counter (the update check looks at it).
    int reloadCount() const { return m_reloadCount; }

    void pageShown(core::Page page) override;

private:
    // The article search with the term as its only term.
    void searchArticle(const QString &term);
    QDate today() const;

    QPointer<DesktopPage> m_page;
    QPointer<QLineEdit> m_scanField;
    ArticleBrowser *m_articles = nullptr;
    core::ReportService *m_reports = nullptr;
    SupplierHandler m_order;
    SupplierHandler m_backlog;
    std::function<void()> m_updateCheck;
    std::function<QDate()> m_today;
    int m_reloadCount = 0;
};

} // namespace korvo::app
