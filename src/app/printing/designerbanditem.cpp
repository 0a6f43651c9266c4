/*
 * Draws one report band in the designer scene as a caption strip above a white content area, and
 * lets the user drag the area's bottom edge to change the band's height. Painting reads the band
 * from the scene's document each time. During a resize the item keeps its own m_height and writes
 * it back through setBand only on release. The band is addressed by its index into the template's
 * band list, and its top coordinate comes from the caller. The scene is held by reference and must
 * outlive the item.
 */
#include "app/printing/designerbanditem.h"

#include "app/printing/designerdocument.h"
#include "app/printing/designerscene.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// Strip colour by band type; any type not listed here falls back to the default colour.
QColor stripColor(core::ReportBand::Type type)
{
    using T = core::ReportBand::Type;
    switch (type) {
    case T::MasterData:
        return QColor(255, 230, 180);
    case T::GroupHeader:
    case T::GroupFooter:
        return QColor(210, 235, 200);
    case T::PageHeader:
    case T::PageFooter:
        return QColor(205, 220, 240);
    default:
        return QColor(225, 225, 235);
    }
}

} // namespace

DesignerBandItem::DesignerBandItem(DesignerScene &scene, int band, double top, double width)
    : m_scene(scene)
    , m_band(band)
    , m_top(top)
    , m_width(width)
    , m_height(scene.document().reportTemplate().bands.at(band).height)
{
    setAcceptHoverEvents(true);
    // A negative z keeps the band behind items at the default z, so presses on objects inside the
    // band reach those objects first.
    setZValue(-10);
}

QRectF DesignerBandItem::boundingRect() const
{
    // Covers the strip, the area and 6 extra units below it, so the grab zone around the bottom
    // edge stays inside the item for hover and press events.
    return QRectF(0, m_top, m_width, kStrip + m_height + 6);
}

bool DesignerBandItem::nearBottom(const QPointF &pos) const
{
    // The tolerance is 6 screen pixels converted to scene units, with the scale floored at 0.05;
    // at scale 2 the zone is 3 units either side of the edge, and at 0.5 it is 12.
    const double tolerance = 6 / qMax(0.05, m_scene.viewScale());
    return qAbs(pos.y() - (areaTop() + m_height)) <= tolerance;
}

void DesignerBandItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const core::ReportTemplate &t = m_scene.document().reportTemplate();
    const core::ReportBand &band = t.bands.at(m_band);
    const double left = t.page.marginLeft;
    const double width = t.page.contentWidth();
    const bool current = m_scene.document().currentBand() == m_band;
    const double scale = qMax(0.05, m_scene.viewScale());

    // Caption strip.
    const QRectF strip(left, m_top, width, kStrip);
    QColor color = stripColor(band.type);
    if (current)
        color = color.darker(115);
    painter->fillRect(strip, color);
    QString caption = band.name.isEmpty() ? core::ReportBand::typeName(band.type) : band.name;
    // A custom name gets the type name appended unless it already begins with it; the data set and
    // any condition follow after that.
    if (!band.name.isEmpty() && !band.name.startsWith(core::ReportBand::typeName(band.type)))
        caption += u" (%1)"_s.arg(core::ReportBand::typeName(band.type));
    if (!band.dataSet.isEmpty())
        caption += u": "_s + band.dataSet;
    if (!band.condition.isEmpty())
        caption += u"  [%1]"_s.arg(band.condition);
    QFont font = painter->font();
    // The pixel size is divided by the scale so the caption is about 11 pixels on screen at any
    // zoom, and never below 1.
    font.setPixelSize(qMax(1, int(11 / scale)));
    font.setBold(current);
    painter->setFont(font);
    painter->setPen(QColor(40, 40, 60));
    painter->drawText(strip.adjusted(8 / scale, 0, -8 / scale, 0), Qt::AlignVCenter | Qt::AlignLeft,
                      caption);

    // Area with grid.
    const QRectF area(left, areaTop(), width, m_height);
    painter->fillRect(area, Qt::white);
    if (m_scene.gridEnabled()) {
        const int step = m_scene.gridStep();
        // Dots are drawn only when their on-screen spacing is at least 4 pixels; a step of 5 at
        // scale 0.5 gives 2.5, so no dots are drawn.
        if (step * scale >= 4) {
            // A pen width of 0 is cosmetic: it stays one pixel wide whatever the scale.
            painter->setPen(QPen(QColor(190, 190, 200), 0));
            QVector<QPointF> dots;
            for (double y = area.top(); y <= area.bottom(); y += step)
                for (double x = area.left(); x <= area.right(); x += step)
                    dots << QPointF(x, y);
            painter->drawPoints(dots.constData(), int(dots.size()));
        }
    }
    QPen border(current ? QColor(60, 90, 160) : QColor(170, 170, 185), 0, Qt::DashLine);
    painter->setPen(border);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);
}

void DesignerBandItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(nearBottom(event->pos()) ? Qt::SizeVerCursor : Qt::ArrowCursor);
}

void DesignerBandItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && nearBottom(event->pos())) {
        m_resizing = true;
        event->accept();
        return;
    }
    // Presses away from the edge are ignored so they pass on to items beneath or to the scene.
    event->ignore();
}

void DesignerBandItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!m_resizing)
        return;
    // Announced before m_height changes, because boundingRect depends on it.
    prepareGeometryChange();
    // The new height is snapped to the scene grid and clamped at 0.
    m_height = qMax(0, m_scene.snap(event->pos().y() - areaTop()));
    update();
}

void DesignerBandItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (!m_resizing)
        return;
    m_resizing = false;
    // Copies the band, replaces only its height and hands the whole band back to the document
    // through setBand.
    core::ReportBand band = m_scene.document().reportTemplate().bands.at(m_band);
    band.height = int(m_height);
    m_scene.document().setBand(m_band, band);
}

} // namespace korvo::app
