#include "core/data/serveraddress.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Database", text);
}

} // namespace

bool ServerAddress::looksLikeServerAddress(const QString &text)
{
    const QString t = text.trimmed();
    // The scheme is checked after trimming and without regard to case.
    return t.startsWith("postgresql://"_L1, Qt::CaseInsensitive)
        || t.startsWith("postgres://"_L1, Qt::CaseInsensitive);
}

ServerAddress ServerAddress::parse(const QString &text)
{
    ServerAddress a;
    const QString t = text.trimmed();
    const QUrl url(t, QUrl::StrictMode);
    // Messages repeat the address without anything that might be a password.
    const QString shown = url.isValid()
        ? url.toDisplayString(QUrl::RemovePassword | QUrl::RemoveQuery)
        : t.section(u'@', -1);
    if (!looksLikeServerAddress(t) || !url.isValid() || url.host().isEmpty()) {
        a.error = tr("%1 ist keine gültige Serveradresse (postgresql://Benutzer@Server:Port/"
                     "Datenbank).")
                      .arg(shown);
        return a;
    }
    // An address that contains a password is rejected outright instead of having the password
    // stripped.
    if (!url.password().isEmpty()) {
        a.error = tr("Die Serveradresse darf kein Passwort enthalten; das Passwort steht in "
                     "~/.pgpass.");
        return a;
    }
    a.user = url.userName();
    a.host = url.host();
    // port(0) yields 0 when no port is given, which means libpq's default.
    a.port = url.port(0);
    // The path "/lager" gives "lager"; an empty path, or one like "/a/b", is rejected below.
    a.database = url.path().mid(1);
    if (a.database.isEmpty() || a.database.contains(u'/')) {
        a.error = tr("Die Serveradresse %1 nennt keine Datenbank.").arg(shown);
        return a;
    }
    const QUrlQuery query(url);
    static const QStringList modes = {u"disable"_s, u"allow"_s,     u"prefer"_s,
                                      u"require"_s, u"verify-ca"_s, u"verify-full"_s};
    // Only sslmode with one of the six values is accepted, and for a repeated sslmode the last one
    // wins. Any other key, or sslmode with another value, ends parsing with an error naming the
    // key.
    for (const auto &[key, value] : query.queryItems()) {
        if (key == "sslmode"_L1 && modes.contains(value)) {
            a.sslMode = value;
            continue;
        }
        a.error = tr("Die Serveradresse %1 enthält die unbekannte Angabe %2.").arg(shown, key);
        return a;
    }
    return a;
}

QString ServerAddress::displayName() const
{
    // The port is shown only when one was given.
    const QString server = port > 0 ? u"%1:%2"_s.arg(host).arg(port) : host;
    return tr("PostgreSQL-Server %1, Datenbank %2").arg(server, database);
}

QString ServerAddress::connectOptions() const
{
    // A server that does not answer must not freeze the program; keepalives notice a dead
    // connection during long pauses.
    QString options = u"connect_timeout=10;keepalives=1;keepalives_idle=60"_s;
    // sslmode is added only when the address named one; otherwise libpq applies its own default.
    if (!sslMode.isEmpty())
        options += u";sslmode="_s + sslMode;
    return options;
}

} // namespace korvo::core
