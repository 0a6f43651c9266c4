/*
 * Implements the Session object: the constructor fills the translated texts at once, setMode and
 * setAccessLevel store their values and emit signals, and modeNumber maps each Mode to a fixed
 * number. unit looks up the quantity units that updateStrings builds, so its result follows the
 * language the texts were last read in.
 */
#include "core/shell/session.h"

#include "core/shell/shellmessages.h"

namespace korvo::core {

Session::Session(QObject *parent)
    : QObject(parent)
{
    // Without this call the texts and the unit list would stay empty until the first language
    // change.
    updateStrings();
}

// The numbers are not consecutive; a value outside the enum gives 0, the same as Idle.
int modeNumber(Mode mode)
{
    switch (mode) {
    case Mode::Idle:
        return 0;
    case Mode::ArticleSearch:
        return 1;
    case Mode::NewArticle:
        return 2;
    case Mode::Backlog:
        return 3;
    case Mode::Archive:
        return 4;
    case Mode::Ordering:
        return 5;
    case Mode::AddressBook:
        return 7;
    case Mode::WithdrawalSearch:
        return 71;
    case Mode::DatabaseInfo:
        return 85;
    case Mode::ArchiveInfo:
        return 86;
    case Mode::NewArticleAddressPicker:
        return 222;
    case Mode::SupplierLookup:
        return 223;
    case Mode::TurnoverPerSupplier:
        return 300;
    case Mode::DeliveryTimePerArticle:
        return 301;
    case Mode::PricePerArticle:
        return 302;
    case Mode::SupplierBacklog:
        return 901;
    }
    return 0;
}

void Session::setMode(Mode mode)
{
    // Setting the current mode again emits nothing.
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged(mode);
}

void Session::setAccessLevel(AccessLevel level)
{
    // Unlike setMode, this emits even when the level is unchanged.
    m_accessLevel = level;
    emit accessLevelChanged(level);
}

QString Session::unit(int be) const
{
    // BE codes are 1-based: 1 gives the piece unit, 10 "VPE"; 0, negatives and 11 give an empty
    // string.
    if (be < 1 || be > m_units.size())
        return QString();
    return m_units.at(be - 1);
}

void Session::updateStrings()
{
    m_programName = QStringLiteral("Korvo 2018") + messages::programNameSuffix();
    m_questionCaption = messages::questionCaption();
    m_deleteQuestion = messages::deleteRecordQuestion();
    m_problemCaption = messages::problemCaption();
    m_noPermissionText = messages::noPermission();
    // Only the first entry is translated; the other units are the same in every language, and
    // their order fixes the BE codes.
    m_units = QStringList{messages::pieceUnit(),  QStringLiteral("m"),  QStringLiteral("mm"),
                          QStringLiteral("Kg"),   QStringLiteral("g"),  QStringLiteral("l"),
                          QStringLiteral("Pck."), QStringLiteral("m2"), QStringLiteral("Pal."),
                          QStringLiteral("VPE")};
    // Emitted after all texts are replaced, so listeners read a complete set.
    emit stringsUpdated();
}

} // namespace korvo::core
