#include "scenarios.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::reliability {

namespace {

const QStringList kWords = {u"Schütz"_s,  u"Relais"_s,   u"Lager"_s,  u"Sicherung"_s,
                            u"Klemme"_s,  u"Ventil"_s,   u"Dichtung"_s, u"Filter"_s,
                            u"Kabel"_s,   u"Schraube"_s, u"Motor"_s,  u"Sensor"_s};
const QStringList kSuppliers = {u"Elektro Brandt GmbH"_s, u"Hansa Technik"_s,
                                u"Würth Industrie"_s, u"Müller & Söhne"_s};

QString randomName(QRandomGenerator &random)
{
    return kWords.at(random.bounded(kWords.size())) + u' '
           + QString::number(random.bounded(10, 9999)) + u' '
           + kWords.at(random.bounded(kWords.size()));
}

// Runs statements on the home's database; false and *error at the first that fails.
bool execute(const QString &home, const std::function<bool(QSqlQuery &)> &statements,
             QString *error)
{
    const QString name = u"prepare"_s;
    bool ok = false;
    {
        auto db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(home + u"/korvo.sqlite"_s);
        if (db.open()) {
            QSqlQuery q(db);
            ok = db.transaction() && statements(q) && db.commit();
            if (!ok)
                *error = q.lastError().text() + u' ' + db.lastError().text();
        } else {
            *error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// An old installation's database, before the upgrade added its later fields and tables:
// random articles and addresses.
bool prepareOldDatabase(const QString &home, QRandomGenerator &random, QString *error)
{
    return execute(
        home,
        [&](QSqlQuery &q) {
            if (!q.exec(u"CREATE TABLE bank1 (Nr INTEGER PRIMARY KEY AUTOINCREMENT, Artikel VARCHAR(100), "
                        "Bestnr VARCHAR(50), Gruppe VARCHAR(40), HFirma VARCHAR(50), LFirma VARCHAR(120), "
                        "Bemerkung VARCHAR(100), Preis REAL, Menge INTEGER, LMenge INTEGER, Bestand INTEGER, "
                        "Mindest INTEGER, Nmenge INTEGER, PE INTEGER, BE INTEGER, Bdatum DATE, LDatum DATE, "
                        "Auftrag VARCHAR(20), VPE INTEGER, lagerplatz VARCHAR(50))"_s)
                || !q.exec(u"CREATE TABLE adress (Nummer INTEGER PRIMARY KEY, Lieferant VARCHAR(50), "
                           "Ansprechp VARCHAR(50), Strasse VARCHAR(50), PLZ VARCHAR(10), Ort VARCHAR(50), "
                           "Tel VARCHAR(30), Fax VARCHAR(30))"_s))
                return false;
            const int articles = random.bounded(20, 400);
            if (!q.prepare(u"INSERT INTO bank1 (Artikel, Bestnr, LFirma, Preis, Bestand, Mindest, "
                           "Nmenge, PE, BE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s))
                return false;
            for (int i = 0; i < articles; ++i) {
                q.addBindValue(randomName(random));
                q.addBindValue(u"B-%1"_s.arg(random.bounded(100000)));
                q.addBindValue(kSuppliers.at(random.bounded(kSuppliers.size())));
                q.addBindValue(random.bounded(1, 50000) / 100.0);
                q.addBindValue(random.bounded(0, 500));
                q.addBindValue(random.bounded(0, 20));
                q.addBindValue(random.bounded(1, 50));
                // Units of 0 or null, as old installations have them.
                q.addBindValue(random.bounded(2) ? QVariant(0) : QVariant(1));
                q.addBindValue(random.bounded(2) ? QVariant() : QVariant(random.bounded(1, 10)));
                if (!q.exec())
                    return false;
            }
            if (!q.prepare(u"INSERT INTO adress (Nummer, Lieferant, Ort) VALUES (?, ?, ?)"_s))
                return false;
            for (int i = 0; i < kSuppliers.size(); ++i) {
                q.addBindValue(i + 1);
                q.addBindValue(kSuppliers.at(i));
                q.addBindValue(u"Flensburg"_s);
                if (!q.exec())
                    return false;
            }
            return true;
        },
        error);
}

// The sample workshop with random articles and backlog lines added, and the order
// counter moved on past them.
bool prepareBusyWorkshop(const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                         QString *error)
{
    if (korvo(home, {u"--demo"_s}) != 0) {
        *error = u"--demo failed"_s;
        return false;
    }
    int counter = 0;
    const bool ok = execute(
        home,
        [&](QSqlQuery &q) {
            if (!q.exec(u"SELECT MAX(Nr) FROM bank1"_s) || !q.next())
                return false;
            const int firstNew = q.value(0).toInt() + 1;
            const int articles = random.bounded(10, 300);
            if (!q.prepare(u"INSERT INTO bank1 (Artikel, Bestnr, LFirma, Preis, Bestand, Mindest, "
                           "Nmenge, PE, BE) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 1)"_s))
                return false;
            for (int i = 0; i < articles; ++i) {
                q.addBindValue(randomName(random));
                q.addBindValue(u"B-%1"_s.arg(random.bounded(100000)));
                q.addBindValue(kSuppliers.at(random.bounded(kSuppliers.size())));
                q.addBindValue(random.bounded(1, 50000) / 100.0);
                q.addBindValue(random.bounded(0, 500));
                q.addBindValue(random.bounded(0, 20));
                q.addBindValue(random.bounded(1, 50));
                if (!q.exec())
                    return false;
            }
            // Backlog lines of a few new orders, with the demo's prefix.
            counter = 1000 + random.bounded(1, 500);
            const int orders = random.bounded(1, 8);
            if (!q.prepare(u"INSERT INTO rstand (Artikel, LFirma, Menge, Auftrag) "
                           "SELECT Artikel, LFirma, ?, ? FROM bank1 WHERE Nr = ?"_s))
                return false;
            for (int o = 0; o < orders; ++o) {
                ++counter;
                for (int line = random.bounded(1, 5); line > 0; --line) {
                    q.addBindValue(random.bounded(1, 40));
                    q.addBindValue(u"EL/%1"_s.arg(counter));
                    q.addBindValue(firstNew + random.bounded(articles));
                    if (!q.exec())
                        return false;
                }
            }
            return true;
        },
        error);
    if (!ok)
        return false;
    QFile number(home + u"/auftrag.num"_s);
    if (!number.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || number.write(QByteArray::number(counter + 1) + "\r\n") < 0) {
        *error = u"auftrag.num cannot be written"_s;
        return false;
    }
    return true;
}

} // namespace

QList<Scenario> scenarios()
{
    QList<Scenario> list;
    list << Scenario{u"demo"_s,
                     {u"--demo"_s},
                     false,
                     [](const QString &, QRandomGenerator &, const KorvoRunner &, QString *) {
                         return true; // a new, empty home
                     },
                     [](const HomeState &, const HomeState &after) {
                         return QStringList(); // judged against the whole run below
                     }};
    list << Scenario{u"upgrade"_s,
                     {u"--upgrade"_s},
                     true,
                     [](const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                        QString *error) {
                         return random.bounded(2) ? prepareOldDatabase(home, random, error)
                                                  : prepareBusyWorkshop(home, random, korvo, error);
                     },
                     [](const HomeState &before, const HomeState &after) {
                         QStringList problems;
                         for (auto it = before.rows.cbegin(); it != before.rows.cend(); ++it) {
                             if (after.rows.value(it.key(), -1) != it.value())
                                 problems << u"%1 holds %2 rows, before %3"_s.arg(it.key())
                                                 .arg(after.rows.value(it.key(), -1))
                                                 .arg(it.value());
                         }
                         return problems;
                     }};
    return list;
}

} // namespace korvo::reliability
