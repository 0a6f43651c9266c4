#pragma once

#include "core/shell/page.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <memory>

class QLabel;
class QLineEdit;

namespace korvo::core {
class Installation;
class Report;
class ReportService;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class AddressBook;
class ArticleBrowser;
class ArticleEditorPage;
class BacklogController;
class CommandTable;
class DesktopController;
class HelpWindow;
class InformationWindow;
class MainWindowHost;
class MainMenu;
class NavigationBar;
class OrderFormWindow;
class OrderController;
class PageArea;
class ProgressWindow;
class ReportWindows;
class StockController;
class TitleBar;

// The main window: side navigation, title bar, the twelve pages, the status bar with the
// login state and the scan field, the main menu and the timers. Pages and commands that
// later parts of the program bring are put in through pages() and commands().
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    static constexpr int kDesktopRefreshMs = 127000;
    static constexpr int kScanFocusMs = 10000;
    static constexpr int kStatusMessageMs = 4000;

    MainWindow(core::Installation &installation, core::Session &session, core::UserInterface &ui,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    CommandTable &commands() { return *m_commands; }
    PageArea &pages() { return *m_pages; }
    // Pages 4 and 5, the address picker and the supplier lookup.
    AddressBook &addressBook() { return *m_addressBook; }
    // The article editor page (built now when it was not yet).
    ArticleEditorPage &articleEditor();
    // The article search and its hit list.
    ArticleBrowser &articleBrowser() { return *m_articleBrowser; }
    // Page 0, the desktop with its lists and the scan field.
    DesktopController &desktop() { return *m_desktop; }
    // Page 6, the order page.
    OrderController &orders() { return *m_orders; }
    StockController &stock() { return *m_stock; }
    // The order-form window (order, backlog and archive).
    OrderFormWindow &orderForm();
    // Page 7 in its backlog variant, the backlog list and the goods receipt.
    BacklogController &backlog() { return *m_backlog; }
    // "Bestellvorschläge prüfen": the order-proposal rule over every article.
    void checkReorder();
    // The one report object of the program and its services (loading a template, the
    // designer, the article printout); every page that prints loads its template through it.
    core::ReportService &reportService() { return *m_reportService; }
    // Preview, printing, designer, the report menu and the printer set-up.
    ReportWindows &reportWindows() { return *m_reportWindows; }
    NavigationBar &navigation() { return *m_navigation; }
    TitleBar &titleBar() { return *m_titleBar; }
    MainMenu &mainMenu() { return *m_menu; }
    InformationWindow &informationWindow();
    ProgressWindow &progressWindow() { return *m_progress; }
    QLineEdit *scanField() const { return m_scanField; }
    // The confirmation at the right end of the status bar (empty when none is shown).
    QLabel *statusMessage() const { return m_statusMessage; }
    QLabel *loginLabel() const { return m_loginLabel; }
    // The server in use, at the right end of the status bar (hidden for a database folder).
    QLabel *serverLabel() const { return m_serverLabel; }
    // Names the server in the status bar once the database is open on one.
    void showDatabasePlace();
    QTimer &desktopRefreshTimer() { return m_refreshTimer; }
    QTimer &scanFocusTimer() { return m_scanFocusTimer; }

    // Shows a page; its show handler sets the title and the desktop refresh timer.
    void showPage(core::Page page);
    core::Page currentPage() const;
    // "Übersicht": back to the idle desktop.
    void backToDesktop();

    // The language menu: switch, retranslate every window, save bank6.cfg.
    void switchLanguage(int sprache);
    // The login dialog, modal; afterwards the status bar shows the result.
    void openLogin();
    // The database information in the information window (Mode::DatabaseInfo while shown).
    void showDatabaseInfo();
    void showHelp();
    // Confirms a finished action in the status bar for kStatusMessageMs.
    void showStatusMessage(const QString &text);
    // Opens a file or address with the desktop's default application.
    bool openWithDesktop(const QString &target);

    // The scan-field focus timer, started by the desktop's search fields.
    void startScanFocusTimer() { m_scanFocusTimer.start(); }
    void stopScanFocusTimer() { m_scanFocusTimer.stop(); }

signals:
    // The desktop must rebuild the lists marked stale.
    void desktopRefreshDue();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildNavigation();
    ArticleEditorPage *buildArticleEditor();
    void wireCommands();
    void retranslate();
    void onPageShown(core::Page page);
    void onRefreshTimer();
    void onScanFocusTimer();
    void focusScanField();
    // The quiet update check of the desktop's reload (the settings work brings it).
    void quietUpdateCheck();
    void updateLoginStatus();

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;
    CommandTable *m_commands;
    NavigationBar *m_navigation;
    TitleBar *m_titleBar;
    PageArea *m_pages;
    std::unique_ptr<MainWindowHost> m_addressHost;
    AddressBook *m_addressBook = nullptr;
    QPointer<ArticleEditorPage> m_articleEditor;
    ArticleBrowser *m_articleBrowser = nullptr;
    DesktopController *m_desktop = nullptr;
    OrderController *m_orders = nullptr;
    OrderFormWindow *m_orderForm = nullptr;
    BacklogController *m_backlog = nullptr;
    StockController *m_stock = nullptr;
    std::unique_ptr<core::Report> m_report;
    std::unique_ptr<core::ReportService> m_reportService;
    std::unique_ptr<ReportWindows> m_reportWindows;
    MainMenu *m_menu;
    QLabel *m_loginLabel;
    QLabel *m_scanLabel;
    QLineEdit *m_scanField;
    QLabel *m_statusMessage;
    QLabel *m_serverLabel = nullptr;
    // Made when first needed: the start has no use for them.
    InformationWindow *m_information = nullptr;
    ProgressWindow *m_progress;
    QPointer<HelpWindow> m_help;
    QTimer m_refreshTimer;
    QTimer m_scanFocusTimer;
    QTimer m_statusMessageTimer;
    core::Page m_titlePage = core::Page::Desktop;
    bool m_loginShown = false;
    bool m_closed = false;
};

} // namespace korvo::app
