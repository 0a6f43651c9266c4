#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

namespace korvo::core {
class Cursor;
}

namespace korvo::app {

// The address list's grid: the records of the address cursor (its order and filter), read
// on demand, with the nine columns Lieferant, Strasse, PLZ, Ort, Tel, Fax, Ansprechp,
// Mobil and Kundennr.
class AddressTableModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressTableModel)

public:
    enum Column {
        Lieferant,
        Strasse,
        PLZ,
        Ort,
        Tel,
        Fax,
        Ansprechp,
        Mobil,
        Kundennr,
        ColumnCount
    };

    // The cursor is fetched each time: the installation makes a new one after closing.
    using CursorSource = std::function<core::Cursor &()>;

    explicit AddressTableModel(CursorSource addresses, QObject *parent = nullptr);

    static QString fieldName(int column);

    // Reads the cursor's set again (after a filter, a new record, a deletion).
    void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    CursorSource m_addresses;
    int m_rows = 0;
};

} // namespace korvo::app
