#include "core/printing/reportpreparation.h"

#include "core/printing/report.h"
#include "core/printing/reportlayouter.h"

#include <limits>

namespace korvo::core {

ReportPreparation::ReportPreparation(Report &report)
    : m_prepared(std::make_shared<PreparedReport>())
{
    report.refreshDataSets(&m_problems);
    m_prepared->title = report.reportTemplate().title;
    m_layouter = std::make_unique<ReportLayouter>(report);
    m_layouter->start([pages = m_prepared.get()](PreparedPage &&page) {
        pages->pages << std::move(page);
    });
}

ReportPreparation::~ReportPreparation() = default;

bool ReportPreparation::advance(int rows)
{
    if (m_finished)
        return true;
    if (!m_layouter->step(rows))
        return false;
    m_prepared->warnings = m_problems + m_layouter->result().warnings;
    m_finished = true;
    m_layouter.reset();
    return true;
}

void ReportPreparation::finish()
{
    advance(std::numeric_limits<int>::max());
}

} // namespace korvo::core
