#include "core/shell/access.h"

#include "core/shell/config.h"
#include "core/shell/korvoini.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"
#include "core/shell/userinterface.h"

namespace korvo::core {

int requiredLevel(Action action, const OptionFlags &flags)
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
        return 9;
    case Action::Bestellen:
    case Action::DesktopBestellung:
        return flags.maintenanceMayOrder ? 5 : 9;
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
        return 5;
    case Action::Materialentnahme:
    case Action::DesktopArtikel:
    case Action::LieferantAdresse:
        return 1;
    default:
        return 0;
    }
}

bool checkBKS(int level, const Session &session, UserInterface &ui)
{
    if (!session.BKS() || session.PWlevel() >= level)
        return false;
    ui.showMessage(session.FehlerS(), session.RechtS(), UserInterface::Icon::Warning);
    return true;
}

bool checkBKS(Action action, const OptionFlags &flags, const Session &session, UserInterface &ui)
{
    return checkBKS(requiredLevel(action, flags), session, ui);
}

int loginLevel(LoginButton button)
{
    switch (button) {
    case LoginButton::Produktion:
        return 1;
    case LoginButton::Instandhaltung:
        return 5;
    case LoginButton::Admin:
        return 9;
    }
    return 0;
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

QString loginStatusText(int level)
{
    switch (level) {
    case 1:
        return messages::productionUser();
    case 5:
        return messages::maintenanceUser();
    case 9:
        return messages::adminUser();
    default:
        return messages::loginFailed();
    }
}

} // namespace korvo::core
