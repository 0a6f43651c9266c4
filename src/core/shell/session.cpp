#include "core/shell/session.h"

#include "core/shell/messages.h"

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
    m_prgName = QStringLiteral("Korvo 2018") + mainMsg(106);
    m_frage = mainMsg(178);
    m_loeschfrage = mainMsg(177);
    m_fehlerS = mainMsg(107);
    m_rechtS = mainMsg(108);
    m_units = QStringList{mainMsg(78),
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
