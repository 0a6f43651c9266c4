/*
 * Builds the menu bar's menus and entries once. Each entry is an action made by the command table
 * from this class's translation context and an untranslated text, so what an entry does is decided
 * in the command table. The menu titles are kept as source strings at the same index as their
 * menus. retranslate() translates them in that context, and menu() finds a menu by that source
 * string. The language entries form an exclusive checkable group, and setLanguageChecked places
 * its check mark by number.
 */
#include "app/shell/mainmenu.h"

#include "app/shell/commandtable.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace korvo::app {

using core::Action;

namespace {
// Translation context for all texts here. It must equal the class context under which QT_TR_NOOP
// inside MainMenu marks them, or the lookups find no translation.
constexpr const char *kContext = "korvo::app::MainMenu";
}

MainMenu::MainMenu(QMenuBar &bar, CommandTable &commands, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
{
    // Asks the command table for the action of id, parented to the menu, passing the context and
    // source text, then appends it to that menu. The same action is also returned for callers that
    // adjust it further.
    const auto entry = [&commands](QMenu *menu, Action id, const char *text) {
        QAction *action = commands.create(id, kContext, text, menu);
        menu->addAction(action);
        return action;
    };

    // Menus appear in the bar in the order addMenu is called, and m_menus and m_titles grow in
    // that same order.
    QMenu *fileMenu = addMenu(QT_TR_NOOP("&Datei"));
    entry(fileMenu, Action::Addresses, QT_TR_NOOP("&Adressdatei aufrufen"));
    entry(fileMenu, Action::Backlog, QT_TR_NOOP("&Rückstansdatei aufrufen"));
    fileMenu->addSeparator();
    entry(fileMenu, Action::PrinterSetup, QT_TR_NOOP("D&rucker einrichten"));
    entry(fileMenu, Action::ReportFiles, QT_TR_NOOP("Reportdateien editieren"));
    entry(fileMenu, Action::Settings, QT_TR_NOOP("&Einstellungen"));
    fileMenu->addSeparator();
    entry(fileMenu, Action::Quit, QT_TR_NOOP("Be&enden"));

    QMenu *recordsMenu = addMenu(QT_TR_NOOP("Daten&sätze"));
    entry(recordsMenu, Action::SearchArticles, QT_TR_NOOP("Artikel &suchen"));
    entry(recordsMenu, Action::NewArticle, QT_TR_NOOP("Artikel &neu anlegen"));
    recordsMenu->addSeparator();
    entry(recordsMenu, Action::ArticlesWithoutPrice, QT_TR_NOOP("&Artikel ohne Preis suchen"));
    entry(recordsMenu, Action::CheckPrices, QT_TR_NOOP("Stückpreis / Preis pro 100 &prüfen"));
    entry(recordsMenu, Action::CheckReorder, QT_TR_NOOP("Bestellvorschläge prüfen"));
    recordsMenu->addSeparator();
    entry(recordsMenu, Action::Clipboard, QT_TR_NOOP("In Zwischenablage kopieren"));
    entry(recordsMenu, Action::AddressExport, QT_TR_NOOP("Adressdatei exportieren"));

    QMenu *archiveMenu = addMenu(QT_TR_NOOP("&Archiv"));
    entry(archiveMenu, Action::Archive, QT_TR_NOOP("Archi&v anzeigen"));
    entry(archiveMenu, Action::ArchiveWithoutPrice, QT_TR_NOOP("&Artikel ohne Preis suchen"));
    entry(archiveMenu, Action::ArchiveCheckPrices,
          QT_TR_NOOP("&Stückpreis / Preis pro 100 prüfen"));

    QMenu *databaseMenu = addMenu(QT_TR_NOOP("Datenbank"));
    entry(databaseMenu, Action::DatabaseUpdate, QT_TR_NOOP("Datenbankupdate"));
    entry(databaseMenu, Action::Inventory, QT_TR_NOOP("Inventur"));

    QMenu *scanner = addMenu(QT_TR_NOOP("Scanner"));
    entry(scanner, Action::OrderScan, QT_TR_NOOP("Bestell-Scan einlesen"));
    entry(scanner, Action::WithdrawalScan, QT_TR_NOOP("Materialentnahme einlesen"));
    entry(scanner, Action::StoragePlaceScan, QT_TR_NOOP("Lagerplatz-Scan einlesen"));
    scanner->addSeparator();
    entry(scanner, Action::PrintStoragePlaceLabels, QT_TR_NOOP("Lagerplatz-Etiketten drucken"));

    QMenu *import = addMenu(QT_TR_NOOP("Import"));
    entry(import, Action::CsvImport, QT_TR_NOOP("Artikel aus Excel CSV Datei"));

    // "Login" is a command of the menu bar itself.
    m_login = commands.create(Action::Login, kContext, QT_TR_NOOP("Login"), &m_bar);
    m_bar.addAction(m_login);

    QMenu *info = addMenu(QT_TR_NOOP("&Info"));
    entry(info, Action::DatabaseInfo, QT_TR_NOOP("&Datenbankinfo"));
    entry(info, Action::ProgramInfo, QT_TR_NOOP("&Programminfo"));
    entry(info, Action::IssueList, QT_TR_NOOP("Ausgabeliste"));
    info->addSeparator();
    entry(info, Action::CheckForUpdates, QT_TR_NOOP("Auf Updates prüfen"));
    entry(info, Action::KorvoCS, QT_TR_NOOP("Mehr Möglichkeiten mit KorvoCS"));

    QMenu *languageMenu = addMenu(QT_TR_NOOP("Sprache"));
    m_languages = new QActionGroup(languageMenu);
    m_languages->setExclusive(true);
    // The order matters: the n-th action here is language n for setLanguageChecked, which matches
    // the 1, 2 and 3 the main window passes when switching language.
    for (const auto &[id, text] : {std::pair{Action::LanguageGerman, QT_TR_NOOP("Deutsch")},
                                   std::pair{Action::LanguageEnglish, QT_TR_NOOP("Englisch")},
                                   std::pair{Action::LanguageUser, QT_TR_NOOP("User")}}) {
        QAction *action = entry(languageMenu, id, text);
        action->setCheckable(true);
        m_languages->addAction(action);
        m_languageActions.append(action);
    }

    QMenu *helpMenu = addMenu(QT_TR_NOOP("&Hilfe"));
    entry(helpMenu, Action::ShowHelp, QT_TR_NOOP("&Hilfe anzeigen"));
    entry(helpMenu, Action::Manual, QT_TR_NOOP("Bedienungsanleitung"));
    entry(helpMenu, Action::OnlineSupport, QT_TR_NOOP("OnlineSupport"));
    helpMenu->addSeparator();
    entry(helpMenu, Action::About, QT_TR_NOOP("Über &Halvo"));
    entry(helpMenu, Action::EmailEnquiry, QT_TR_NOOP("Email-Anfrage an Halvo"));

    // Language 1 is checked as the starting value until the owner sets the active one.
    // retranslate() gives the menus their first titles.
    setLanguageChecked(1);
    retranslate();
}

// Checks action languageMenu - 1 and clears the others. For example, 2 checks Englisch. A number
// outside 1..3 leaves every entry unchecked.
void MainMenu::setLanguageChecked(int languageMenu)
{
    for (int i = 0; i < m_languageActions.size(); ++i)
        m_languageActions.at(i)->setChecked(i + 1 == languageMenu);
}

// Compares against the stored source title, mnemonic ampersand included. "&Datei" finds the file
// menu, but "Datei" or a translated title gives nullptr.
QMenu *MainMenu::menu(const QString &sourceTitle) const
{
    for (int i = 0; i < m_titles.size(); ++i) {
        if (QString::fromUtf8(m_titles.at(i)) == sourceTitle)
            return m_menus.at(i);
    }
    return nullptr;
}

void MainMenu::retranslate()
{
    for (int i = 0; i < m_menus.size(); ++i)
        m_menus.at(i)->setTitle(QCoreApplication::translate(kContext, m_titles.at(i)));
}

// The menu starts with an empty title, and the real one comes from retranslate(). The source
// string is kept at the same index, which is why menu() and retranslate() can walk both lists
// together.
QMenu *MainMenu::addMenu(const char *title)
{
    QMenu *menu = m_bar.addMenu(QString());
    menu->setToolTipsVisible(true);
    m_menus.append(menu);
    m_titles.append(title);
    return menu;
}

} // namespace korvo::app
