#include "core/shell/access.h"

#include "core/shell/config.h"
#include "core/shell/korvoini.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

namespace korvo::core {

AccessLevel requiredLevel(Action action, const OptionFlags &flags)
{
    switch (action) {
    case Action::Einstellungen:
    case Action::Reportdateien:
    case Action::Datenbankupdate:
    case Action::CsvImport:
    case Action::UmsatzLieferant:
    case Action::LieferzeitArtikel:
    case Action::PreiseArtikel:
    case Action::EintragBearbeiten:
        return AccessLevel::Admin;
    case Action::Bestellen:
    case Action::DesktopBestellung:
        return flags.maintenanceMayOrder ? AccessLevel::Maintenance : AccessLevel::Admin;
    case Action::DruckerEinrichten:
    case Action::Adressen:
    case Action::Rueckstaende:
    case Action::DesktopRueckstand:
    case Action::Archiv:
    case Action::ArtikelOhnePreis:
    case Action::PreisPruefen:
    case Action::ArchivOhnePreis:
    case Action::ArchivPreisPruefen:
    case Action::Inventur:
    case Action::NeuerArtikel:
    case Action::ArtikelLoeschen:
    case Action::AdresseLoeschen:
    case Action::Bestellscan:
    case Action::EntnahmeScan:
    case Action::LagerplatzScan:
        return AccessLevel::Maintenance;
    case Action::Materialentnahme:
    case Action::DesktopArtikel:
    case Action::LieferantAdresse:
        return AccessLevel::Production;
    default:
        return AccessLevel::None;
    }
}

bool accessRefused(AccessLevel level, const Session &session, UserInterface &ui)
{
    if (!session.accessControlEnabled() || session.accessLevel() >= level)
        return false;
    ui.showMessage(session.problemCaption(), session.noPermissionText(), UserInterface::Icon::Warning);
    return true;
}

bool accessRefused(Action action, const OptionFlags &flags, const Session &session, UserInterface &ui)
{
    return accessRefused(requiredLevel(action, flags), session, ui);
}

AccessLevel loginLevel(LoginButton button)
{
    switch (button) {
    case LoginButton::Produktion:
        return AccessLevel::Production;
    case LoginButton::Instandhaltung:
        return AccessLevel::Maintenance;
    case LoginButton::Admin:
        return AccessLevel::Admin;
    }
    return AccessLevel::None;
}

bool loginAsksPassword(LoginButton button, const Config &config)
{
    switch (button) {
    case LoginButton::Produktion:
        return !config.PWort1.isEmpty();
    case LoginButton::Instandhaltung:
        return !config.PWort2.isEmpty();
    case LoginButton::Admin:
        return true;
    }
    return true;
}

bool loginAccepts(LoginButton button, const QString &answer, const Config &config,
                  const KorvoIni &ini)
{
    switch (button) {
    case LoginButton::Produktion:
        return answer == config.PWort1;
    case LoginButton::Instandhaltung:
        return answer == config.PWort2;
    case LoginButton::Admin:
        // A cancelled input box answers empty: that must never open the Admin level.
        if (answer.isEmpty())
            return false;
        return answer == config.PWort3 || (!ini.masterPassword.isEmpty() && answer == ini.masterPassword);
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
    return messages::loginFailed();
}

} // namespace korvo::core
