#include "core/shell/korvoini.h"

#include "core/shell/config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <optional>
#include <variant>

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

// The keys of korvo.ini, each declared once with the member it fills; reading and writing
// both walk this table. Defaults are the members' initial values.
struct IniKey
{
    enum class Empty {
        Taken,
        Ignored
    };

    QLatin1StringView key;
    std::variant<bool KorvoIni::*, int KorvoIni::*, QString KorvoIni::*> field;
    // An empty default admin password would let anyone in as "Admin" with an empty answer.
    Empty empty = Empty::Taken;
};

const IniKey kKeys[] = {
    {"Access/Enabled"_L1, &KorvoIni::accessControl},
    {"Access/DefaultAdminPassword"_L1, &KorvoIni::adminPassword, IniKey::Empty::Ignored},
    {"Access/MasterPassword"_L1, &KorvoIni::masterPassword},
    {"Labels/NumBcode"_L1, &KorvoIni::NumBcode},
    {"Update/Url"_L1, &KorvoIni::updateUrl},
    {"Database/Server"_L1, &KorvoIni::databaseServer},
};

void take(const QVariant &value, const IniKey &, bool &field)
{
    if (const std::optional<bool> b = toBool(value))
        field = *b;
}

void take(const QVariant &value, const IniKey &, int &field)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    if (ok)
        field = number;
}

void take(const QVariant &value, const IniKey &key, QString &field)
{
    const QString text = value.toString();
    if (!text.isEmpty() || key.empty == IniKey::Empty::Taken)
        field = text;
}

// QSettings turns a value written as @Variant(...) into whatever type its bytes name, a
// picture type among them, which ends a program without a window. A text file edited by hand
// holds text: such a value is read as the text it is (QSettings reads "@@" as "@").
QByteArray withoutVariantValues(const QByteArray &bytes)
{
    static const QRegularExpression variantValue(u"(=[ \\t]*\"?)@Variant\\("_s);
    return QString::fromLatin1(bytes).replace(variantValue, u"\\1@@Variant("_s).toLatin1();
}

// Takes the keys present in one file; absent or unreadable values leave the field alone.
void readFile(KorvoIni &ini, const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    QString source = path;
    QTemporaryFile plain;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (bytes.contains("@Variant(")) {
            if (!plain.open() || plain.write(withoutVariantValues(bytes)) < 0 || !plain.flush())
                return;
            source = plain.fileName();
        }
    }
    const QSettings s(source, QSettings::IniFormat);
    for (const IniKey &key : kKeys) {
        if (!s.contains(key.key))
            continue;
        const QVariant value = s.value(key.key);
        std::visit([&](auto member) { take(value, key, ini.*member); }, key.field);
    }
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
    for (const IniKey &key : kKeys)
        std::visit([&](auto member) { s.setValue(key.key, this->*member); }, key.field);
    s.sync();
    return s.status() == QSettings::NoError;
}

} // namespace korvo::core
