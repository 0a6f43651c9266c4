#pragma once

#include "core/printing/prepareditem.h"
#include "core/printing/reportobject.h"

#include <QGraphicsItem>

namespace korvo::app {

class DesignerScene;

// An object in the designer, drawn as it prints. Selected, it shows handles: eight for
// boxes, one at each end for lines; dragging a handle resizes, dragging the body moves
// (snapped to the grid while the grid is on).
class DesignerObjectItem final : public QGraphicsItem
{
public:
    DesignerObjectItem(DesignerScene &scene, int band, const core::ReportObject &object);

    QString name() const { return m_object.name; }
    int band() const { return m_band; }
    const core::ReportObject &object() const { return m_object; }

    // Where the item stood when a drag began, to tell moved items at the end.
    void markStart() { m_startPos = pos(); }
    QPointF startPos() const { return m_startPos; }
    // The object's x and y in its band for the item's current place in band `band`.
    QPoint objectPosition(double bandTop, double contentLeft) const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QRectF localBounds() const;
    QPointF paintOffset() const;
    QList<QPointF> handles() const;
    int handleAt(const QPointF &pos) const;
    double handleSize() const;

    DesignerScene &m_scene;
    int m_band;
    core::ReportObject m_object;
    core::PreparedItem m_look;
    QPointF m_startPos;
    int m_handle = -1;
    core::ReportObject m_beforeResize;
    QPointF m_pressScene;
};

} // namespace korvo::app
