#include "core/shell/session.h"

#include "core/shell/shellmessages.h"

namespace korvo::core {

Session::Session(QObject *parent)
    : QObject(parent)
{
    updateStrings();
}

void Session::setModus(int modus)
{
    if (m_modus == modus)
        return;
    m_modus = modus;
    emit modusChanged(modus);
}

void Session::setPWlevel(int level)
{
    m_pwLevel = level;
    emit pwLevelChanged(level);
}

QString Session::unit(int be) const
{
    if (be < 1 || be > m_units.size())
        return QString();
    return m_units.at(be - 1);
}

void Session::updateStrings()
{
    m_prgName = QStringLiteral("Korvo 2018") + messages::programNameSuffix();
    m_frage = messages::questionCaption();
    m_loeschfrage = messages::deleteRecordQuestion();
    m_fehlerS = messages::problemCaption();
    m_rechtS = messages::noPermission();
    m_units = QStringList{messages::pieceUnit(),
                          QStringLiteral("m"),
                          QStringLiteral("mm"),
                          QStringLiteral("Kg"),
                          QStringLiteral("g"),
                          QStringLiteral("l"),
                          QStringLiteral("Pck."),
                          QStringLiteral("m2"),
                          QStringLiteral("Pal."),
                          QStringLiteral("VPE")};
    emit stringsUpdated();
}

} // namespace korvo::core
