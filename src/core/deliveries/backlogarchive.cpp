#include "core/deliveries/backlogarchive.h"

#include "core/data/database.h"
#include "core/data/transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace korvo::core::backlogarchive {

namespace {

// Keys per statement: well below the bound-value limits of both engines.
constexpr qsizetype keysPerStatement = 400;

const QString completeLine = u"COALESCE(LMenge, 0) = COALESCE(Menge, 0)"_s;

QString placeholders(qsizetype n)
{
    return QStringList(n, u"?"_s).join(u", "_s);
}

} // namespace

QString tableName(int year)
{
    return u"arv"_s + QString::number(year).rightJustified(4, u'0');
}

std::optional<int> archiveCompleteLines(Database &db, const QDate &today)
{
    Transaction transaction(db);
    if (!transaction.isActive())
        return std::nullopt;
    if (!db.tableExists(u"rstand"_s))
        return 0;
    const auto backlog = db.tableInfo(u"rstand"_s);
    if (!backlog)
        return std::nullopt;
    const Dialect &d = db.dialect();
    const QString key = d.keyExpression(*backlog);

    QList<qint64> keys;
    {
        auto q = db.exec(u"SELECT %1 FROM rstand WHERE %2 ORDER BY %1"_s.arg(key, completeLine));
        if (!q)
            return std::nullopt;
        while (q->next())
            keys.append(q->value(0).toLongLong());
    }
    if (keys.isEmpty())
        return 0;

    const QString archive = tableName(today.year());
    if (!db.ensureTableLike(archive, u"rstand"_s))
        return std::nullopt;
    const auto target = db.tableInfo(archive);
    if (!target)
        return std::nullopt;
    // The fields both tables have (an archive of an older installation may have fewer); the
    // archive's own key numbers its lines itself.
    QStringList columns;
    for (int i = 0; i < target->fields.size(); ++i) {
        const QString &name = target->fields.at(i).name;
        if (i != target->keyField && backlog->contains(name))
            columns.append(d.quote(name));
    }
    const QString columnList = columns.join(u", "_s);

    // The lines are taken by key and touched first: on a server that locks them, so a line
    // changed at another workstation meanwhile is either archived as it is now or left.
    int moved = 0;
    for (qsizetype start = 0; start < keys.size(); start += keysPerStatement) {
        const QList<qint64> part = keys.mid(start, keysPerStatement);
        QVariantList bound;
        for (qint64 k : part)
            bound.append(k);
        const QString inPart =
            u"%1 IN (%2) AND %3"_s.arg(key, placeholders(part.size()), completeLine);
        if (!db.execChange(u"UPDATE rstand SET LMenge = LMenge WHERE "_s + inPart, bound)
            || !db.execChange(
                u"INSERT INTO %1 (%2) SELECT %2 FROM rstand WHERE %3 ORDER BY %4"_s.arg(
                    d.quote(archive), columnList, inPart, key),
                bound))
            return std::nullopt;
        const auto deleted = db.execChange(u"DELETE FROM rstand WHERE "_s + inPart, bound);
        if (!deleted)
            return std::nullopt;
        moved += *deleted;
    }
    if (!transaction.commit())
        return std::nullopt;
    return moved;
}

} // namespace korvo::core::backlogarchive
