// The report layouter's passes: the master rows section by section, all at once or in
// steps between a window's events, and the run that hands each page on when it is finished.
#include "core/printing/report.h"
#include "core/printing/reportdataset.h"
#include "core/printing/reportlayouter.h"

#include <limits>

namespace korvo::core {

namespace {

using Type = ReportBand::Type;

} // namespace

// The page count is counted first by default, so a report that prints it gets a measuring pass
// before the one that hands pages on.
PreparedReport ReportLayouter::run(const PageSink &sink)
{
    return run(sink, PageCount::CountedFirst);
}

PreparedReport ReportLayouter::run(const PageSink &sink, PageCount pageCount)
{
    start(sink, pageCount);
    // With the largest row budget the first step lays out the whole rest of the pass; step()
    // returns true once the pass is complete and the title and warnings are in m_result.
    while (!step(std::numeric_limits<int>::max())) { }
    return m_result;
}

void ReportLayouter::start(const PageSink &sink, PageCount pageCount)
{
    compile();
    // Records each data set's current row so restorePositions() can put it back after the counting
    // pass and after the printing pass.
    m_positions.clear();
    for (const auto &ds : m_report.dataSets())
        m_positions.append({ds.get(), ds->currentRow()});

    m_totalPages = 0;
    // The counting pass runs only when the template prints the page count, and is skipped when the
    // count can be filled in afterwards and the caller chose Later; in that case m_totalPages
    // stays 0.
    if (m_usesTotalPages && !(m_totalPagesLater && pageCount == PageCount::Later)) {
        // The same layout as the pass that prints, so the count is the printed one.
        m_counting = true;
        layoutPass();
        // The counting pass moved the data sets' current rows; putting them back makes the
        // printing pass start from the same rows.
        restorePositions();
        m_counting = false;
        // After the counting pass the page number is that of its last page, which is the total to
        // print.
        m_totalPages = m_pageNumber;
    }
    m_sink = sink;
    m_stepping = true;
    beginPass();
}

bool ReportLayouter::step(int rows)
{
    // A call after the pass is complete returns true at once and lays out nothing.
    if (!m_stepping)
        return true; // finished before
    // False means the row budget ran out; the pass keeps its place in members, so the next call
    // continues from there.
    if (!continuePass(rows))
        return false;
    // The data sets get their rows back only once the whole pass is complete, not between steps.
    restorePositions();
    m_stepping = false;
    m_sink = {};
    m_result.title = m_template.title;
    m_result.warnings = m_warnings;
    return true;
}

void ReportLayouter::restorePositions()
{
    for (const auto &[ds, row] : std::as_const(m_positions))
        ds->setCurrentRow(row);
}

void ReportLayouter::layoutPass()
{
    beginPass();
    while (!continuePass(std::numeric_limits<int>::max())) { }
}

void ReportLayouter::beginPass()
{
    // Every member of a pass is reset because the counting pass and the printing pass run on the
    // same object one after the other.
    m_result = PreparedReport();
    m_current = PreparedPage();
    m_hasPage = false;
    m_pageHasBody = false;
    m_inData = false;
    m_section = nullptr;
    m_openGroups = 0;
    m_pageRows.clear();
    m_allRows.clear();
    m_pageNumber = 0;
    m_line = 0;
    m_nextSection = 0;
    m_nextRow = 0;
    m_sectionRunning = false;
    m_columnHeadersPrinted = false;

    // m_allRows holds every row of every section in section order; it is the scope of the report
    // title, the master bands and the summary.
    for (const Section &s : m_sections) {
        for (int r : s.rows)
            m_allRows.append({s.dataSet, r});
    }

    // The heights of all page footers and all column footers are summed once per pass, as the room
    // the page layout keeps for them.
    m_footerHeight = 0;
    for (int b : bandsOfType(Type::PageFooter))
        m_footerHeight += m_bands.at(b).band->height;
    m_columnFooterReserve = 0;
    for (int b : bandsOfType(Type::ColumnFooter))
        m_columnFooterReserve += m_bands.at(b).band->height;

    // The first page is opened before the report title, so the title lands on page 1.
    newPage();
    for (int b : bandsOfType(Type::ReportTitle))
        placeBand(b, &m_allRows);
}

bool ReportLayouter::continuePass(int rows)
{
    // m_nextSection, m_sectionRunning and m_nextRow mark where to resume, so a step can stop in
    // the middle of a section.
    while (m_nextSection < m_sections.size()) {
        Section &section = m_sections[m_nextSection];
        if (!m_sectionRunning) {
            // A section without rows prints nothing, not even column headers or its group bands.
            if (section.rows.isEmpty()) {
                ++m_nextSection;
                continue;
            }
            // Column headers are placed here once per pass, before the first section that has
            // rows.
            if (!m_columnHeadersPrinted) {
                for (int b : bandsOfType(Type::ColumnHeader))
                    placeBand(b, &m_pageRows);
                m_columnHeadersPrinted = true;
            }
            beginSection(section);
            m_sectionRunning = true;
            m_nextRow = 0;
        }
        while (m_nextRow < section.rows.size()) {
            // The budget is checked before each row, so rows = 2 lays out two rows and returns
            // false at the third; closing a section and the summary cost nothing, which is why the
            // count is only about `rows`.
            if (rows-- <= 0)
                return false;
            layoutRow(section, m_nextRow++);
        }
        endSection(section);
        m_sectionRunning = false;
        ++m_nextSection;
    }
    // m_columnHeadersPrinted is true once any section had rows, so column footers follow whenever
    // data was printed.
    if (m_inData || m_columnHeadersPrinted) {
        printColumnFooters();
        m_inData = false;
    }
    for (int b : bandsOfType(Type::ReportSummary))
        placeBand(b, &m_allRows);
    finishPage();
    return true;
}

void ReportLayouter::beginSection(Section &section)
{
    m_section = &section;
    m_inData = true;
    // Each section starts with no open groups and one slot per group level for its value and its
    // rows.
    m_columnFootersDone = false;
    const int levels = int(section.groupHeaders.size());
    m_groupValues = QList<QVariant>(levels);
    m_groupRows = QList<RowList>(levels);
    m_groupAhead = QList<RowList>(levels);
    m_openGroups = 0;
}

void ReportLayouter::layoutRow(Section &section, int i)
{
    ReportDataSet *ds = section.dataSet;
    const int levels = int(section.groupHeaders.size());
    const int row = section.rows.at(i);
    ds->setCurrentRow(row);
    m_line = i + 1;

    // `changed` is the outermost group level whose condition value changed, and `levels` means
    // none did; the first row opens every level.
    int changed = levels;
    if (i == 0) {
        changed = 0;
    } else {
        for (int g = 0; g < levels; ++g) {
            const Expression &cond = m_bands.at(section.groupHeaders.at(g)).condition;
            // The condition is evaluated with the rows of that group printed so far as its scope.
            m_scope = &m_groupRows[g];
            // The first differing level ends the search: with two levels where level 0 is
            // unchanged and level 1 differs, changed = 1, so only level 1 is closed and reopened.
            if (cond.evaluate(*this) != m_groupValues.at(g)) {
                changed = g;
                break;
            }
        }
    }
    if (i > 0 && changed < levels) {
        // Group footers are printed with the previous row current, so their fields show the last
        // row of the group that ends; then the new row is made current again.
        ds->setCurrentRow(section.rows.at(i - 1));
        closeGroups(section, changed);
        ds->setCurrentRow(row);
    }
    for (int g = changed; g < levels; ++g)
        openGroup(section, g, i);

    placeBand(section.master, &m_allRows);
    const RowRef ref{ds, row};
    // The row joins the page and group lists only after its master band is placed, so during that
    // band the lists hold just the rows before it.
    m_pageRows << ref;
    for (int g = 0; g < levels; ++g)
        m_groupRows[g] << ref;
}

void ReportLayouter::endSection(Section &section)
{
    if (!section.rows.isEmpty()) {
        // The last row is made current for the footers, and level 0 closes every group still open.
        section.dataSet->setCurrentRow(section.rows.last());
        closeGroups(section, 0);
    }
    m_section = nullptr;
}

} // namespace korvo::core
