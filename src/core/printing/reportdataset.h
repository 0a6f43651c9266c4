#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace korvo::core {

// A named source of rows that a report template reads by field name, e.g.
// [frxDBDataset1."Artikel"]. Like a cursor it has a current row: the engine moves it while
// printing master rows, and objects outside the data bands read the row it stands on.
class ReportDataSet
{
public:
    explicit ReportDataSet(const QString &name)
        : m_name(name)
    { }
    virtual ~ReportDataSet() = default;
    ReportDataSet(const ReportDataSet &) = delete;
    ReportDataSet &operator=(const ReportDataSet &) = delete;

    QString name() const { return m_name; }

    // Called once before each preparation, so a query reads the data as they are now.
    // False when the data cannot be read; *error says why.
    virtual bool refresh(QString *error) { return true; }
    // The fields the next preparation reads (names as the template writes them); a data set
    // that reads its rows anew may leave the others out (they read as null).
    virtual void setFieldsInUse(const QStringList &fields) { }

    virtual QStringList fieldNames() const = 0;
    virtual int rowCount() const = 0;
    virtual QVariant value(int row, int field) const = 0;

    // Field names compare without regard to case, as SQL column names do. -1 if unknown.
    int fieldIndex(const QString &field) const;

    int currentRow() const { return m_current; }
    void setCurrentRow(int row) { m_current = row; }
    // The value of the current row; null when there is no such row.
    QVariant currentValue(int field) const;

protected:
    // Subclasses call this when their field list changes.
    void fieldsChanged()
    {
        m_upperFields.clear();
        m_indexByName.clear();
    }

private:
    QString m_name;
    int m_current = 0;
    mutable QStringList m_upperFields;
    // Names as asked for, each looked up once: a report asks for the same few names on
    // every row.
    mutable QHash<QString, int> m_indexByName;
};

} // namespace korvo::core
