/*
 * Presents keyed order lines as a read-only table. setResult swaps the key list inside a model
 * reset, and rowCount follows that list. data fetches each row's record by position only when a
 * cell is asked for. The file-local column table maps each Column value to its record field and
 * its translatable caption, so fieldName, data and headerData all index the same array; entry 0
 * stays empty for the indicator column. In basket mode the Auftrag column is read as a delivery
 * time and captioned to match.
 */
#include "app/ordering/orderlinemodel.h"

#include "core/data/cursor.h"
#include "core/data/record.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// One entry per Column value: field is the record field read for that column, and header is the
// untranslated caption passed to tr.
struct ColumnInfo
{
    const char16_t *field;
    const char *header;
};

// Indexed by the enum's integer value, so the rows must stay in the same order as the Column enum.
const ColumnInfo kColumns[OrderLineModel::ColumnCount] = {
    {u"", ""},
    {u"Menge", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Menge")},
    {u"Artikel", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Artikel")},
    {u"Bestnr", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Bestellnummer")},
    {u"LFirma", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Lieferant")},
    {u"Preis", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Preis")},
    {u"VPE", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "VPE")},
    {u"Bdatum", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Bestelldatum")},
    {u"LMenge", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Liefermenge")},
    {u"Auftrag", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Auftrag")},
    {u"Besteller", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Besteller")},
    {u"KST", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "KST")},
    {u"Komm", QT_TRANSLATE_NOOP("korvo::app::OrderLineModel", "Komm")},
};

// These columns are answered with right alignment; all other columns get no alignment value and
// use the view's default.
bool isNumber(int column)
{
    return column == OrderLineModel::Menge || column == OrderLineModel::Preis
        || column == OrderLineModel::VPE || column == OrderLineModel::LMenge;
}

} // namespace

OrderLineModel::OrderLineModel(core::Cursor &table, QObject *parent)
    : QAbstractTableModel(parent)
    , m_records(table)
{ }

QString OrderLineModel::fieldName(int column)
{
    // Indicator (0), negative columns and ColumnCount or above have no field and give an empty
    // name.
    if (column <= Indicator || column >= ColumnCount)
        return QString();
    return QString::fromUtf16(kColumns[column].field);
}

void OrderLineModel::setResult(core::KeyedResult result)
{
    // The reset brackets the swap so attached views drop their rows and ask rowCount again once
    // the new keys are in place.
    beginResetModel();
    m_records.setResult(std::move(result));
    endResetModel();
}

int OrderLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_records.count();
}

int OrderLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OrderLineModel::data(const QModelIndex &index, int role) const
{
    // An index at or past the current key count gives an empty variant.
    if (!index.isValid() || index.row() >= m_records.count())
        return QVariant();
    const int column = index.column();
    if (role == Qt::TextAlignmentRole)
        return isNumber(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    if (role != Qt::DisplayRole || column == Indicator)
        return QVariant();

    const core::Record r = m_records.at(index.row());
    const QString field = fieldName(column);
    // An invalid record, a field missing from it or a null value all show as an empty cell, not as
    // 0 or a default date.
    if (!r.isValid() || r.indexOf(field) < 0 || r.isNull(field))
        return QString();
    switch (column) {
    case Preis:
        // Passes two decimals and the first character of the current locale's decimal separator to
        // the money formatter.
        return r.money(field).toString(2, QLocale().decimalPoint().at(0));
    case Menge:
    case VPE:
    case LMenge:
        return QString::number(r.integer(field));
    case Bdatum:
        return QLocale().toString(r.date(field), QLocale::ShortFormat);
    case Auftrag:
        if (m_basket) {
            const QString text = r.text(field);
            // The text "xx" shows as "ohne Datenbank"; other text that parses as an integer, such
            // as "14", becomes "14 Tage"; non-numeric text passes through unchanged.
            if (text == u"xx"_s)
                return tr("ohne Datenbank");
            bool days = false;
            text.toInt(&days);
            return days ? tr("%1 Tage").arg(text) : text;
        }
        return r.text(field);
    default:
        return r.text(field);
    }
}

QVariant OrderLineModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Other roles, vertical headers and out-of-range sections fall back to the base class
    // defaults.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Only the Auftrag caption depends on m_basket; other sections translate the caption that was
    // marked in the OrderLineModel context.
    if (section == Auftrag)
        return m_basket ? tr("Lieferzeit") : tr("Auftragsnr.");
    return tr(kColumns[section].header);
}

} // namespace korvo::app
