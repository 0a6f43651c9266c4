#pragma once

#include "core/data/keyedresult.h"

#include <QAbstractTableModel>

namespace korvo::core {
class Cursor;
}

namespace korvo::app {

// The lines of the order-form window (basket lines, backlog lines or archive lines, all in
// the article layout): a narrow leading column, then Menge, Artikel, Bestnr, LFirma, Preis,
// VPE, Bdatum, LMenge, Auftrag, Besteller, KST and Komm. Rows are the keys of a list,
// their records read by key as they are shown.
class OrderLineModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OrderLineModel)

public:
    enum Column {
        Indicator,
        Menge,
        Artikel,
        Bestnr,
        LFirma,
        Preis,
        VPE,
        Bdatum,
        LMenge,
        Auftrag,
        Besteller,
        KST,
        Komm,
        ColumnCount
    };

    explicit OrderLineModel(core::Cursor &table, QObject *parent = nullptr);

    static QString fieldName(int column);

    void setResult(core::KeyedResult result);
    // In the order form Auftrag holds the article's last delivery time in days (or the
    // one-off mark); in the backlog and the archive the order number. Caption and cells say
    // which.
    void setBasket(bool basket) { m_basket = basket; }
    const core::KeyedResult &result() const { return m_records.result(); }
    qint64 keyAt(int row) const { return m_records.keyAt(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    mutable core::KeyedRecords m_records;
    bool m_basket = false;
};

} // namespace korvo::app
