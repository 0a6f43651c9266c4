/*
 * Serves the rows of a keyed search result as a table model. m_records maps rows to keys and reads
 * a row's record by key when data() asks for it. kColumns ties each column to its record field
 * and, where the caption is fixed, to a translatable header. setResult and reload replace or
 * forget the records inside a model reset and recompute the indicator row from the cursor's
 * current key; currentChanged does the same without a reset and repaints only the old and new
 * indicator cells. columnCount, and with it the header range, switches between the normal and the
 * issue-list width through m_issueList.
 */
#include "app/articles/articlegridmodel.h"

#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/config.h"
#include "core/shell/shellmessages.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// One entry per model column, indexed by the Column enum, so the table's order must follow the
// enum's order.
struct ColumnInfo
{
    const char16_t *field;
    const char *header; // null: the caption comes from the settings
};

// Entry 0 belongs to the indicator, which has no field; the two entries after Barcode serve ALwer
// and Startdatum, which are reached only when the issue list widens columnCount.
const ColumnInfo kColumns[ArticleGridModel::IssueListColumnCount] = {
    {u"", nullptr},
    {u"Artikel", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Artikel")},
    {u"Bestnr", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Bestellnummer")},
    {u"Gruppe", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Gruppe")},
    {u"HFirma", nullptr},
    {u"LFirma", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Lieferant")},
    {u"Bemerkung", nullptr},
    {u"Lagerplatz", nullptr},
    {u"Maschine", nullptr},
    {u"Identnummer", nullptr},
    {u"Preis", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Preis")},
    {u"Bestand", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Bestand")},
    {u"Besteller", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Besteller")},
    {u"Barcode", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Barcode")},
    {u"ALwer", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Ausgegeben an")},
    {u"Startdatum", QT_TRANSLATE_NOOP("korvo::app::ArticleGridModel", "Ausgabe am")},
};

} // namespace

ArticleGridModel::ArticleGridModel(core::Cursor &articles, const core::Config &config,
                                   QObject *parent)
    : QAbstractTableModel(parent)
    , m_articles(articles)
    , m_config(config)
    , m_records(articles)
{ }

QString ArticleGridModel::fieldName(int column)
{
    // For example, column 3 gives "Gruppe", while column 0 or 16 gives an empty name; the bound is
    // the issue-list width whatever mode the model is in.
    if (column <= Indicator || column >= IssueListColumnCount)
        return QString();
    return QString::fromUtf16(kColumns[column].field);
}

void ArticleGridModel::setResult(core::KeyedResult result, bool issueList)
{
    // The new result and the indicator row change inside one reset, so a view never pairs one
    // result's rows with another's indicator.
    beginResetModel();
    m_issueList = issueList;
    m_records.setResult(std::move(result));
    // rowOf yields -1 when the current key is not listed, and then no row shows the indicator.
    m_indicatorRow = m_records.rowOf(m_articles.currentKey());
    endResetModel();
}

void ArticleGridModel::reload()
{
    beginResetModel();
    // The records are read again on demand after this; the keys and their order stay, so row
    // numbers keep their meaning.
    m_records.forgetRecords();
    m_indicatorRow = m_records.rowOf(m_articles.currentKey());
    endResetModel();
}

QString ArticleGridModel::emptyText() const
{
    // A failed result's error wins over the "nothing found" text; a non-empty return is what makes
    // the page show its empty label.
    if (const std::optional<QString> &error = m_records.result().error)
        return *error;
    return m_records.count() == 0 ? tr("Keine Artikel gefunden") : QString();
}

void ArticleGridModel::refreshHeaders()
{
    // The range follows columnCount, so the issue list's two extra headers are refreshed too.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void ArticleGridModel::currentChanged()
{
    const int old = m_indicatorRow;
    m_indicatorRow = m_records.rowOf(m_articles.currentKey());
    // An unchanged indicator row sends no signal.
    if (old == m_indicatorRow)
        return;
    // The bounds check skips -1 and any row that no longer exists after the list changed.
    if (old >= 0 && old < m_records.count())
        emit dataChanged(index(old, Indicator), index(old, Indicator));
    if (m_indicatorRow >= 0 && m_indicatorRow < m_records.count())
        emit dataChanged(index(m_indicatorRow, Indicator), index(m_indicatorRow, Indicator));
}

int ArticleGridModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invalid root index has rows.
    return parent.isValid() ? 0 : m_records.count();
}

int ArticleGridModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_issueList ? IssueListColumnCount : ColumnCount;
}

QVariant ArticleGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.count())
        return QVariant();
    const int column = index.column();
    // The alignment is answered before the display text. Price and stock are right-aligned so that
    // their digits line up, and the indicator is centred.
    if (role == Qt::TextAlignmentRole) {
        if (column == Preis || column == Bestand)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (column == Indicator)
            return QVariant(Qt::AlignCenter);
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // The indicator cell is answered without reading a record.
    if (column == Indicator)
        return index.row() == m_indicatorRow ? u"\u25B6"_s : QString();

    // m_records is mutable because reading a record here may fill it in, inside this const method.
    const core::Record r = m_records.at(index.row());
    const QString field = fieldName(column);
    // A null field shows as an empty cell, not as zero or a default date.
    if (r.isNull(field))
        return QString();
    // Two decimals with the locale's decimal separator; under a German locale 12.5 shows as
    // "12,50".
    if (column == Preis)
        return r.money(field).toString(2, QLocale().decimalPoint().at(0));
    if (column == Bestand)
        return QString::number(r.integer(field));
    // The date pattern is fixed (day, month, year with dots) and does not follow the locale.
    if (column == Startdatum)
        return r.date(field).toString(u"dd.MM.yyyy"_s);
    return r.text(field);
}

QVariant ArticleGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only display text is customised; every other role gets the base class answer.
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return QString();
    switch (section) {
    case Indicator:
        return QString();
    // These five captions are looked up in the settings on each call, so refreshHeaders picks up
    // changed captions.
    case HFirma:
        return core::messages::fieldCaption(m_config.Feld9);
    case Bemerkung:
        return core::messages::fieldCaption(m_config.Feld6);
    case Lagerplatz:
        return core::messages::fieldCaption(m_config.Feld7);
    case Maschine:
        return core::messages::fieldCaption(m_config.Feld8);
    case Identnummer:
        return core::messages::fieldCaption(m_config.Feld10);
    default:
        // Bounded by columnCount, so the ALwer and Startdatum headers are answered only while the
        // issue list is shown.
        if (section > Indicator && section < columnCount())
            return tr(kColumns[section].header);
        return QVariant();
    }
}

} // namespace korvo::app
