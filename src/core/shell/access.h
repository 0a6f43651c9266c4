#pragma once

#include "core/shell/accesslevel.h"

#include <QString>

namespace korvo::core {

class Session;
class UserInterface;
struct KorvoIni;
class Config;
struct OptionFlags;

// Every command of the main window (menu entries and navigation buttons) and the actions of
// other windows whose access level is fixed here, so that the required levels live in one
// place. A command offered in two places (menu and button) is one Action.
enum class Action {
    // Navigation "Hauptmenü"
    Overview,
    SearchArticles,
    NewArticle,
    Backlog,
    Archive,
    Order,
    Addresses,
    // Navigation "Lager"
    Withdrawal,
    Inventory,
    OrderScan,
    WithdrawalScan,
    StoragePlaceScan,
    StorageLabels,
    // Navigation "Auswertung"
    SupplierTurnover,
    ArticleDeliveryTimes,
    ArticlePrices,
    // Menu "&Datei"
    PrinterSetup,
    ReportFiles,
    Settings,
    Quit,
    // Menu "Daten&sätze"
    ArticlesWithoutPrice,
    CheckPrices,
    CheckReorder,
    Clipboard,
    AddressExport,
    // Menu "&Archiv"
    ArchiveWithoutPrice,
    ArchiveCheckPrices,
    // Menu "Datenbank"
    DatabaseUpdate,
    // Menu "Scanner"
    PrintStoragePlaceLabels,
    // Menu "Import"
    CsvImport,
    // Menu "Login"
    Login,
    // Menu "&Info"
    DatabaseInfo,
    ProgramInfo,
    IssueList,
    CheckForUpdates,
    KorvoCS,
    // Menu "Sprache"
    LanguageGerman,
    LanguageEnglish,
    LanguageUser,
    // Menu "&Hilfe"
    ShowHelp,
    Manual,
    OnlineSupport,
    About,
    EmailEnquiry,
    // Actions of other windows
    EditBacklogLine, // information window: edit the backlog line shown
    DesktopOrder,    // desktop: open an order from the order-proposal list
    DesktopBacklog,  // desktop: open a supplier's backlog
    DesktopArticle,  // desktop: open an article from the third list
    DeleteArticle,   // article editor: "Löschen"
    DeleteAddress,   // address page: "Alles löschen"
    SupplierAddress, // article editor: open the supplier's address
};

// The access level an action needs. Ordering needs Maintenance when "Instandhaltung
// darf bestellen" is set, else Admin.
AccessLevel requiredLevel(Action action, const OptionFlags &flags);

// True when the action is refused. Refuses when access control is in force and
// the logged-in level is below level; the refusal shows the no-permission text with the
// problem caption and the warning icon. Returns false ("allowed") and shows nothing otherwise.
bool accessRefused(AccessLevel level, const Session &session, UserInterface &ui);
bool accessRefused(Action action, const OptionFlags &flags, const Session &session,
                   UserInterface &ui);

// The three buttons of the login dialog.
enum class LoginButton {
    Production,
    Maintenance,
    Admin
};

// The level a successful login with the button gives.
AccessLevel loginLevel(LoginButton button);
// Whether the button asks for a password; "Produktion" and "Instandhaltung" log in at
// once when their password is empty, "Admin" always asks.
bool loginAsksPassword(LoginButton button, const Config &config);
// Whether answer is the button's password. "Admin" also takes the master password from
// korvo.ini unless that setting is empty; it never takes an empty answer.
bool loginAccepts(LoginButton button, const QString &answer, const Config &config,
                  const KorvoIni &ini);
// The status bar text for a level after the login dialog closed.
QString loginStatusText(AccessLevel level);

} // namespace korvo::core
