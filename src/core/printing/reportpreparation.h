#pragma once

#include "core/printing/preparedreport.h"

#include <QStringList>

#include <memory>

namespace korvo::core {

class Report;
class ReportLayouter;

// A report laid out a slice at a time, so that a preview shows the first pages while the
// rest is still being laid out. The pages grow in prepared(); the report's template and data
// sets must stay as they are until it is finished (or dropped).
class ReportPreparation final
{
public:
    // Reads the data sets the template uses. A page count printed on its own shows as "…"
    // until the layout is complete; one that decides anything else is counted here first,
    // by a pass that only measures the bands.
    explicit ReportPreparation(Report &report);
    ~ReportPreparation();
    ReportPreparation(const ReportPreparation &) = delete;
    ReportPreparation &operator=(const ReportPreparation &) = delete;

    // The pages laid out so far; the title from the start, the warnings once finished.
    std::shared_ptr<const PreparedReport> prepared() const { return m_prepared; }
    // Lays out about `rows` more master rows; true when the report is complete.
    bool advance(int rows);
    void finish();
    bool isFinished() const { return m_finished; }

private:
    // A text that prints the page count, as laid out (with the mark where the count goes).
    struct PageCountSpot
    {
        int page = 0;
        int band = 0;
        int item = 0;
        PreparedItem laidOut;
    };
    QList<PageCountSpot> m_pageCountSpots;
    std::unique_ptr<ReportLayouter> m_layouter;
    std::shared_ptr<PreparedReport> m_prepared;
    QStringList m_problems;
    bool m_finished = false;
};

} // namespace korvo::core
