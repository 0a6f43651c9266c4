/*
 * Lays out a report template over its data sets into prepared pages of positioned bands and items.
 * compile turns bands and objects into parsed expressions, fonts and data sections. run then lays
 * them out, puts every data set back on its row after each pass, and handles the page count in one
 * of two ways: it replaces a placeholder character once the count is known, or it runs a second
 * pass that knows the count. Bands are placed top-down through placeBand, which starts pages
 * through newPage and finishPage as room runs out, while m_scope names the rows that sums read.
 * The layouter also answers field, variable and aggregate lookups for the expressions it
 * evaluates, passing itself to evaluate.
 */
#include "core/printing/reportlayouter.h"

#include "core/printing/report.h"
#include "core/printing/reportdataset.h"
#include "core/printing/reportlog.h"
#include "core/printing/valueformatter.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

using Type = ReportBand::Type;

// Stands for the page count until the layout knows it (a character of the private use area).
const QString kTotalPagesMark = QString(QChar(0xE000));

// A group or band condition may be written with or without the brackets of a text.
QString stripBrackets(const QString &text)
{
    // "[x > 0]" becomes "x > 0"; text without both brackets is only trimmed.
    const QString t = text.trimmed();
    if (t.startsWith(u'[') && t.endsWith(u']'))
        return t.mid(1, t.size() - 2);
    return t;
}

bool truthy(const QVariant &v)
{
    // Null is false and numbers are true when not zero. Anything else goes by its text, where
    // blank, "0" and "false" in any case are false, so " 0 " is false and "no" is true.
    if (v.isNull())
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toDouble() != 0;
    default:
        break;
    }
    const QString s = v.toString().trimmed();
    return !s.isEmpty() && s != u"0"_s && s.compare(u"false"_s, Qt::CaseInsensitive) != 0;
}

double number(const QVariant &v, bool *ok)
{
    *ok = false;
    if (v.isNull())
        return 0;
    double d = v.toDouble(ok);
    // A string that fails as it stands gets a second try with a decimal comma, so "3,5" reads as
    // 3.5; anything still unreadable yields 0 with *ok false.
    if (!*ok && v.typeId() == QMetaType::QString)
        d = v.toString().trimmed().replace(u',', u'.').toDouble(ok);
    return *ok ? d : 0;
}

} // namespace

ReportLayouter::ReportLayouter(const Report &report)
    : m_report(report)
    , m_template(report.reportTemplate())
    , m_page(report.reportTemplate().page)
{
    if (report.orientationSwapped())
        m_page.landscape = !m_page.landscape;
}

ReportLayouter::~ReportLayouter()
{
    // Dropped in the middle of a stepwise layout: the data sets stand where they stood.
    if (m_stepping)
        restorePositions();
}

ReportDataSet *ReportLayouter::findDataSet(const QString &name) const
{
    // Lookups are cached by the name as written, misses included, so an unknown name scans the
    // list once; the first data set matching without case wins.
    const auto known = m_dataSetByName.constFind(name);
    if (known != m_dataSetByName.cend())
        return *known;
    ReportDataSet *found = nullptr;
    for (const auto &ds : m_report.dataSets()) {
        if (ds->name().compare(name, Qt::CaseInsensitive) == 0) {
            found = ds.get();
            break;
        }
    }
    m_dataSetByName.insert(name, found);
    return found;
}

QList<int> ReportLayouter::bandsOfType(Type type) const
{
    QList<int> out;
    for (int i = 0; i < m_bands.size(); ++i) {
        if (m_bands.at(i).band->type == type)
            out << i;
    }
    return out;
}

void ReportLayouter::warnOnce(const QString &message)
{
    // The pass that prints meets the same problems.
    if (m_counting || m_reported.contains(message))
        return;
    // Each distinct message is kept and logged once; the counting pass reports nothing.
    m_reported.insert(message);
    m_warnings << message;
    qCWarning(lcReport).noquote() << m_report.templateName() << ":" << message;
}

void ReportLayouter::compile()
{
    // Every table built from the template is cleared first, so each run compiles afresh.
    m_dataSetByName.clear();
    m_fieldSources.clear();
    m_bands.clear();
    m_sections.clear();
    bool laterPossible = true;
    for (const ReportBand &band : m_template.bands) {
        CompiledBand cb;
        cb.band = &band;
        if (!band.condition.trimmed().isEmpty()) {
            QString error;
            cb.condition = Expression::parse(stripBrackets(band.condition), &error);
            if (!cb.condition.isValid())
                warnOnce(u"band %1: condition \"%2\" cannot be read (%3)"_s.arg(
                    band.name, band.condition, error));
            // A condition that uses the page count can change which bands print, so the count
            // cannot be filled in afterwards and a second pass is needed.
            if (cb.condition.usesTotalPages()) {
                m_usesTotalPages = true;
                laterPossible = false;
            }
        }
        for (const ReportObject &object : band.objects) {
            CompiledObject co;
            co.object = &object;
            co.text = ExpressionText(object.text);
            co.file = ExpressionText(object.file);
            for (const QString &e : co.text.errors() + co.file.errors())
                warnOnce(u"object %1: %2"_s.arg(object.name, e));
            if (co.text.usesTotalPages()) {
                m_usesTotalPages = true;
                // Only a text object that names the page count purely as a variable can take the
                // placeholder and have it replaced later; any other use forces the second pass.
                if (object.kind != ReportObject::Kind::Text || !co.text.totalPagesOnlyAsVariable())
                    laterPossible = false;
            }
            // Object font and size fall back to the template's. The stored Measure pointer stays
            // valid because measure keeps every Measure for the run.
            co.font = ReportFonts::font(object.fontFamily.isEmpty() ? m_template.fontFamily
                                                                    : object.fontFamily,
                                        object.fontSize > 0 ? object.fontSize : m_template.fontSize,
                                        object.bold, object.italic, object.underline);
            co.measure = &ReportFonts::measure(co.font);
            cb.objects << co;
        }
        m_bands << cb;
    }
    m_totalPagesLater = m_usesTotalPages && laterPossible;

    // Data sections: the group headers since the previous master band, the master band, and
    // the group footers that follow it.
    QList<int> pendingHeaders;
    Section *last = nullptr;
    for (int i = 0; i < m_bands.size(); ++i) {
        const ReportBand &band = *m_bands.at(i).band;
        // A group header after a master band starts collecting for the next section and detaches
        // the last one, so a footer that comes after it is warned about.
        if (band.type == Type::GroupHeader) {
            pendingHeaders << i;
            last = nullptr;
        } else if (band.type == Type::MasterData) {
            Section s;
            s.master = i;
            s.groupHeaders = pendingHeaders;
            pendingHeaders.clear();
            m_sections << s;
            last = &m_sections.last();
        } else if (band.type == Type::GroupFooter) {
            // A section takes at most as many footers as it has headers; footers pair with headers
            // innermost first, as openGroup and closeGroups read them.
            if (last && last->groupFooters.size() < last->groupHeaders.size())
                last->groupFooters << i;
            else
                warnOnce(u"group footer %1 has no group header"_s.arg(band.name));
        }
    }
    if (!pendingHeaders.isEmpty())
        warnOnce(u"group header without master data band"_s);

    for (Section &s : m_sections) {
        const ReportBand &master = *m_bands.at(s.master).band;
        s.dataSet = findDataSet(master.dataSet);
        if (!s.dataSet) {
            warnOnce(master.dataSet.isEmpty() ? u"master band %1 has no data set"_s.arg(master.name)
                                              : u"unknown data set \"%1\" of band %2"_s.arg(
                                                  master.dataSet, master.name));
            continue;
        }
        // currentRowOnly prints just the row the data set stands on, or nothing when that row is
        // out of range; otherwise every row prints in order.
        if (master.currentRowOnly) {
            const int r = s.dataSet->currentRow();
            if (r >= 0 && r < s.dataSet->rowCount())
                s.rows << r;
        } else {
            for (int r = 0; r < s.dataSet->rowCount(); ++r)
                s.rows << r;
        }
    }
}

PreparedReport ReportLayouter::run()
{
    compile();

    // Where each data set stands now; restored after every pass.
    QList<std::pair<ReportDataSet *, int>> positions;
    // Positions are saved before the first pass. The lambda puts every data set back after each
    // pass, so a second pass and the caller see the rows as they were.
    for (const auto &ds : m_report.dataSets())
        positions.append({ds.get(), ds->currentRow()});
    const auto restore = [&positions] {
        for (const auto &[ds, row] : positions)
            ds->setCurrentRow(row);
    };

    m_totalPages = 0;
    layoutPass();
    restore();
    // With the placeholder, pages are finished in one pass and the count is written into them
    // afterwards. Otherwise any use of the count reruns the layout with the first pass's page
    // count in m_totalPages.
    if (m_totalPagesLater) {
        fillInTotalPages();
    } else if (m_usesTotalPages) {
        m_totalPages = m_result.pageCount();
        layoutPass();
        restore();
    }
    m_result.title = m_template.title;
    m_result.warnings = m_warnings;
    return m_result;
}

void ReportLayouter::fillInTotalPages()
{
    const QString count = QString::number(m_result.pageCount());
    for (PreparedPage &page : m_result.pages)
        fillInTotalPages(page, count);
}

void ReportLayouter::fillInTotalPages(PreparedPage &page, const QString &count)
{
    for (PreparedBand &band : page.bands) {
        for (PreparedItem &item : band.items)
            fillInPageCount(item, count);
    }
}

bool ReportLayouter::holdsPageCountMark(const PreparedItem &item)
{
    return item.kind == PreparedItem::Kind::Text && item.text.contains(kTotalPagesMark);
}

void ReportLayouter::fillInPageCount(PreparedItem &item, const QString &count)
{
    if (!holdsPageCountMark(item))
        return;
    item.text.replace(kTotalPagesMark, count);
    const ReportFonts::Measure &measure = ReportFonts::measure(item.font);
    // The digits replace the placeholder in the text and in each broken line, and only those lines
    // are measured again; the line breaks themselves stay as laid out.
    for (int i = 0; i < item.lines.size(); ++i) {
        if (item.lines[i].contains(kTotalPagesMark)) {
            item.lines[i].replace(kTotalPagesMark, count);
            item.lineWidths[i] = measure.width(item.lines.at(i));
        }
    }
}

QHash<QString, QStringList> ReportLayouter::fieldsInUse(const ReportTemplate &t)
{
    QHash<QString, QStringList> out;
    const auto add = [&out](const QList<std::pair<QString, QString>> &fields) {
        for (const auto &[dataSet, field] : fields) {
            // Keys are upper-case data-set names; a field is listed once, under the spelling first
            // met.
            QStringList &list = out[dataSet.toUpper()];
            if (!list.contains(field, Qt::CaseInsensitive))
                list << field;
        }
    };
    for (const ReportBand &band : t.bands) {
        if (!band.condition.trimmed().isEmpty())
            add(Expression::parse(stripBrackets(band.condition)).fields());
        for (const ReportObject &object : band.objects) {
            add(ExpressionText(object.text).fields());
            add(ExpressionText(object.file).fields());
        }
    }
    return out;
}

// Index (exclusive) of the first row after rowIndex that starts another group at `level`.
int ReportLayouter::groupEnd(const Section &section, int level, int rowIndex)
{
    ReportDataSet *ds = section.dataSet;
    const int saved = ds->currentRow();
    QList<QVariant> values;
    // The conditions of this group and of all outer groups are read on the group's first row, and
    // a later row belongs to the group while all of them stay equal. With values A, A, B from row
    // 0 at level 0, the result is 2.
    for (int g = 0; g <= level; ++g) {
        ds->setCurrentRow(section.rows.at(rowIndex));
        values << m_bands.at(section.groupHeaders.at(g)).condition.evaluate(*this);
    }
    int end = rowIndex + 1;
    for (; end < section.rows.size(); ++end) {
        ds->setCurrentRow(section.rows.at(end));
        bool same = true;
        for (int g = 0; g <= level && same; ++g)
            same = m_bands.at(section.groupHeaders.at(g)).condition.evaluate(*this) == values.at(g);
        if (!same)
            break;
    }
    // The data set is put back where it stood, since the caller is still printing from there.
    ds->setCurrentRow(saved);
    return end;
}

void ReportLayouter::openGroup(Section &section, int level, int rowIndex)
{
    const int header = section.groupHeaders.at(level);
    const CompiledBand &cb = m_bands.at(header);
    // The group's row list starts empty and becomes the scope; setting m_openGroups drops any
    // deeper levels left from before.
    m_groupRows[level].clear();
    m_scope = &m_groupRows[level];
    m_groupValues[level] = cb.condition.evaluate(*this);
    m_openGroups = level + 1;
    // The header sums over the whole group, so its rows are gathered ahead.
    const int end = groupEnd(section, level, rowIndex);
    m_groupAhead[level].clear();
    for (int i = rowIndex; i < end; ++i)
        m_groupAhead[level].append({section.dataSet, section.rows.at(i)});

    // Room needed before the header: the whole group when it is to be kept together and
    // fits on a page; otherwise at least the header with its first row.
    const PreparedBand headerBand = buildBand(header, &m_groupAhead[level]);
    // The master band is built on the current row to estimate the height of the first row.
    const double firstRow = buildBand(section.master, &m_allRows).rect.height();
    double needed = headerBand.rect.height() + firstRow;
    if (cb.band->keepTogether) {
        double total = headerBand.rect.height();
        const int saved = section.dataSet->currentRow();
        for (int i = rowIndex; i < end; ++i) {
            section.dataSet->setCurrentRow(section.rows.at(i));
            total += buildBand(section.master, &m_allRows).rect.height();
        }
        section.dataSet->setCurrentRow(saved);
        // Footers pair with headers innermost first: with two headers, level 0 uses footer 1 and
        // level 1 uses footer 0.
        const int footerIndex = int(section.groupHeaders.size()) - 1 - level;
        if (footerIndex >= 0 && footerIndex < section.groupFooters.size())
            total += m_bands.at(section.groupFooters.at(footerIndex)).band->height;
        const double pageRoom = m_pageBottom - m_columnFooterReserve - m_page.marginTop;
        // The whole group is asked for only when it fills at most 95% of a page's body room; for a
        // larger group, only the header and first row need room.
        if (total <= pageRoom * 0.95)
            needed = total;
    }
    // A page with no body yet takes the header as it is, so a group too tall for any page does not
    // start empty pages.
    if (m_pageHasBody && !fits(needed))
        newPage();
    placeBand(header, &m_groupAhead[level]);
}

void ReportLayouter::closeGroups(Section &section, int downToLevel)
{
    // Closes innermost first, each footer summing over its own group's rows; afterwards
    // m_openGroups stands at downToLevel.
    for (int g = m_openGroups - 1; g >= downToLevel; --g) {
        const int footerIndex = int(section.groupHeaders.size()) - 1 - g;
        if (footerIndex >= 0 && footerIndex < section.groupFooters.size())
            placeBand(section.groupFooters.at(footerIndex), &m_groupRows[g]);
    }
    m_openGroups = downToLevel;
}

bool ReportLayouter::conditionHolds(int band)
{
    const CompiledBand &cb = m_bands.at(band);
    // A group header's condition is its grouping value, not a filter, so the header always prints;
    // an unreadable condition also lets the band print.
    if (cb.band->type == Type::GroupHeader || !cb.condition.isValid())
        return true;
    return truthy(cb.condition.evaluate(*this));
}

bool ReportLayouter::fits(double height) const
{
    const double limit = m_pageBottom - (m_inData ? m_columnFooterReserve : 0);
    // Room for column footers is kept free only while data bands print; the 0.01 absorbs rounding
    // in summed heights.
    return m_y + height <= limit + 0.01;
}

void ReportLayouter::placeBand(int band, const RowList *scope, double extraNeeded)
{
    m_scope = scope;
    if (!conditionHolds(band))
        return;
    const ReportBand &rb = *m_bands.at(band).band;
    const bool pageBand = rb.type == Type::PageHeader || rb.type == Type::PageFooter;
    // A band asking for a new page gets one only when this page already holds body bands, so no
    // empty page is left behind.
    if (!pageBand && rb.startNewPage && m_pageHasBody)
        newPage();
    PreparedBand built = buildBand(band, scope);
    if (!pageBand && m_pageHasBody && !fits(built.rect.height() + extraNeeded)) {
        newPage();
        // newPage places page and column headers, which change m_scope, so the scope is set again
        // before the rebuild.
        m_scope = scope;
        built = buildBand(band, scope); // page numbers and page sums changed
    }
    emitBand(std::move(built));
    // Page bands and column headers do not count as body, so a page holding only them still takes
    // the next band without breaking.
    if (!pageBand && rb.type != Type::ColumnHeader)
        m_pageHasBody = true;
}

void ReportLayouter::emitBand(PreparedBand band)
{
    // Bands are built at the origin. Emitting shifts the band and each item's rect and line by the
    // left margin and the current y, then moves y down by the band's height.
    const QPointF offset(m_page.marginLeft, m_y);
    band.rect.translate(offset);
    for (PreparedItem &item : band.items) {
        item.rect.translate(offset);
        item.line.translate(offset);
    }
    m_y += band.rect.height();
    m_current.bands << std::move(band);
}

void ReportLayouter::newPage()
{
    if (m_hasPage)
        finishPage();
    m_current = PreparedPage();
    m_current.width = m_page.pageWidth();
    m_current.height = m_page.pageHeight();
    m_hasPage = true;
    m_pageHasBody = false;
    m_columnFootersDone = false;
    ++m_pageNumber;
    m_pageRows.clear();
    m_y = m_page.marginTop;

    // Page footers that print on this page are summed, and their height is kept free at the bottom
    // so body bands stop above them; on the first page only those marked printOnFirstPage count.
    double footer = 0;
    for (int b : bandsOfType(Type::PageFooter)) {
        if (m_pageNumber > 1 || m_bands.at(b).band->printOnFirstPage)
            footer += m_bands.at(b).band->height;
    }
    m_footerHeight = footer;
    m_pageBottom = m_page.pageHeight() - m_page.marginBottom - footer;

    for (int b : bandsOfType(Type::PageHeader)) {
        if (m_pageNumber > 1 || m_bands.at(b).band->printOnFirstPage)
            placeBand(b, &m_pageRows);
    }
    // Inside data, column headers repeat. Open group headers marked reprintOnNewPage are emitted
    // directly over their gathered rows, bypassing their condition and the room check.
    if (m_inData) {
        for (int b : bandsOfType(Type::ColumnHeader))
            placeBand(b, &m_pageRows);
        if (m_section) {
            for (int g = 0; g < m_openGroups; ++g) {
                const int header = m_section->groupHeaders.at(g);
                if (m_bands.at(header).band->reprintOnNewPage) {
                    m_scope = &m_groupAhead[g];
                    emitBand(buildBand(header, &m_groupAhead[g]));
                }
            }
        }
    }
}

void ReportLayouter::printColumnFooters()
{
    if (m_columnFootersDone)
        return;
    m_columnFootersDone = true;
    const bool inData = m_inData;
    for (int b : bandsOfType(Type::ColumnFooter)) {
        m_scope = &m_pageRows;
        if (!conditionHolds(b))
            continue;
        // The room was kept free while the rows were placed.
        emitBand(buildBand(b, &m_pageRows));
    }
    // m_inData is put back as it was before the footers were built.
    m_inData = inData;
}

void ReportLayouter::finishPage()
{
    if (m_inData)
        printColumnFooters();
    // Page footers go at the fixed place newPage reserved, whatever room the body left.
    m_y = m_page.pageHeight() - m_page.marginBottom - m_footerHeight;
    for (int b : bandsOfType(Type::PageFooter)) {
        if (m_pageNumber > 1 || m_bands.at(b).band->printOnFirstPage) {
            m_scope = &m_pageRows;
            if (conditionHolds(b))
                emitBand(buildBand(b, &m_pageRows));
        }
    }
    // The counting pass drops the page. Otherwise a sink gets each page as it is finished, with
    // the page count written in when an earlier pass knows it; without a sink, pages collect in
    // m_result.
    if (m_counting) {
        // only the page number counts
    } else if (m_sink) {
        if (m_totalPagesLater && m_totalPages > 0)
            fillInTotalPages(m_current, QString::number(m_totalPages));
        m_sink(std::move(m_current));
    } else {
        m_result.pages << std::move(m_current);
    }
    m_current = PreparedPage();
    m_hasPage = false;
}

QVariant ReportLayouter::fieldValue(const QString &dataSet, const QString &field)
{
    // Every row reads the same fields: the data set and the field's index are found once.
    const auto known = m_fieldSources.constFind(&field);
    // The cache is keyed by the address of the field string inside the compiled expression. Name
    // and data set are compared as well, since the address alone could later belong to another
    // string.
    if (known != m_fieldSources.cend() && known->field == field && known->dataSet == dataSet)
        return known->source->currentValue(known->index);
    // Fields of the user data set are the report's variables, not columns.
    if (!m_report.userDataSetName().isEmpty()
        && dataSet.compare(m_report.userDataSetName(), Qt::CaseInsensitive) == 0)
        return variableValue(field);
    ReportDataSet *ds = findDataSet(dataSet);
    if (!ds) {
        warnOnce(u"unknown data set \"%1\""_s.arg(dataSet));
        return {};
    }
    const int index = ds->fieldIndex(field);
    if (index < 0) {
        warnOnce(u"unknown field \"%1\" in data set \"%2\""_s.arg(field, dataSet));
        return {};
    }
    // Only successful lookups are cached; a failing one is looked up again on every row, with its
    // warning given once.
    m_fieldSources.insert(&field, {dataSet, field, ds, index});
    return ds->currentValue(index);
}

QVariant ReportLayouter::variableValue(const QString &name)
{
    // Compared in place: a variable such as Line# is read for every row.
    const auto is = [&name](QLatin1StringView variable) {
        return name.compare(variable, Qt::CaseInsensitive) == 0;
    };
    // Names compare without case and may omit the '#', so "page" and "Page#" both give the page
    // number.
    if (is("PAGE#"_L1) || is("PAGE"_L1))
        return m_pageNumber;
    if (is("TOTALPAGES#"_L1) || is("TOTALPAGES"_L1)) {
        if (m_totalPagesLater)
            return kTotalPagesMark;
        // Without the placeholder, the second pass gets the count from the first pass, and the
        // first pass gets the current page number.
        return m_totalPages > 0 ? m_totalPages : m_pageNumber;
    }
    if (is("LINE#"_L1) || is("LINE"_L1))
        return m_line;
    if (is("DATE"_L1))
        return QDate::currentDate();
    if (is("TIME"_L1))
        return QTime::currentTime();
    if (is("NOW"_L1))
        return QDateTime::currentDateTime();
    bool known = false;
    // Any other name goes to the report's variables; an unknown one is warned about, and its value
    // is returned as the report gives it.
    const QVariant value = m_report.variable(name, &known);
    if (!known)
        warnOnce(u"unknown variable \"%1\""_s.arg(name));
    return value;
}

QString ReportLayouter::unitName(int be)
{
    const QStringList names = m_report.unitNames();
    // be is 1-based, so 1 gives the first name; zero, a negative number or one past the list gives
    // an empty string.
    return be >= 1 && be <= names.size() ? names.at(be - 1) : QString();
}

QVariant ReportLayouter::aggregateValue(Expression::Aggregate kind, const Expression &argument)
{
    // The scope's rows are copied, and each data set's position is saved once, because evaluating
    // the argument moves the data sets row by row.
    const RowList rows = m_scope ? *m_scope : RowList();
    QList<std::pair<ReportDataSet *, int>> saved;
    for (const RowRef &r : rows) {
        if (std::none_of(saved.cbegin(), saved.cend(),
                         [&r](const auto &s) { return s.first == r.dataSet; }))
            saved.append({r.dataSet, r.dataSet->currentRow()});
    }

    double sum = 0;
    qint64 count = 0;
    QVariant best;
    double bestNumber = 0;
    for (const RowRef &r : rows) {
        r.dataSet->setCurrentRow(r.row);
        // Without an argument every row counts, so Count without one counts rows.
        if (!argument.isValid()) {
            ++count;
            continue;
        }
        const QVariant v = argument.evaluate(*this);
        // Null values are skipped and do not count; a non-numeric value counts and adds 0 to the
        // sum.
        if (v.isNull())
            continue;
        ++count;
        bool ok = false;
        const double d = number(v, &ok);
        sum += d;
        if (kind == Expression::Aggregate::Min || kind == Expression::Aggregate::Max) {
            // Min and Max compare as numbers when the value reads as one and as text otherwise; a
            // numeric best is kept as a double.
            const bool better = !best.isValid()
                || (ok ? (kind == Expression::Aggregate::Min ? d < bestNumber : d > bestNumber)
                       : (kind == Expression::Aggregate::Min ? v.toString() < best.toString()
                                                             : v.toString() > best.toString()));
            if (better) {
                best = ok ? QVariant(d) : v;
                bestNumber = d;
            }
        }
    }
    for (const auto &[ds, row] : saved)
        ds->setCurrentRow(row);

    switch (kind) {
    case Expression::Aggregate::Sum:
        return sum;
    case Expression::Aggregate::Count:
        return count;
    case Expression::Aggregate::Avg:
        // Avg over no counted rows is null, while Sum over none is 0.
        return count ? QVariant(sum / count) : QVariant();
    case Expression::Aggregate::Min:
    case Expression::Aggregate::Max:
        return best;
    }
    return {};
}

} // namespace korvo::core
