#include "core/shell/korvoini.h"

#include "core/shell/config.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <optional>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

const QString kFileName = u"korvo.ini"_s;

std::optional<bool> toBool(const QVariant &value)
{
    const QString text = value.toString().trimmed().toLower();
    for (const QLatin1StringView yes : {"1"_L1, "true"_L1, "yes"_L1, "on"_L1, "ja"_L1}) {
        if (text == yes)
            return true;
    }
    for (const QLatin1StringView no : {"0"_L1, "false"_L1, "no"_L1, "off"_L1, "nein"_L1}) {
        if (text == no)
            return false;
    }
    return std::nullopt;
}

// Takes the keys present in one file; absent or unreadable values leave the field alone.
void readFile(KorvoIni &ini, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    const QSettings s(path, QSettings::IniFormat);
    if (s.contains(u"Access/Enabled"_s)) {
        if (const std::optional<bool> enabled = toBool(s.value(u"Access/Enabled"_s)))
            ini.BKS = *enabled;
    }
    // An empty default would let anyone in as "Admin" with an empty answer.
    const QString admin = s.value(u"Access/DefaultAdminPassword"_s).toString();
    if (!admin.isEmpty())
        ini.adminPassword = admin;
    if (s.contains(u"Access/MasterPassword"_s))
        ini.masterPassword = s.value(u"Access/MasterPassword"_s).toString();
    if (s.contains(u"Labels/NumBcode"_s)) {
        bool ok = false;
        const int number = s.value(u"Labels/NumBcode"_s).toString().trimmed().toInt(&ok);
        if (ok)
            ini.NumBcode = number;
    }
    if (s.contains(u"Update/Url"_s))
        ini.updateUrl = s.value(u"Update/Url"_s).toString();
    if (s.contains(u"Database/Server"_s))
        ini.databaseServer = s.value(u"Database/Server"_s).toString();
}

} // namespace

void KorvoIni::read(const QString &home, const QString &dbFolder)
{
    *this = KorvoIni();
    readFile(*this, QDir(home).filePath(kFileName));
    if (dbFolder.isEmpty() || Config::isServerAddress(dbFolder) || !QDir::isAbsolutePath(dbFolder))
        return;
    const QString homeCanonical = QFileInfo(home).canonicalFilePath();
    const QString dbCanonical = QFileInfo(dbFolder).canonicalFilePath();
    if (dbCanonical.isEmpty() || dbCanonical == homeCanonical)
        return;
    readFile(*this, QDir(dbFolder).filePath(kFileName));
}

bool KorvoIni::write(const QString &home) const
{
    QSettings s(QDir(home).filePath(kFileName), QSettings::IniFormat);
    s.setValue(u"Access/Enabled"_s, BKS);
    s.setValue(u"Access/DefaultAdminPassword"_s, adminPassword);
    s.setValue(u"Access/MasterPassword"_s, masterPassword);
    s.setValue(u"Labels/NumBcode"_s, NumBcode);
    s.setValue(u"Update/Url"_s, updateUrl);
    s.setValue(u"Database/Server"_s, databaseServer);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace korvo::core
