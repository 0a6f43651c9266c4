#pragma once

// A real article table in a temporary folder, for the article tests.

#include "core/data/cursor.h"
#include "core/data/database.h"

#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace korvo::test {

class ArticleTable final
{
public:
    ArticleTable()
    {
        m_ok = m_dir.isValid() && m_db.open(m_dir.path()) && m_db.createInitialTables();
        m_cursor = std::make_unique<core::Cursor>(m_db, QStringLiteral("bank1.db"));
        m_ok = m_ok && m_cursor->open();
    }

    bool isOk() const { return m_ok; }
    QString folder() const { return m_dir.path(); }
    core::Database &db() { return m_db; }
    core::Cursor &cursor() { return *m_cursor; }

    // A new article with the new-article values and the given fields; its Nr, or -1.
    qint64 add(const QVariantMap &fields)
    {
        core::Cursor &c = *m_cursor;
        if (!c.append())
            return -1;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (!c.setValue(it.key(), it.value())) {
                qWarning() << "cannot set" << it.key() << it.value() << c.lastError();
                c.cancel();
                return -1;
            }
        }
        if (!c.post()) {
            qWarning() << "post failed" << c.lastError();
            return -1;
        }
        return c.currentKey();
    }

    // Artikel of every record in the cursor's set, in its order.
    QStringList names()
    {
        QStringList list;
        const int n = m_cursor->count();
        for (int i = 0; i < n; ++i)
            list.append(m_cursor->recordAt(i).text(u"Artikel"));
        return list;
    }

private:
    QTemporaryDir m_dir;
    core::Database m_db;
    std::unique_ptr<core::Cursor> m_cursor;
    bool m_ok = false;
};

} // namespace korvo::test
