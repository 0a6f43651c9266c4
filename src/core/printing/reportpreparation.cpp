/*
 * Lays out a report through a ReportLayouter and appends each finished page to a shared
 * PreparedReport, which a preview can read while layout goes on. Items that print the page count
 * show "…" at first and are remembered with a copy of their laid-out form; once the layouter's
 * last step succeeds, each is restored from that copy and filled with the real count.
 */
#include "core/printing/reportpreparation.h"

#include "core/printing/report.h"
#include "core/printing/reportlayouter.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace korvo::core {

ReportPreparation::ReportPreparation(Report &report)
    : m_prepared(std::make_shared<PreparedReport>())
{
    report.refreshDataSets(&m_problems);
    m_prepared->title = report.reportTemplate().title;
    m_layouter = std::make_unique<ReportLayouter>(report);
    m_layouter->start(
        [this](PreparedPage &&page) {
            // The index this page will have once it is appended at the end of the callback.
            const int p = int(m_prepared->pages.size());
            for (int b = 0; b < page.bands.size(); ++b) {
                for (int i = 0; i < page.bands.at(b).items.size(); ++i) {
                    PreparedItem &item = page.bands[b].items[i];
                    if (!ReportLayouter::holdsPageCountMark(item))
                        continue;
                    // The item is copied before the placeholder is filled in, so the mark is still
                    // there for the final count.
                    m_pageCountSpots.append({p, b, i, item});
                    ReportLayouter::fillInPageCount(item, u"…"_s);
                }
            }
            m_prepared->pages << std::move(page);
        },
        ReportLayouter::PageCount::Later);
}

ReportPreparation::~ReportPreparation() = default;

bool ReportPreparation::advance(int rows)
{
    if (m_finished)
        return true;
    if (!m_layouter->step(rows))
        return false;
    m_prepared->warnings = m_problems + m_layouter->result().warnings;
    const QString count = QString::number(m_prepared->pageCount());
    for (PageCountSpot &spot : m_pageCountSpots) {
        PreparedItem &item = m_prepared->pages[spot.page].bands[spot.band].items[spot.item];
        item = std::move(spot.laidOut);
        ReportLayouter::fillInPageCount(item, count);
    }
    m_pageCountSpots.clear();
    m_finished = true;
    m_layouter.reset();
    return true;
}

void ReportPreparation::finish()
{
    advance(std::numeric_limits<int>::max());
}

} // namespace korvo::core
