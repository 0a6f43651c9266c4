/*
 * Shows the address cursor as a flat table model: reload() takes the row count from the cursor
 * inside a model reset, and data() reads each cell on demand by asking the cursor for the record
 * at that row and the text of the column's field. The kColumns table pairs each Column value with
 * its field name and a translatable header. Only the display role is served, and vertical headers
 * are empty strings.
 */
#include "app/addresses/addresstablemodel.h"

#include "core/data/cursor.h"

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

struct ColumnInfo
{
    const char16_t *field;
    const char *header;
};

// Indexed by the Column enum, so the entries must follow the enum's order; the array size
// ColumnCount ties the table's length to the enum.
const ColumnInfo kColumns[AddressTableModel::ColumnCount] = {
    {u"Lieferant", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Lieferant")},
    {u"Strasse", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Strasse")},
    {u"PLZ", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "PLZ")},
    {u"Ort", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Ort")},
    {u"Tel", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Tel")},
    {u"Fax", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Fax")},
    {u"Ansprechp", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Ansprechpartner")},
    {u"Mobil", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Mobil")},
    {u"Kundennr", QT_TRANSLATE_NOOP("korvo::app::AddressTableModel", "Kunden-Nr.")},
};

} // namespace

AddressTableModel::AddressTableModel(CursorSource addresses, QObject *parent)
    : QAbstractTableModel(parent)
    , m_addresses(std::move(addresses))
{ }

QString AddressTableModel::fieldName(int column)
{
    // Columns outside 0..ColumnCount-1, such as -1 or 9, give a null QString.
    if (column < 0 || column >= ColumnCount)
        return QString();
    return QString::fromUtf16(kColumns[column].field);
}

void AddressTableModel::reload()
{
    // The count is read between begin and end of the reset, so attached views drop their old rows
    // before m_rows changes; a closed cursor gives zero rows.
    beginResetModel();
    core::Cursor &c = m_addresses();
    m_rows = c.isOpen() ? c.count() : 0;
    endResetModel();
}

int AddressTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int AddressTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AddressTableModel::data(const QModelIndex &index, int role) const
{
    // Rows at or beyond the count read at the last reload() are not looked up in the cursor.
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_rows)
        return QVariant();
    return m_addresses().recordAt(index.row()).text(fieldName(index.column()));
}

QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal && section >= 0 && section < ColumnCount)
        return tr(kColumns[section].header);
    // Vertical headers return an empty string, so rows show no numbers.
    if (orientation == Qt::Vertical)
        return QString();
    return QVariant();
}

} // namespace korvo::app
