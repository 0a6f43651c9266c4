/*
 * Assembles the program's main window: a navigation bar, and to its right a title bar over the
 * page area. Around these are a menu bar, a status bar with login state, scan field, messages and
 * server, and one shared report with its service and windows. The constructor creates the
 * controllers for addresses, articles, stock, desktop, orders and backlog. It registers page
 * factories, so most pages are built when first shown, and connects every controller to
 * PageArea::pageShown. wireCommands then binds command-table actions to them. The order form,
 * information window, help window and article editor are created on first use. Two timers keep the
 * desktop lists fresh and move focus back to the scan field. Closing asks first, then shuts the
 * installation down and writes the local settings.
 */
#include "app/shell/mainwindow.h"

#include "app/addresses/addressbook.h"
#include "app/addresses/addressdetailpage.h"
#include "app/addresses/addresslistpage.h"
#include "app/articles/articlebrowser.h"
#include "app/articles/articleeditorpage.h"
#include "app/articles/articlegridpage.h"
#include "app/deliveries/backlogcontroller.h"
#include "app/deliveries/backlognotice.h"
#include "app/ordering/desktopcontroller.h"
#include "app/ordering/ordercontroller.h"
#include "app/ordering/orderformwindow.h"
#include "app/printing/reportwindows.h"
#include "app/shell/commandtable.h"
#include "app/shell/helpwindow.h"
#include "app/shell/informationwindow.h"
#include "app/shell/logindialog.h"
#include "app/shell/mainmenu.h"
#include "app/shell/mainwindowhost.h"
#include "app/shell/navigationbar.h"
#include "app/shell/pagearea.h"
#include "app/shell/progresswindow.h"
#include "app/shell/statusbar.h"
#include "app/shell/theme.h"
#include "app/shell/titlebar.h"
#include "app/shell/windowmessages.h"
#include "app/stock/historypage.h"
#include "app/stock/stockcontroller.h"
#include "core/articles/articledataset.h"
#include "core/articles/articleeditor.h"
#include "core/data/database.h"
#include "core/data/datamessages.h"
#include "core/ordering/reorder.h"
#include "core/printing/report.h"
#include "core/printing/reportbatch.h"
#include "core/printing/reportplaces.h"
#include "core/printing/reportservice.h"
#include "core/shell/config.h"
#include "core/shell/desktopopener.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace korvo::app {

using core::Action;

namespace {

// Must equal NavigationBar's class context, the context under which the QT_TRANSLATE_NOOP texts
// below are marked, so that the command table finds their translations.
constexpr const char *kNavContext = "korvo::app::NavigationBar";

struct NavEntry
{
    NavigationBar::Panel panel;
    Action action;
    const char *text;
    const char *icon;
};

// Within each panel, the entry order is the button order. Übersicht appears on all three panels
// and gets its own action on each, which is why markCurrent later receives a list of actions for
// one command.
const NavEntry kNavEntries[] = {
    {NavigationBar::Hauptmenue, Action::Overview,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Übersicht"), "go-home-symbolic"},
    {NavigationBar::Hauptmenue, Action::SearchArticles,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Artikel suchen"), "system-search-symbolic"},
    {NavigationBar::Hauptmenue, Action::NewArticle,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "neuer Artikel"), "document-new-symbolic"},
    {NavigationBar::Hauptmenue, Action::Backlog,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Rückstände"), "appointment-soon-symbolic"},
    {NavigationBar::Hauptmenue, Action::Archive,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Archiv"), "package-x-generic-symbolic"},
    {NavigationBar::Hauptmenue, Action::Order,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Bestellen"), "document-send-symbolic"},
    {NavigationBar::Hauptmenue, Action::Addresses,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Adressen"), "x-office-address-book-symbolic"},
    {NavigationBar::Lager, Action::Overview,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Übersicht"), "go-home-symbolic"},
    {NavigationBar::Lager, Action::Withdrawal,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Materialentnahme"), "list-remove-symbolic"},
    {NavigationBar::Lager, Action::Inventory,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Inventur"), "view-list-bullet-symbolic"},
    {NavigationBar::Lager, Action::OrderScan,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Bestellscan"), "scanner-symbolic"},
    {NavigationBar::Lager, Action::WithdrawalScan,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Materialentnahme Scan"),
     "list-remove-all-symbolic"},
    {NavigationBar::Lager, Action::StoragePlaceScan,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Lagerplatz-Scan"), "mark-location-symbolic"},
    {NavigationBar::Lager, Action::StorageLabels,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Lager Etiketten"), "printer-symbolic"},
    {NavigationBar::Auswertung, Action::Overview,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Übersicht"), "go-home-symbolic"},
    {NavigationBar::Auswertung, Action::SupplierTurnover,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Umsatz / Lieferant"),
     "x-office-presentation-symbolic"},
    {NavigationBar::Auswertung, Action::ArticleDeliveryTimes,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Lieferzeit / Artikel"), "alarm-symbolic"},
    {NavigationBar::Auswertung, Action::ArticlePrices,
     QT_TRANSLATE_NOOP("korvo::app::NavigationBar", "Preise / Artikel"),
     "x-office-spreadsheet-symbolic"},
};

// The navigation command whose button stands for the page shown.
std::optional<Action> navigationCommand(core::Page page, core::Mode mode)
{
    switch (page) {
    case core::Page::Desktop:
        return Action::Overview;
    case core::Page::ArticleGrid:
        // The mode separates pages that share one widget. The article grid in WithdrawalSearch
        // mode marks Materialentnahme, and otherwise Artikel suchen. The editor in NewArticle mode
        // marks neuer Artikel.
        return mode == core::Mode::WithdrawalSearch ? Action::Withdrawal : Action::SearchArticles;
    case core::Page::ArticleEditor:
        return mode == core::Mode::NewArticle ? Action::NewArticle : Action::SearchArticles;
    case core::Page::AddressList:
    case core::Page::AddressDetail:
        return Action::Addresses;
    case core::Page::Order:
        return Action::Order;
    // The archive page marks Rückstände only in Backlog mode. In any other mode, and for any page
    // not listed, no button is marked.
    case core::Page::Archive:
        if (mode == core::Mode::Backlog)
            return Action::Backlog;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

MainWindow::MainWindow(core::Installation &installation, core::Session &session,
                       core::UserInterface &ui, QWidget *parent)
    : QMainWindow(parent)
    , m_installation(installation)
    , m_session(session)
    , m_ui(ui)
    , m_commands(new CommandTable(session, installation.config(), ui, this))
    , m_navigation(new NavigationBar(session, this))
    , m_titleBar(new TitleBar(session, this))
    , m_pages(new PageArea(this))
    , m_menu(nullptr)
    , m_loginLabel(new QLabel(this))
    , m_scanLabel(new QLabel(this))
    , m_scanField(new QLineEdit(this))
    , m_statusMessage(new QLabel(this))
    , m_progress(new ProgressWindow(this))
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(theme::icon(QStringLiteral("package-x-generic-symbolic"), theme::kAccent, 48));
    setMinimumSize(760, 540);

    // Page area with its title bar, right of the navigation.
    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_titleBar);
    auto *pageFrame = new QWidget(right);
    auto *pageLayout = new QVBoxLayout(pageFrame);
    const int ra = theme::scaled(8, session);
    pageLayout->setContentsMargins(ra, ra, ra, ra);
    pageLayout->addWidget(m_pages);
    rightLayout->addWidget(pageFrame, 1);

    auto *central = new QWidget(this);
    auto *centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);
    centralLayout->addWidget(m_navigation);
    centralLayout->addWidget(right, 1);
    setCentralWidget(central);

    // The menu needs the command table and the menu bar. It is made here, after the central widget
    // is in place, and not in the initializer list.
    m_menu = new MainMenu(*menuBar(), *m_commands, this);
    buildNavigation();

    // Status bar: panel 0 the login state, panel 1 " Scan: " and the scan field.
    auto *status = new StatusBar(this);
    setStatusBar(status);
    QFont statusFont = font();
    statusFont.setPointSize(session.fontSizeSmall() + 1);
    m_loginLabel->setFont(statusFont);
    // The login panel gets the navigation bar's width as it stands at this point, plus 12 pixels.
    // The scan panel after it takes the remaining stretch.
    m_loginLabel->setFixedWidth(m_navigation->width() + 12);
    status->addWidget(m_loginLabel);
    auto *scanPanel = new QWidget(this);
    auto *scanLayout = new QHBoxLayout(scanPanel);
    scanLayout->setContentsMargins(0, 2, 0, 2);
    scanLayout->setSpacing(0);
    m_scanLabel->setFont(statusFont);
    m_scanLabel->setFixedWidth(theme::scaled(50, session));
    m_scanField->setObjectName(QStringLiteral("scanField"));
    m_scanField->setFont(statusFont);
    m_scanField->setMinimumWidth(theme::scaled(160, session));
    // The scan lookup belongs to the desktop page, which enables the field.
    m_scanField->setEnabled(false);
    // A field that takes no input must look it.
    StatusBar::markDisabledLook(*m_scanField);
    scanLayout->addWidget(m_scanLabel);
    scanLayout->addWidget(m_scanField);
    scanLayout->addStretch();
    status->addWidget(scanPanel, 1);
    // Confirmations at the right end; QStatusBar::showMessage would hide the login state
    // and the scan field meanwhile.
    m_statusMessage->setObjectName(QStringLiteral("statusMessage"));
    m_statusMessage->setFont(statusFont);
    m_statusMessage->setContentsMargins(0, 0, theme::scaled(12, session), 0);
    status->addPermanentWidget(m_statusMessage);
    // Which server the workstation works on; nothing for a database folder.
    m_serverLabel = new QLabel(this);
    m_serverLabel->setObjectName(QStringLiteral("databaseServer"));
    m_serverLabel->setFont(statusFont);
    m_serverLabel->setContentsMargins(0, 0, theme::scaled(12, session), 0);
    status->addPermanentWidget(m_serverLabel);
    // Runs only after m_serverLabel exists, because it sets that label's text and visibility.
    showDatabasePlace();
    // Single-shot: a confirmation clears itself after kStatusMessageMs. A new message restarts the
    // count, so the latest message always gets the full time.
    m_statusMessageTimer.setInterval(kStatusMessageMs);
    m_statusMessageTimer.setSingleShot(true);
    connect(&m_statusMessageTimer, &QTimer::timeout, m_statusMessage, &QLabel::clear);

    // A repeating timer. onPageShown lets it run only while the desktop is shown, and
    // onRefreshTimer stops and restarts it itself.
    m_refreshTimer.setInterval(kDesktopRefreshMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &MainWindow::onRefreshTimer);
    // Single-shot timer driven by the desktop search below. Active searching starts it and each
    // key in the search stops it. The scan field gets the focus back only once it runs out on the
    // desktop.
    m_scanFocusTimer.setInterval(kScanFocusMs);
    m_scanFocusTimer.setSingleShot(true);
    connect(&m_scanFocusTimer, &QTimer::timeout, this, &MainWindow::onScanFocusTimer);

    // Connected before any controller, so the title bar and navigation mark are already updated
    // when the controllers connected later handle the same pageShown.
    connect(m_pages, &PageArea::pageShown, this, &MainWindow::onPageShown);

    // The one report object; templates are looked for in the home, its "Report/" folder,
    // the local folder and last among the built-in ones.
    m_report = std::make_unique<core::Report>();
    m_report->setUnitNames(session.units());
    // The service works on the one report and uses ReportWindows as its frontend. The windows need
    // the service and the service needs the windows, so the frontend is set only once both exist.
    m_reportService = std::make_unique<core::ReportService>(
        *m_report, ui,
        core::ReportPlaces(installation.paths().home(), installation.paths().localFolder()));
    m_reportWindows = std::make_unique<ReportWindows>(*m_reportService, ui, this);
    m_reportService->setFrontend(m_reportWindows.get());
    // The designer previews a list template with the rows it gets at run time.
    m_reportService->setRunTimeData([this](const QString &name) {
        return core::ReportBatch::runTimeDataSets(name, m_installation.database(),
                                                  m_session.units());
    });

    // The controllers are made now; each page is built when it is first shown or asked for
    // (the desktop, shown at start, at once).
    // The address book brings pages 4 and 5.
    m_addressHost = std::make_unique<MainWindowHost>(*this);
    m_addressBook = new AddressBook(installation, session, ui, *m_addressHost, this);
    // A factory runs only when its page is first shown or asked for. The address book itself
    // exists from here on.
    m_pages->setPageFactory(core::Page::AddressList, [this] { return m_addressBook->listPage(); });
    m_pages->setPageFactory(core::Page::AddressDetail,
                            [this] { return m_addressBook->detailPage(); });
    connect(m_pages, &PageArea::pageShown, m_addressBook, &AddressBook::pageShown);

    // The article editor page, a page and its commands in one.
    m_pages->setPageFactory(core::Page::ArticleEditor, [this] { return buildArticleEditor(); });
    // The editor may not exist yet, so a lambda that checks the pointer is used instead of a
    // direct connection to the editor.
    connect(m_pages, &PageArea::pageShown, this, [this](core::Page page) {
        if (m_articleEditor)
            m_articleEditor->pageShown(page);
    });

    // The article search and its hit list page.
    m_articleBrowser = new ArticleBrowser(installation, session, ui, *m_addressHost, this);
    m_articleBrowser->setProgressWindow(m_progress);
    m_pages->setPageFactory(core::Page::ArticleGrid,
                            [this] { return m_articleBrowser->gridPage(); });
    connect(m_pages, &PageArea::pageShown, m_articleBrowser, &ArticleBrowser::pageShown);

    // The withdrawal, the loan history page and the issue list.
    m_stock = new StockController(installation, session, ui, *m_addressHost, this);
    m_stock->setArticleBrowser(m_articleBrowser);
    m_pages->setPageFactory(core::Page::History, [this] { return m_stock->historyPage(); });
    connect(m_pages, &PageArea::pageShown, m_stock, &StockController::pageShown);
    // Withdrawal from the article hit list goes to the stock controller, the same as from the
    // article editor.
    m_articleBrowser->setWithdrawalHandler([this] { m_stock->withdrawCurrent(); });

    // The desktop and the order page.
    m_desktop = new DesktopController(installation, session, ui, *m_addressHost, this);
    m_desktop->setArticleBrowser(m_articleBrowser);
    m_desktop->setReportService(m_reportService.get());
    m_desktop->setScanField(m_scanField);
    m_desktop->setUpdateCheck([this] { quietUpdateCheck(); });
    m_pages->replacePage(core::Page::Desktop, m_desktop->page());
    connect(m_pages, &PageArea::pageShown, m_desktop, &DesktopController::pageShown);
    connect(this, &MainWindow::desktopRefreshDue, m_desktop, &DesktopController::reloadStale);
    // The desktop search drives the scan focus timer: starting a search arms it, and a key in the
    // search stops it again.
    connect(m_desktop->page(), &DesktopPage::searchActive, this, &MainWindow::startScanFocusTimer);
    connect(m_desktop->page(), &DesktopPage::searchKeyDown, this, &MainWindow::stopScanFocusTimer);
    m_orders = new OrderController(installation, session, ui, *m_addressHost, this);
    m_orders->setAddressBook(m_addressBook);
    m_pages->setPageFactory(core::Page::Order, [this] { return m_orders->page(); });
    connect(m_pages, &PageArea::pageShown, m_orders, &OrderController::pageShown);
    m_desktop->setOrderHandler(
        [this](const QString &supplier) { m_orders->openOrderPage(supplier); });
    // openOrder decides whether there is anything to show. Only when it succeeds is the order form
    // run modally. The form is created here on first use.
    m_orders->setOrderFormRunner([this](const OrderHeader &header) {
        if (orderForm().openOrder(header))
            m_orderForm->exec();
    });
    // The backlog query page, the backlog list and the goods receipt.
    m_backlog = new BacklogController(installation, session, ui, *m_addressHost, this);
    m_backlog->setAddressBook(m_addressBook);
    // Passed as a function, so the order form is still built only when the backlog first asks for
    // it.
    m_backlog->setOrderFormSource([this] { return &orderForm(); });
    m_pages->setPageFactory(core::Page::Archive, [this] { return m_backlog->page(); });
    connect(m_pages, &PageArea::pageShown, m_backlog, &BacklogController::pageShown);
    // A supplier's backlog from the desktop: the reload would rebuild the list under the
    // open window, so it waits until the window is closed.
    m_desktop->setBacklogHandler([this](const QString &supplier) {
        m_refreshTimer.stop();
        m_backlog->openSupplierBacklog(supplier);
        backToDesktop();
    });
    connect(m_navigation, &NavigationBar::quitRequested, this, &QWidget::close);
    // Whoever changes the language, the session's language id and strings, the report's unit names
    // and the menu's check mark follow it here.
    connect(&m_installation.language(), &core::Language::changed, this, [this](int sprache) {
        m_session.setLanguageId(sprache);
        m_session.updateStrings();
        m_report->setUnitNames(m_session.units());
        m_menu->setLanguageChecked(sprache);
    });
    connect(&m_session, &core::Session::accessLevelChanged, this, &MainWindow::updateLoginStatus);

    // Commands are wired only after every controller exists, because the handlers call them. The
    // final showPage runs onPageShown for the desktop, which starts the refresh timer and focuses
    // the scan field.
    wireCommands();
    m_menu->setLanguageChecked(m_installation.language().active());
    retranslate();
    m_pages->showPage(core::Page::Desktop);
}

MainWindow::~MainWindow() = default;

ArticleEditorPage &MainWindow::articleEditor()
{
    // Built through the page area, so that it is in its place at once.
    if (!m_articleEditor)
        m_pages->page(core::Page::ArticleEditor);
    // page() runs the factory, buildArticleEditor, which sets m_articleEditor, so the pointer is
    // set by the time it is used here.
    return *m_articleEditor;
}

// Made on first use and kept. It shares the single information window and reports a booked order
// through the status bar message.
OrderFormWindow &MainWindow::orderForm()
{
    if (!m_orderForm) {
        m_orderForm = new OrderFormWindow(m_installation, m_session, m_ui, this);
        m_orderForm->setReportService(m_reportService.get());
        m_orderForm->setInformationWindow(&informationWindow());
        connect(m_orderForm, &OrderFormWindow::orderBooked, this, &MainWindow::showStatusMessage);
    }
    return *m_orderForm;
}

InformationWindow &MainWindow::informationWindow()
{
    if (!m_information)
        m_information = new InformationWindow(this);
    return *m_information;
}

// Runs once, as the page factory. It also hands the editor to the stock controller, so the stock
// controller receives it only once the page has been built.
ArticleEditorPage *MainWindow::buildArticleEditor()
{
    m_articleEditor = new ArticleEditorPage(m_installation, m_session, m_ui, *m_addressHost, this);
    m_articleEditor->setAddressBook(m_addressBook);
    m_articleEditor->setInformationWindow(&informationWindow());
    m_articleEditor->setLinkOpener([this](const QString &link) { return openWithDesktop(link); });
    // "Drucken": the article printout of the article being edited.
    m_articleEditor->setPrintHandler([this] {
        // The article data set is placed on the shared report just before printing, so it holds
        // the editor's articles at the moment of the click.
        m_report->setDataSet(std::make_shared<core::ArticleDataSet>(
            QStringLiteral("frxDBDataset2"), m_articleEditor->editor().articles()));
        m_reportService->printArticle(m_installation.config().Bildpfad);
    });
    // The right mouse button on its status line sets or removes the backlog notice.
    new BacklogNotice(*m_articleEditor->statusLine(), m_articleEditor->editor(), m_session, m_ui,
                      this);
    m_stock->setArticleEditor(m_articleEditor);
    m_articleEditor->setWithdrawalHandler([this] { m_stock->withdrawCurrent(); });
    m_articleEditor->setLoanHistoryHandler([this] { m_stock->showLoanHistory(); });
    return m_articleEditor;
}

void MainWindow::buildNavigation()
{
    const int iconSize = NavigationBar::iconSize(m_session);
    // Each table entry becomes its own action, even for a command that repeats, and its icon is
    // drawn at the size the navigation bar uses for the session.
    for (const NavEntry &entry : kNavEntries) {
        QAction *action = m_commands->create(entry.action, kNavContext, entry.text, m_navigation);
        action->setIcon(
            theme::navIcon(QString::fromLatin1(entry.icon), theme::kSidebarText, iconSize));
        m_navigation->addButton(entry.panel, action);
    }
}

void MainWindow::wireCommands()
{
    CommandTable &c = *m_commands;
    // One handler per action id. Each handler is a lambda that calls into the controller or window
    // method owning that command.
    c.setHandler(Action::Overview, [this] { backToDesktop(); });
    c.setHandler(Action::NewArticle, [this] {
        m_session.setMode(core::Mode::NewArticle);
        showPage(core::Page::ArticleEditor);
    });
    c.setHandler(Action::Addresses, [this] { m_addressBook->openAddressBook(); });
    c.setHandler(Action::Order, [this] { m_orders->openOrderPage(); });
    c.setHandler(Action::Backlog, [this] { m_backlog->openQueryPage(); });
    c.setHandler(Action::CheckReorder, [this] { checkReorder(); });
    c.setHandler(Action::AddressExport, [this] { m_addressBook->exportToClipboard(); });
    c.setHandler(Action::SearchArticles, [this] { m_articleBrowser->searchArticles(); });
    c.setHandler(Action::Withdrawal, [this] { m_stock->startWithdrawalSearch(); });
    c.setHandler(Action::IssueList, [this] { m_stock->showIssueList(); });
    c.setHandler(Action::ArticlesWithoutPrice, [this] { m_articleBrowser->searchWithoutPrice(); });
    c.setHandler(Action::CheckPrices, [this] { m_articleBrowser->checkPrices(); });
    c.setHandler(Action::Clipboard, [this] {
        if (m_articleBrowser->copyToClipboard())
            showStatusMessage(messages::copiedToClipboard());
    });
    c.setHandler(Action::Quit, [this] { close(); });
    c.setHandler(Action::ReportFiles, [this] { m_reportWindows->popupReportMenu(QCursor::pos()); });
    c.setHandler(Action::PrinterSetup, [this] { m_reportWindows->setupPrinter(); });
    c.setHandler(Action::DatabaseUpdate, [this] { m_installation.runUpgrade(); });
    c.setHandler(Action::Login, [this] { openLogin(); });
    c.setHandler(Action::DatabaseInfo, [this] { showDatabaseInfo(); });
    // The numbers 1, 2 and 3 follow the order of the language menu's entries, which
    // setLanguageChecked depends on.
    c.setHandler(Action::LanguageGerman, [this] { switchLanguage(1); });
    c.setHandler(Action::LanguageEnglish, [this] { switchLanguage(2); });
    c.setHandler(Action::LanguageUser, [this] { switchLanguage(3); });
    c.setHandler(Action::ShowHelp, [this] { showHelp(); });
    // The manual is looked for in the session's home folder. If it is missing, a warning names the
    // full path with native separators.
    c.setHandler(Action::Manual, [this] {
        const QString manual = m_session.homeFolder() + messages::manualFileName();
        if (QFileInfo::exists(manual))
            openWithDesktop(manual);
        else
            m_ui.showWarning(messages::manualNotFound(QDir::toNativeSeparators(manual)));
    });
}

void MainWindow::showPage(core::Page page)
{
    m_pages->showPage(page);
}

core::Page MainWindow::currentPage() const
{
    return m_pages->currentPage();
}

// Idle mode is set before the page switch. Idle is the mode in which a window activation refreshes
// stale desktop lists and focuses the scan field.
void MainWindow::backToDesktop()
{
    m_session.setMode(core::Mode::Idle);
    showPage(core::Page::Desktop);
    m_navigation->selectPanel(NavigationBar::Hauptmenue);
}

// The saved configuration and the check mark use the value active() reports after setActive, not
// the number that was requested.
void MainWindow::switchLanguage(int sprache)
{
    core::Language &language = m_installation.language();
    language.setActive(sprache);
    m_installation.config().Sprache = language.active();
    m_installation.configStore().save();
    m_menu->setLanguageChecked(language.active());
}

// The dialog sets the access level itself, whatever way it closes. From the first login on, the
// status panel shows the level.
void MainWindow::openLogin()
{
    LoginDialog dialog(m_session, m_installation.config(), m_installation.ini(), m_ui, this);
    dialog.exec();
    m_loginShown = true;
    updateLoginStatus();
}

// While the window is open the session is in DatabaseInfo mode, so returning to the main window
// does not trigger the desktop refresh. The earlier mode is restored after exec(). The memo is
// bold at 9 points plus the scaling's font increase.
void MainWindow::showDatabaseInfo()
{
    const QStringList lines = m_installation.databaseInfoLines();
    InformationWindow &information = informationWindow();
    const core::Mode previousMode = m_session.mode();
    m_session.setMode(core::Mode::DatabaseInfo);
    information.setWindowTitle(m_session.programName());
    information.setTitle(core::messages::databaseInformation());
    information.setMessageFont(true, 9 + m_session.scaling().fontIncrease);
    information.setLines(lines);
    information.exec();
    m_session.setMode(previousMode);
}

// The server label shows only when the database is open and its engine is Postgres. With any other
// engine, or no open database, it is empty and hidden.
void MainWindow::showDatabasePlace()
{
    const bool onServer = m_installation.databaseOpen()
        && m_installation.database().dialect().engine() == core::Dialect::Engine::Postgres;
    m_serverLabel->setText(onServer ? m_installation.databaseDescription() : QString());
    m_serverLabel->setVisible(onServer);
}

void MainWindow::showStatusMessage(const QString &text)
{
    m_statusMessage->setText(text);
    m_statusMessageTimer.start();
}

void MainWindow::showHelp()
{
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showTopic(messages::helpContents());
}

// A new opener is made for each call, with the program name as its caption. The result says
// whether opening worked.
bool MainWindow::openWithDesktop(const QString &target)
{
    return core::DesktopOpener(m_ui, m_session.programName()).openWithDesktop(target);
}

// m_closed lets a later close event pass without asking again. The timers stop before the
// installation closes, so no refresh or focus change runs during shutdown. The local settings are
// written after the close.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (!m_ui.askYesNo(m_session.questionCaption(), messages::quitProgramQuestion())) {
        event->ignore();
        return;
    }
    m_refreshTimer.stop();
    m_scanFocusTimer.stop();
    m_ui.hideNotice();
    m_installation.close();
    m_installation.localSettings().write(m_installation.paths().localFolder());
    m_closed = true;
    if (m_help)
        m_help->close();
    event->accept();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

bool MainWindow::event(QEvent *event)
{
    // What the original did on every repaint: a desktop with marked lists rebuilds them,
    // and the scan field gets the focus.
    if (event->type() == QEvent::WindowActivate && m_session.mode() == core::Mode::Idle) {
        // This applies only in Idle mode. For example, while the database information runs in
        // DatabaseInfo mode, activating the window refreshes nothing.
        if (m_session.basketListStale() || m_session.backlogListStale())
            emit desktopRefreshDue();
        if (currentPage() == core::Page::Desktop)
            focusScanField();
    }
    return QMainWindow::event(event);
}

// m_titlePage keeps the last page that had a title. The title bar is re-translated for that page
// even while a page without a title is shown.
void MainWindow::retranslate()
{
    setWindowTitle(m_session.programName());
    m_commands->retranslate();
    m_menu->retranslate();
    m_scanLabel->setText(tr(" Scan: "));
    const QString title = PageArea::pageTitle(m_titlePage);
    if (!title.isEmpty())
        m_titleBar->setTitle(title);
    updateLoginStatus();
}

// A page without a title leaves the title bar as it was. The refresh timer is stopped on every
// change and restarted only for the desktop, so it counts from when the desktop is entered. Lists
// already marked stale are reloaded at once.
void MainWindow::onPageShown(core::Page page)
{
    const QString title = PageArea::pageTitle(page);
    if (!title.isEmpty()) {
        m_titlePage = page;
        m_titleBar->setTitle(title);
    }
    const std::optional<Action> command = navigationCommand(page, m_session.mode());
    m_navigation->markCurrent(command ? m_commands->actions(*command) : QList<QAction *>());
    m_refreshTimer.stop();
    if (page == core::Page::Desktop) {
        m_refreshTimer.start();
        if (m_session.basketListStale() || m_session.backlogListStale())
            emit desktopRefreshDue();
        focusScanField();
    }
}

// Each interval marks both lists stale. Only on the desktop is the reload asked for at once and
// the timer restarted. On other pages the marks wait until the desktop is shown or the window is
// activated in Idle mode.
void MainWindow::onRefreshTimer()
{
    m_session.setBasketListStale(true);
    m_session.setBacklogListStale(true);
    m_refreshTimer.stop();
    if (currentPage() == core::Page::Desktop) {
        emit desktopRefreshDue();
        m_refreshTimer.start();
    }
}

// The page may have changed while the timer ran, so focus moves only if the desktop is still
// shown.
void MainWindow::onScanFocusTimer()
{
    if (currentPage() == core::Page::Desktop)
        focusScanField();
}

// The field is enabled by the desktop page. While it is disabled, no focus is moved.
void MainWindow::focusScanField()
{
    if (m_scanField->isEnabled())
        m_scanField->setFocus(Qt::OtherFocusReason);
}

// The busy state covers the whole reorder run. applyToAll returns nullopt on failure, and then the
// database's last error is shown. On success the count fills the plural message; for example, 3
// reads "3 Artikel …". The basket list is marked stale and, on the desktop, reloaded at once.
void MainWindow::checkReorder()
{
    if (!m_installation.databaseOpen())
        return;
    m_ui.setBusy(true);
    const std::optional<int> entered = core::reorder::applyToAll(m_installation.database());
    m_ui.setBusy(false);
    if (!entered) {
        m_ui.showWarning(m_installation.database().lastError());
        return;
    }
    m_session.setBasketListStale(true);
    m_ui.showMessage(m_session.programName(),
                     tr("%n Artikel in die Bestellvorschläge aufgenommen.", nullptr, *entered),
                     core::UserInterface::Icon::Information);
    if (currentPage() == core::Page::Desktop)
        emit desktopRefreshDue();
}

void MainWindow::quietUpdateCheck()
{
    // Nothing yet: the update check comes with the program information.
}

// Empty until openLogin has run once. After that it shows the text for the current level, also
// when the level changes elsewhere and accessLevelChanged calls this.
void MainWindow::updateLoginStatus()
{
    m_loginLabel->setText(m_loginShown ? core::loginStatusText(m_session.accessLevel())
                                       : QString());
}

} // namespace korvo::app
