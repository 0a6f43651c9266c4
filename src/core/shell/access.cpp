/*
 * Maps each Action to the AccessLevel it needs, checks that level against the Session, and reports
 * a refusal through the UserInterface. It also holds the login dialog's rules for each button: the
 * level the button grants, whether it prompts for a password, whether an answer matches, and the
 * status text afterwards. The password checks compare against Config's PWort1 to PWort3 and the
 * KorvoIni master password.
 */
#include "core/shell/access.h"

#include "core/shell/config.h"
#include "core/shell/korvoini.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

namespace korvo::core {

// Actions not listed here, such as Overview, Quit or the help entries, fall to the default and
// need AccessLevel::None.
AccessLevel requiredLevel(Action action, const OptionFlags &flags)
{
    switch (action) {
    case Action::Settings:
    case Action::ReportFiles:
    case Action::DatabaseUpdate:
    case Action::CsvImport:
    case Action::SupplierTurnover:
    case Action::ArticleDeliveryTimes:
    case Action::ArticlePrices:
    case Action::EditBacklogLine:
        return AccessLevel::Admin;
    case Action::Order:
    case Action::DesktopOrder:
        return flags.maintenanceMayOrder ? AccessLevel::Maintenance : AccessLevel::Admin;
    case Action::PrinterSetup:
    case Action::Addresses:
    case Action::Backlog:
    case Action::DesktopBacklog:
    case Action::Archive:
    case Action::ArticlesWithoutPrice:
    case Action::CheckPrices:
    case Action::CheckReorder:
    case Action::ArchiveWithoutPrice:
    case Action::ArchiveCheckPrices:
    case Action::Inventory:
    case Action::NewArticle:
    case Action::DeleteArticle:
    case Action::DeleteAddress:
    case Action::OrderScan:
    case Action::WithdrawalScan:
    case Action::StoragePlaceScan:
        return AccessLevel::Maintenance;
    case Action::Withdrawal:
    case Action::DesktopArticle:
    case Action::SupplierAddress:
        return AccessLevel::Production;
    default:
        return AccessLevel::None;
    }
}

bool accessRefused(AccessLevel level, const Session &session, UserInterface &ui)
{
    // With access control off, every action is allowed whatever the logged-in level is. Otherwise
    // the decision rests on AccessLevel's ordering through >=.
    if (!session.accessControlEnabled() || session.accessLevel() >= level)
        return false;
    ui.showMessage(session.problemCaption(), session.noPermissionText(),
                   UserInterface::Icon::Warning);
    return true;
}

bool accessRefused(Action action, const OptionFlags &flags, const Session &session,
                   UserInterface &ui)
{
    // For Order and DesktopOrder the outcome depends on flags: with maintenanceMayOrder set, a
    // Maintenance login passes; without it, only Admin does.
    return accessRefused(requiredLevel(action, flags), session, ui);
}

AccessLevel loginLevel(LoginButton button)
{
    switch (button) {
    case LoginButton::Production:
        return AccessLevel::Production;
    case LoginButton::Maintenance:
        return AccessLevel::Maintenance;
    case LoginButton::Admin:
        return AccessLevel::Admin;
    }
    // Reached only for a value outside the three buttons; such a button grants None.
    return AccessLevel::None;
}

bool loginAsksPassword(LoginButton button, const Config &config)
{
    switch (button) {
    case LoginButton::Production:
        return !config.PWort1.isEmpty();
    case LoginButton::Maintenance:
        return !config.PWort2.isEmpty();
    case LoginButton::Admin:
        return true;
    }
    // An unknown button value asks for a password rather than letting the user in without one.
    return true;
}

bool loginAccepts(LoginButton button, const QString &answer, const Config &config,
                  const KorvoIni &ini)
{
    switch (button) {
    case LoginButton::Production:
        // With an empty PWort1, an empty answer matches, which fits loginAsksPassword skipping the
        // prompt in that case.
        return answer == config.PWort1;
    case LoginButton::Maintenance:
        return answer == config.PWort2;
    case LoginButton::Admin:
        // A cancelled input box answers empty: that must never open the Admin level.
        if (answer.isEmpty())
            return false;
        return answer == config.PWort3
            || (!ini.masterPassword.isEmpty() && answer == ini.masterPassword);
    }
    return false;
}

QString loginStatusText(AccessLevel level)
{
    switch (level) {
    case AccessLevel::Production:
        return messages::productionUser();
    case AccessLevel::Maintenance:
        return messages::maintenanceUser();
    case AccessLevel::Admin:
        return messages::adminUser();
    case AccessLevel::None:
        break;
    }
    // None means a failed or cancelled login, so it gets the login-failed text.
    return messages::loginFailed();
}

} // namespace korvo::core
