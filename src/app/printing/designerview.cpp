/*
 * Converts the scene's tenth-of-a-millimetre units into screen pixels at the chosen zoom. Ctrl +
 * wheel changes the zoom, and each key press goes to the scene before the view. The first time it
 * is shown, the view scrolls to the page's top left.
 */
#include "app/printing/designerview.h"

#include "app/printing/designerscene.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace korvo::app {

DesignerView::DesignerView(DesignerScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_scene(scene)
{
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                   | QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
    setAcceptDrops(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setFocusPolicy(Qt::StrongFocus);
    setZoom(1.0);
}

void DesignerView::setZoom(double zoom)
{
    m_zoom = qBound(0.2, zoom, 6.0);
    // An inch is 254 scene units, so at zoom 1.0 and 96 dpi one unit is 96/254 ≈ 0.378 pixels and
    // the page appears at its real size.
    const double scale = m_zoom * logicalDpiX() / 254.0;
    setTransform(QTransform::fromScale(scale, scale));
    emit zoomChanged(m_zoom);
}

void DesignerView::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // One wheel notch (120) multiplies the zoom by 1.15; two notches back (−240) give 1.15^−2
        // ≈ 0.756. setZoom then clamps the result to 0.2..6.0.
        setZoom(m_zoom * std::pow(1.15, event->angleDelta().y() / 120.0));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void DesignerView::keyPressEvent(QKeyEvent *event)
{
    // The scene gets every key first, and only keys it does not handle reach the view's own
    // scrolling.
    if (m_scene->handleKey(event)) {
        event->accept();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void DesignerView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    // A page taller than the view opens at its top left, where the report begins.
    if (!m_shown) {
        m_shown = true;
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

} // namespace korvo::app
