#pragma once

#include "core/printing/reportdataset.h"

namespace korvo::core {

class Cursor;

// The article cursor as a report data set ("frxDBDataset2"): every article of its current
// set in cursor order, read on demand, standing on the cursor's current article. The
// current article is read from the edit buffer, so a printout shows what the editor shows.
class ArticleDataSet final : public ReportDataSet
{
public:
    ArticleDataSet(const QString &name, Cursor &articles);

    bool refresh(QString *error) override;
    QStringList fieldNames() const override { return m_fields; }
    int rowCount() const override { return m_count; }
    QVariant value(int row, int field) const override;

private:
    Cursor &m_articles;
    QStringList m_fields;
    int m_count = 0;
};

} // namespace korvo::core
