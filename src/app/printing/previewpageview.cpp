/*
 * Shows every page of a prepared report in one scrolling column and paints each page into an image
 * only when it is visible. relayout computes page tops and content size from the zoom, pageRect
 * places a page in content coordinates from them, and paintEvent draws the pages that meet the
 * scrolled viewport through the image cache. A new report, a new zoom or a completed layout
 * empties the cache and runs relayout again, and the current page is sent through
 * currentPageChanged only when it differs from the last value sent.
 */
#include "app/printing/previewpageview.h"

#include "core/printing/reportrenderer.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace korvo::app {

namespace {
// Pixels between pages and around the column; they do not scale with the zoom.
constexpr int kGap = 16;
// setZoom clamps every zoom to this range, 10 % to 800 %.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;
} // namespace

PreviewPageView::PreviewPageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PreviewPageView::setReport(std::shared_ptr<const core::PreparedReport> report)
{
    m_report = std::move(report);
    m_cache.clear();
    m_highlight = {};
    // Reset to -1 so that the following emitCurrentPage always signals, even if the new report
    // shows the same page number.
    m_lastPage = -1;
    relayout();
    viewport()->update();
    emitCurrentPage();
}

void PreviewPageView::pagesAdded()
{
    relayout();
    viewport()->update();
}

void PreviewPageView::pagesCompleted()
{
    // The cache is emptied before relayout, so pages painted while the layout was still running
    // are painted again from their final state.
    m_cache.clear();
    pagesAdded();
}

double PreviewPageView::pixelsPerUnit() const
{
    // Report units are tenths of a millimetre, 254 to the inch: at 96 dpi and zoom 1.0 a page 2100
    // units wide is 2100 × 96 / 254 ≈ 794 pixels.
    return m_zoom * logicalDpiX() / 254.0;
}

void PreviewPageView::setZoom(double zoom)
{
    zoom = qBound(kMinZoom, zoom, kMaxZoom);
    // A clamped value equal to the current zoom, such as zooming in further past 8.0, skips the
    // relayout, the repaint and the signal.
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    // The current page is taken before the layout changes, so the view returns to it at the new
    // scale.
    const int page = currentPage();
    m_zoom = zoom;
    m_cache.clear();
    relayout();
    showPage(page);
    viewport()->update();
    emit zoomChanged(m_zoom);
}

void PreviewPageView::zoomToWidth()
{
    if (!m_report || m_report->pages.isEmpty())
        return;
    int widest = 0;
    for (const core::PreparedPage &p : m_report->pages)
        widest = qMax(widest, p.width);
    const double available = viewport()->width() - 2 * kGap;
    // The zoom at which the widest page fills the viewport less one gap on each side: an 800-pixel
    // viewport and a 2100-unit page at 96 dpi give 768 / 794 ≈ 0.97.
    setZoom(available / (widest * logicalDpiX() / 254.0));
}

void PreviewPageView::zoomToPage()
{
    if (!m_report || m_report->pages.isEmpty())
        return;
    // qMax keeps the index valid if currentPage returns -1.
    const core::PreparedPage &p = m_report->pages.at(qMax(0, currentPage()));
    const double ppuAtOne = logicalDpiX() / 254.0;
    const double byWidth = (viewport()->width() - 2 * kGap) / (p.width * ppuAtOne);
    const double byHeight = (viewport()->height() - 2 * kGap) / (p.height * ppuAtOne);
    // The smaller of the two ratios makes the whole page fit in both directions.
    setZoom(qMin(byWidth, byHeight));
}

void PreviewPageView::relayout()
{
    m_pageTops.clear();
    m_contentWidth = 0;
    int y = kGap;
    if (m_report) {
        const double ppu = pixelsPerUnit();
        for (const core::PreparedPage &p : m_report->pages) {
            m_pageTops << y;
            // Each page's height is rounded up to whole pixels and followed by one gap, so tops
            // add up: two pages 300 pixels high get tops 16 and 332, and the content is 648 high.
            y += int(std::ceil(p.height * ppu)) + kGap;
            m_contentWidth = qMax(m_contentWidth, int(std::ceil(p.width * ppu)) + 2 * kGap);
        }
    }
    m_contentHeight = y;
    // Each scroll range is the part of the content that overhangs the viewport, and it is zero
    // when everything fits.
    horizontalScrollBar()->setRange(0, qMax(0, m_contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, qMax(0, m_contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

QRect PreviewPageView::pageRect(int page) const
{
    const core::PreparedPage &p = m_report->pages.at(page);
    const double ppu = pixelsPerUnit();
    const int w = int(std::ceil(p.width * ppu));
    const int h = int(std::ceil(p.height * ppu));
    // A page is centred in the wider of content and viewport, but never closer than one gap to the
    // left edge.
    const int x = qMax(kGap, (qMax(m_contentWidth, viewport()->width()) - w) / 2);
    return QRect(x, m_pageTops.at(page), w, h);
}

QImage PreviewPageView::pageImage(int page)
{
    auto it = m_cache.constFind(page);
    if (it != m_cache.constEnd())
        return it.value();
    const QRect rect = pageRect(page);
    const qreal dpr = devicePixelRatioF();
    // The image is sized in device pixels and tagged with the ratio, so it stays sharp on
    // high-density screens while being drawn at its logical size.
    QImage image(rect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The painter is scaled so that the renderer draws in report units.
        painter.scale(pixelsPerUnit(), pixelsPerUnit());
        core::ReportRenderer::paintPage(painter, m_report->pages.at(page));
    }
    // Keep only the pages near the view, so long reports do not fill the memory.
    if (m_cache.size() > 12)
        m_cache.clear();
    m_cache.insert(page, image);
    return image;
}

void PreviewPageView::paintEvent(QPaintEvent *)
{
    if (!m_report)
        return;
    QPainter painter(viewport());
    const QPoint offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The viewport in content coordinates; pages outside it are neither painted nor rendered into
    // the cache.
    const QRect visible = viewport()->rect().translated(-offset);
    for (int i = 0; i < m_pageTops.size(); ++i) {
        const QRect r = pageRect(i);
        if (!r.intersects(visible))
            continue;
        const QRect target = r.translated(offset);
        // A translucent shadow 3 pixels down and to the right, showing only where the page image
        // does not cover it.
        painter.fillRect(target.translated(3, 3), QColor(0, 0, 0, 60));
        painter.drawImage(target.topLeft(), pageImage(i));
        // A band below 0 means no hit. The item's rectangle is in report units from its page's
        // corner; it is scaled onto the target and widened by 2 pixels on each side.
        if (m_highlight.page == i && m_highlight.band >= 0) {
            const core::PreparedItem &item =
                m_report->pages.at(i).bands.at(m_highlight.band).items.at(m_highlight.item);
            const double ppu = pixelsPerUnit();
            const QRectF mark(target.left() + item.rect.left() * ppu,
                              target.top() + item.rect.top() * ppu, item.rect.width() * ppu,
                              item.rect.height() * ppu);
            painter.setPen(QPen(QColor(255, 140, 0), 2));
            painter.setBrush(QColor(255, 200, 0, 70));
            painter.drawRect(mark.adjusted(-2, -2, 2, 2));
        }
    }
}

void PreviewPageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The scroll ranges and the centring depend on the viewport size.
    relayout();
}

void PreviewPageView::scrollContentsBy(int dx, int dy)
{
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    // paintEvent reads the scroll bar values itself, so the whole viewport is repainted; scrolling
    // can also change the current page.
    viewport()->update();
    emitCurrentPage();
}

void PreviewPageView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One wheel notch is 120, and each notch scales by 1.15, so two notches up give zoom ×
        // 1.3225; without Ctrl the wheel scrolls.
        const double steps = event->angleDelta().y() / 120.0;
        setZoom(m_zoom * std::pow(1.15, steps));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void PreviewPageView::keyPressEvent(QKeyEvent *event)
{
    if (!m_report) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_PageDown:
        // The page keys move by whole report pages, clamped to the first and last page, instead of
        // by the viewport height.
        showPage(qMin(currentPage() + 1, m_report->pageCount() - 1));
        break;
    case Qt::Key_PageUp:
        showPage(qMax(currentPage() - 1, 0));
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(m_report->pageCount() - 1);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

int PreviewPageView::currentPage() const
{
    if (!m_report || m_pageTops.isEmpty())
        return -1;
    // The page is found from the viewport's middle line: it is the last page whose top, less half
    // a gap, lies at or above that line.
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    int page = 0;
    for (int i = 0; i < m_pageTops.size(); ++i) {
        if (m_pageTops.at(i) - kGap / 2 <= middle)
            page = i;
    }
    // At the very end the last page counts even when it is short.
    if (verticalScrollBar()->value() >= verticalScrollBar()->maximum()
        && verticalScrollBar()->maximum() > 0)
        page = int(m_pageTops.size()) - 1;
    return page;
}

void PreviewPageView::showPage(int page)
{
    if (!m_report || page < 0 || page >= m_pageTops.size())
        return;
    // Scrolls so that one gap shows above the page; setValue clamps to the scroll range, so the
    // last pages may stop short of the top.
    verticalScrollBar()->setValue(m_pageTops.at(page) - kGap);
    emitCurrentPage();
}

void PreviewPageView::setHighlight(const core::PreparedReport::Hit &hit)
{
    m_highlight = hit;
    if (m_report && hit.page >= 0 && hit.page < m_report->pageCount()) {
        const core::PreparedItem &item =
            m_report->pages.at(hit.page).bands.at(hit.band).items.at(hit.item);
        const QRect page = pageRect(hit.page);
        // The hit is scrolled to a third of the way down only when its top lies above the view or
        // within 40 pixels of its bottom; the horizontal check below works the same way.
        const int y = page.top() + int(item.rect.top() * pixelsPerUnit());
        if (y < verticalScrollBar()->value()
            || y > verticalScrollBar()->value() + viewport()->height() - 40)
            verticalScrollBar()->setValue(y - viewport()->height() / 3);
        const int x = page.left() + int(item.rect.left() * pixelsPerUnit());
        if (x < horizontalScrollBar()->value()
            || x > horizontalScrollBar()->value() + viewport()->width() - 40)
            horizontalScrollBar()->setValue(x - 40);
    }
    viewport()->update();
    emitCurrentPage();
}

void PreviewPageView::emitCurrentPage()
{
    const int page = currentPage();
    // Signals only when the page differs from the last one sent.
    if (page != m_lastPage) {
        m_lastPage = page;
        emit currentPageChanged(page);
    }
}

} // namespace korvo::app
