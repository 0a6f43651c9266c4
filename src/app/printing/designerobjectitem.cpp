/*
 * Draws one report object in the designer scene and lets the user resize it by its handles. Plain
 * moves are left to QGraphicsItem's own dragging, snapped through the scene and committed by the
 * scene on release. The item's position is the top-left of DesignItem::bounds for the object,
 * which can differ from the object's x and y. paintOffset() bridges the two for painting, handles
 * and coordinate conversion. During a handle drag, each move recomputes a working copy from the
 * state at the press. Only on release is the result sent to the document through placeObjects().
 */
#include "app/printing/designerobjectitem.h"

#include "app/printing/designerdocument.h"
#include "app/printing/designerscene.h"
#include "app/printing/designitem.h"
#include "core/printing/reportrenderer.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

namespace korvo::app {

namespace {
// Handle size in screen pixels; dividing by the view scale keeps handles the same size on screen
// at any zoom.
constexpr double kHandlePixels = 7;
// Minimum hit thickness in screen pixels for thin objects such as lines.
constexpr double kMinLineHit = 8;
} // namespace

DesignerObjectItem::DesignerObjectItem(DesignerScene &scene, int band,
                                       const core::ReportObject &object)
    : m_scene(scene)
    , m_band(band)
    , m_object(object)
    , m_look(DesignItem::make(object, scene.document().reportTemplate()))
{
    // ItemSendsGeometryChanges is needed for itemChange to receive ItemPositionChange, which
    // drives snapping.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable);
    setAcceptHoverEvents(true);
}

QRectF DesignerObjectItem::localBounds() const
{
    const QRectF b = DesignItem::bounds(m_object);
    // Local bounds start at 0,0 because the item's position already is the bounds' top-left.
    return QRectF(0, 0, b.width(), b.height());
}

QPointF DesignerObjectItem::paintOffset() const
{
    // Example: an object at x 400 whose bounds begin at x 100 gives an offset x of 300. Painting
    // and the start handle then sit 300 right of the item's origin.
    return QPointF(m_object.x, m_object.y) - DesignItem::bounds(m_object).topLeft();
}

double DesignerObjectItem::handleSize() const
{
    // The scale floor of 0.05 keeps handles finite when zoomed far out. Example: at scale 0.5 a
    // handle is 14 scene units, which is 7 pixels on screen.
    return kHandlePixels / qMax(0.05, m_scene.viewScale());
}

QRectF DesignerObjectItem::boundingRect() const
{
    // The margin covers handles that stick out past the bounds and the stroke of the outline, so
    // repaints include them.
    const double margin = handleSize() + qMax(m_object.lineWidth, 1.0);
    return localBounds().adjusted(-margin, -margin, margin, margin);
}

QPainterPath DesignerObjectItem::shape() const
{
    QPainterPath path;
    QRectF r = localBounds();
    // Thin lines get a wider area to hit.
    const double hit = kMinLineHit / qMax(0.05, m_scene.viewScale());
    if (r.width() < hit)
        r.adjust(-(hit - r.width()) / 2, 0, (hit - r.width()) / 2, 0);
    if (r.height() < hit)
        r.adjust(0, -(hit - r.height()) / 2, 0, (hit - r.height()) / 2);
    path.addRect(r);
    // Handle squares join the shape only while the item is selected, so they can be grabbed where
    // they extend past the body.
    if (isSelected()) {
        const double h = handleSize();
        for (const QPointF &p : handles())
            path.addRect(QRectF(p.x() - h / 2, p.y() - h / 2, h, h));
    }
    return path;
}

QList<QPointF> DesignerObjectItem::handles() const
{
    const QRectF r = localBounds();
    // For lines, index 0 is the start and index 1 is the end. mouseMoveEvent depends on this
    // order.
    if (m_object.kind == core::ReportObject::Kind::Line) {
        const QPointF start = paintOffset();
        return {start, start + QPointF(m_object.width, m_object.height)};
    }
    // Box handles run clockwise from the top-left: 0 top-left, 1 top, 2 top-right, 3 right, 4
    // bottom-right, 5 bottom, 6 bottom-left, 7 left. The cursor table and the edge tests in
    // mouseMoveEvent depend on this order.
    return {r.topLeft(),     QPointF(r.center().x(), r.top()),
            r.topRight(),    QPointF(r.right(), r.center().y()),
            r.bottomRight(), QPointF(r.center().x(), r.bottom()),
            r.bottomLeft(),  QPointF(r.left(), r.center().y())};
}

int DesignerObjectItem::handleAt(const QPointF &pos) const
{
    // Handles work only when this is the sole selected object, matching when paint() draws them.
    if (!isSelected() || m_scene.document().selection().size() != 1)
        return -1;
    const double h = handleSize();
    const QList<QPointF> points = handles();
    for (int i = 0; i < points.size(); ++i) {
        // The hit area extends h in each direction, twice the drawn size. Where handles overlap,
        // the lower index wins.
        if (qAbs(pos.x() - points.at(i).x()) <= h && qAbs(pos.y() - points.at(i).y()) <= h)
            return i;
    }
    return -1;
}

void DesignerObjectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    // The renderer draws in object coordinates, so the painter is moved to where the object's x
    // and y lie inside the item.
    painter->translate(paintOffset());
    core::ReportRenderer::paintItem(*painter, m_look);
    painter->restore();

    // One screen pixel in scene units, so outlines and text stay the same size on screen at any
    // zoom.
    const double pixel = 1 / qMax(0.05, m_scene.viewScale());
    const QRectF r = localBounds();
    // Boxes without a frame show their outline faintly, so empty texts can be found.
    if (m_object.kind == core::ReportObject::Kind::Text
        || m_object.kind == core::ReportObject::Kind::Picture
        || m_object.kind == core::ReportObject::Kind::Barcode) {
        // Barcodes always get the faint outline; texts and pictures get it only without a frame.
        if (m_object.frame == core::ReportObject::FrameNone
            || m_object.kind == core::ReportObject::Kind::Barcode) {
            painter->setPen(QPen(QColor(150, 170, 200), pixel, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r);
        }
        // A picture without a loaded image shows its file name as a placeholder, or its text when
        // no file is set.
        if (m_object.kind == core::ReportObject::Kind::Picture && m_look.image.isNull()) {
            painter->setPen(QColor(120, 130, 150));
            QFont f = painter->font();
            f.setPixelSize(qMax(1, int(11 * pixel)));
            painter->setFont(f);
            painter->drawText(r, Qt::AlignCenter | Qt::TextWordWrap,
                              m_object.file.isEmpty() ? m_object.text : m_object.file);
        }
    }
    if (isSelected()) {
        painter->setPen(QPen(QColor(30, 90, 200), pixel, Qt::DashLine));
        painter->setBrush(Qt::NoBrush);
        // Lines get no dashed box; their selection shows only through the end handles.
        if (m_object.kind != core::ReportObject::Kind::Line)
            painter->drawRect(r);
        if (m_scene.document().selection().size() == 1) {
            const double h = handleSize();
            painter->setPen(QPen(QColor(30, 90, 200), pixel));
            painter->setBrush(Qt::white);
            for (const QPointF &p : handles())
                painter->drawRect(QRectF(p.x() - h / 2, p.y() - h / 2, h, h));
        }
    }
}

QPoint DesignerObjectItem::objectPosition(double bandTop, double contentLeft) const
{
    // Subtracting the content left edge and the band top gives the bounds' top-left inside the
    // band. Adding paintOffset gives the object's own x and y.
    const QPointF topLeft = pos() - QPointF(contentLeft, bandTop);
    const QPointF start = topLeft + paintOffset();
    return QPoint(qRound(start.x()), qRound(start.y()));
}

QVariant DesignerObjectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Snapping applies only during a drag started by beginDrag. Positions set during a rebuild or
    // a resize pass through unchanged.
    if (change == ItemPositionChange && m_scene.isDragging())
        return m_scene.snapPosition(value.toPointF(), paintOffset());
    if (change == ItemSelectedHasChanged) {
        // The shape gains or loses the handle squares, so the scene's geometry index must be told
        // first.
        prepareGeometryChange();
        // The selected object lies on top, so its handles can be grabbed where others touch it.
        setZValue(value.toBool() ? 2 : 1);
    }
    return QGraphicsItem::itemChange(change, value);
}

void DesignerObjectItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    const int h = handleAt(event->pos());
    if (h < 0) {
        setCursor(Qt::SizeAllCursor);
    } else if (m_object.kind == core::ReportObject::Kind::Line) {
        setCursor(Qt::CrossCursor);
    } else {
        // Entries follow the handle order: diagonal cursors at corners, vertical at top and
        // bottom, horizontal at the sides.
        static const Qt::CursorShape shapes[] = {
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor,
            Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor};
        setCursor(shapes[h]);
    }
}

void DesignerObjectItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the left button starts a resize; other presses on a handle fall through to normal
    // handling.
    m_handle = event->button() == Qt::LeftButton ? handleAt(event->pos()) : -1;
    if (m_handle >= 0) {
        // The state at the press is kept, so every move starts again from it and snapping errors
        // do not add up.
        m_beforeResize = m_object;
        m_pressScene = event->scenePos();
        event->accept();
        return;
    }
    // The base handler selects the item and starts the move. beginDrag then records every item's
    // start, so commitMoves can tell which items moved.
    QGraphicsItem::mousePressEvent(event);
    m_scene.beginDrag();
}

void DesignerObjectItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_handle < 0) {
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    // The distance from the press point is snapped, not the edge position. With grid step 50,
    // sizes change in steps of 50.
    const QPoint delta(m_scene.snap(event->scenePos().x() - m_pressScene.x()),
                       m_scene.snap(event->scenePos().y() - m_pressScene.y()));
    core::ReportObject o = m_beforeResize;
    if (o.kind == core::ReportObject::Kind::Line) {
        // Moving the start shifts x and y and shrinks width and height by the same amount, so the
        // end stays put. Example: start x 100 and width 500 with delta x 20 give x 120 and width
        // 480, and the end stays at 600.
        if (m_handle == 0) {
            o.x += delta.x();
            o.y += delta.y();
            o.width -= delta.x();
            o.height -= delta.y();
        } else {
            o.width += delta.x();
            o.height += delta.y();
        }
    } else {
        const int minimum = 10;
        const bool left = m_handle == 0 || m_handle == 6 || m_handle == 7;
        const bool right = m_handle >= 2 && m_handle <= 4;
        const bool top = m_handle <= 2;
        const bool bottom = m_handle >= 4 && m_handle <= 6;
        if (left) {
            // Left and top edges are clamped so the size never drops below 10 while the opposite
            // edge stays fixed. Example: width 50 with delta x 100 gives dx 40, so x grows by 40
            // and width becomes 10.
            const int dx = qMin(delta.x(), o.width - minimum);
            o.x += dx;
            o.width -= dx;
        }
        if (right)
            o.width = qMax(minimum, o.width + delta.x());
        if (top) {
            const int dy = qMin(delta.y(), o.height - minimum);
            o.y += dy;
            o.height -= dy;
        }
        if (bottom)
            o.height = qMax(minimum, o.height + delta.y());
    }
    // boundingRect depends on m_object, so the scene must be warned before it changes.
    prepareGeometryChange();
    const QPointF oldOffset = DesignItem::bounds(m_object).topLeft();
    m_object = o;
    m_look = DesignItem::make(m_object, m_scene.document().reportTemplate());
    // Keep the item where the object's new bounds begin.
    setPos(pos() + DesignItem::bounds(m_object).topLeft() - oldOffset);
    update();
}

void DesignerObjectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_handle < 0) {
        QGraphicsItem::mouseReleaseEvent(event);
        return;
    }
    m_handle = -1;
    // A resize that ended where it began records no undo step.
    if (m_object == m_beforeResize)
        return;
    DesignerDocument::Placement p;
    p.name = m_object.name;
    // The object stays in its band. The rect carries object coordinates, not the item's bounds.
    p.band = m_band;
    p.rect = QRect(m_object.x, m_object.y, m_object.width, m_object.height);
    m_scene.document().placeObjects({p}, DesignerDocument::tr("Größe ändern"));
}

} // namespace korvo::app
