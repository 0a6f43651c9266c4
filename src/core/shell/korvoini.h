#pragma once

#include <QString>

namespace korvo::core {

// korvo.ini: settings that bank6.cfg has no line for. Read from the home and then from
// the database folder (whose values win), like bank6.cfg. Each member's key is declared
// once, in the key table of korvoini.cpp; its default is the member's initial value.
struct KorvoIni
{
    bool accessControl = false;                       // [Access] Enabled: access control in force
    QString adminPassword = QStringLiteral("adm");    // [Access] DefaultAdminPassword
    QString masterPassword = QStringLiteral("korvo"); // [Access] MasterPassword; empty = disabled
    int NumBcode = 0;                                 // [Labels] NumBcode
    QString updateUrl;                                // [Update] Url
    QString databaseServer; // [Database] Server, e.g. postgresql://host/dbname

    // Reads home/korvo.ini, then dbFolder/korvo.ini when dbFolder differs from home.
    void read(const QString &home, const QString &dbFolder = QString());
    // Writes home/korvo.ini.
    bool write(const QString &home) const;
};

} // namespace korvo::core
