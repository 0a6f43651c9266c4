#pragma once

#include "core/printing/preparedreport.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>

#include <memory>

namespace korvo::app {

// The pages of a prepared report one below the other, at a zoom where 1.0 is the real
// size on the screen. Pages are painted when they come into view and kept until the zoom
// changes.
class PreviewPageView final : public QAbstractScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PreviewPageView)

public:
    explicit PreviewPageView(QWidget *parent = nullptr);

    void setReport(std::shared_ptr<const core::PreparedReport> report);
    std::shared_ptr<const core::PreparedReport> report() const { return m_report; }
    // The report got more pages (it is still being laid out).
    void pagesAdded();
    // Its layout is complete: the pages shown so far got their page count.
    void pagesCompleted();

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomToWidth();
    void zoomToPage();

    // The page whose area covers the middle of the view; 0-based.
    int currentPage() const;
    void showPage(int page);

    // Marks a found text and scrolls it into view; an invalid hit clears the mark.
    void setHighlight(const core::PreparedReport::Hit &hit);

signals:
    void currentPageChanged(int page);
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double pixelsPerUnit() const;
    QRect pageRect(int page) const; // in content coordinates
    QImage pageImage(int page);
    void relayout();
    void emitCurrentPage();

    std::shared_ptr<const core::PreparedReport> m_report;
    double m_zoom = 1.0;
    QList<int> m_pageTops;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    QHash<int, QImage> m_cache;
    core::PreparedReport::Hit m_highlight;
    int m_lastPage = -1;
};

} // namespace korvo::app
