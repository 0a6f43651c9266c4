/*
 * Lays out a document's bands one below another on a page. Each band becomes a DesignerBandItem,
 * and each object becomes an object item placed in its band's area. The scene's selection and the
 * document's selection are kept in step. rebuildNow() recomputes the layout from scratch, deferred
 * after each changed() signal, and records band tops in m_bandTops so points can be converted
 * between scene and band coordinates. Object drags are tracked from beginDrag() to mouse release
 * and committed as one placeObjects() call. Keys, clicks in insert mode and text drops become
 * document edits, and m_syncing stops the two selection handlers from triggering each other.
 */
#include "app/printing/designerscene.h"

#include "app/printing/designerbanditem.h"
#include "app/printing/designerdocument.h"
#include "app/printing/designerobjectitem.h"
#include "app/printing/designitem.h"

#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {
// Vertical space between one band's area and the next band's caption strip.
constexpr double kBandGap = 20;
constexpr int kKeyMoveMerge = 0x4b4d; // consecutive arrow-key moves undo as one
// A separate id, so arrow-key resizes do not merge with arrow-key moves.
constexpr int kKeySizeMerge = 0x4b53;
} // namespace

DesignerScene::DesignerScene(DesignerDocument &document, QObject *parent)
    : QGraphicsScene(parent)
    , m_document(document)
{
    connect(&m_document, &DesignerDocument::changed, this, &DesignerScene::scheduleRebuild);
    connect(&m_document, &DesignerDocument::selectionChanged, this,
            &DesignerScene::selectionFromDocument);
    connect(this, &QGraphicsScene::selectionChanged, this, &DesignerScene::selectionFromScene);
    // The scene is built at once, so it is usable right after construction.
    rebuildNow();
}

DesignerScene::~DesignerScene()
{
    // Deleting the items changes the selection; nothing is to follow that any more.
    m_syncing = true;
    // The pointer lists are emptied before clear() deletes the items, so they never hold deleted
    // items.
    m_bands.clear();
    m_objects.clear();
    clear();
}

void DesignerScene::setGridStep(int step)
{
    // The step is at least 1, because snap() divides by it.
    m_gridStep = qMax(1, step);
    update();
}

void DesignerScene::setGridEnabled(bool enabled)
{
    m_gridEnabled = enabled;
    update();
}

int DesignerScene::snap(double value) const
{
    if (!m_gridEnabled)
        return int(std::lround(value));
    // Example with step 50: 74 gives 1.48, which rounds to 1 and so to 50; 76 gives 1.52, which
    // rounds to 2 and so to 100.
    return int(std::lround(value / m_gridStep)) * m_gridStep;
}

double DesignerScene::contentLeft() const
{
    return m_document.reportTemplate().page.marginLeft;
}

double DesignerScene::bandAreaTop(int band) const
{
    return band >= 0 && band < m_bandTops.size() ? m_bandTops.at(band) + DesignerBandItem::kStrip
                                                 : 0;
}

int DesignerScene::bandAt(double y) const
{
    const core::ReportTemplate &t = m_document.reportTemplate();
    if (t.bands.isEmpty())
        return -1;
    for (int i = 0; i < t.bands.size(); ++i) {
        // Half the gap counts toward each neighbour. Example: with marginTop 100, band 0 (height
        // 100) covers y below 255 and band 1 begins at 265. Points past the last band give the
        // last band.
        const double bottom = bandAreaTop(i) + t.bands.at(i).height + kBandGap / 2;
        if (y < bottom)
            return i;
    }
    return int(t.bands.size()) - 1;
}

QPointF DesignerScene::snapPosition(const QPointF &itemPos, const QPointF &offset) const
{
    // The band is chosen from the object's start point, not from the item's top-left.
    const int band = bandAt(itemPos.y() + offset.y());
    const double top = bandAreaTop(band);
    const QPointF start = itemPos + offset;
    // Snapping is relative to the content left edge and the band's area top, so grid points line
    // up with each band's origin. Example: area top 265 with step 50 snaps y 330 to 315.
    const double x = contentLeft() + snap(start.x() - contentLeft());
    const double y = top + snap(start.y() - top);
    return QPointF(x, y) - offset;
}

double DesignerScene::viewScale() const
{
    const QList<QGraphicsView *> all = views();
    // The horizontal scale of the first view is used; without a view the scale is 1.
    return all.isEmpty() ? 1.0 : all.first()->transform().m11();
}

void DesignerScene::beginDrag()
{
    m_dragging = true;
    // Every object is marked, not only the dragged ones, so commitMoves can compare all positions.
    for (DesignerObjectItem *item : std::as_const(m_objects))
        item->markStart();
}

DesignerObjectItem *DesignerScene::itemFor(const QString &name) const
{
    for (DesignerObjectItem *item : m_objects) {
        if (item->name() == name)
            return item;
    }
    return nullptr;
}

void DesignerScene::scheduleRebuild()
{
    // Several changed() signals in one event-loop turn lead to a single rebuild.
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // Not at once: the change may come from an item's own mouse handler.
    QTimer::singleShot(0, this, [this] {
        // The flag is checked again because rebuildNow may already have run and reset it before
        // the timer fires.
        if (m_rebuildPending)
            rebuildNow();
    });
}

void DesignerScene::rebuildNow()
{
    m_rebuildPending = false;
    // clear() deselects and deletes the items, which fires selectionChanged. m_syncing keeps that
    // from clearing the document's selection.
    m_syncing = true;
    clear();
    m_bands.clear();
    m_objects.clear();
    m_bandTops.clear();

    const core::ReportTemplate &t = m_document.reportTemplate();
    const double width = t.page.pageWidth();
    double y = t.page.marginTop;
    for (int i = 0; i < t.bands.size(); ++i) {
        m_bandTops << y;
        auto *bandItem = new DesignerBandItem(*this, i, y, width);
        addItem(bandItem);
        m_bands << bandItem;
        // Each band takes its caption strip, its area height and one gap. The next band starts
        // below that.
        y += DesignerBandItem::kStrip + t.bands.at(i).height + kBandGap;
    }
    // The page is drawn at least a quarter of the format's height tall, so a template with few
    // bands still shows a page.
    m_pageHeight = qMax(y + t.page.marginBottom, double(t.page.pageHeight()) / 4);
    for (int i = 0; i < t.bands.size(); ++i) {
        for (const core::ReportObject &o : t.bands.at(i).objects) {
            auto *item = new DesignerObjectItem(*this, i, o);
            const QRectF b = DesignItem::bounds(o);
            // The item sits at the bounds' top-left, measured from the content left edge and the
            // band's area top.
            item->setPos(contentLeft() + b.x(), bandAreaTop(i) + b.y());
            // Objects lie above band items; a selected object is raised to 2 in itemChange.
            item->setZValue(1);
            addItem(item);
            m_objects << item;
        }
    }
    // Extra room around the page, so the margins and shadow stay visible.
    setSceneRect(-150, -100, width + 300, m_pageHeight + 200);
    m_syncing = false;
    // The document's selection is applied to the new items. Until now m_syncing blocked this.
    selectionFromDocument();
    update();
}

void DesignerScene::selectionFromScene()
{
    if (m_syncing)
        return;
    QStringList names;
    for (QGraphicsItem *item : selectedItems()) {
        if (auto *o = dynamic_cast<DesignerObjectItem *>(item))
            names << o->name();
    }
    m_syncing = true;
    // When the scene has deselected everything, setCurrentBand clears the selection and keeps the
    // band. Otherwise setSelection also moves the current band to the first object's band.
    if (names.isEmpty() && !m_document.selection().isEmpty())
        m_document.setCurrentBand(m_document.currentBand());
    else
        m_document.setSelection(names);
    m_syncing = false;
    for (DesignerBandItem *b : std::as_const(m_bands))
        b->update();
}

void DesignerScene::selectionFromDocument()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const QStringList selected = m_document.selection();
    for (DesignerObjectItem *item : std::as_const(m_objects))
        item->setSelected(selected.contains(item->name()));
    m_syncing = false;
    for (DesignerBandItem *b : std::as_const(m_bands))
        b->update();
}

QString DesignerScene::insertObject(core::ReportObject::Kind kind, int band, QPointF bandPoint,
                                    const QString &text)
{
    using K = core::ReportObject::Kind;
    core::ReportObject o;
    o.kind = kind;
    // The point is snapped and clamped, so a new object never starts left of or above its band.
    o.x = qMax(0, snap(bandPoint.x()));
    o.y = qMax(0, snap(bandPoint.y()));
    // Default sizes depend on the kind. Kinds not listed keep ReportObject's defaults.
    switch (kind) {
    case K::Text:
        o.width = 500;
        o.height = 55;
        o.text = text.isEmpty() ? tr("Text") : text;
        break;
    case K::Line:
        o.width = 500;
        o.height = 0;
        break;
    case K::Rectangle:
        o.width = 400;
        o.height = 200;
        break;
    case K::Picture:
        o.width = 400;
        o.height = 300;
        o.text = text;
        break;
    case K::Barcode:
        o.width = 500;
        o.height = 180;
        // An empty text is replaced with a fixed default barcode expression.
        o.text = text.isEmpty() ? u"[frxDBDataset2.\"Barcode\"]"_s : text;
        break;
    }
    // addObject may rename the object, so the selection uses the name it returns.
    const QString name = m_document.addObject(band, o);
    if (!name.isEmpty())
        m_document.setSelection({name});
    return name;
}

void DesignerScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Insert mode places one object per click and then ends.
    if (m_insertKind && event->button() == Qt::LeftButton) {
        const int band = bandAt(event->scenePos().y());
        if (band >= 0) {
            const QPointF p(event->scenePos().x() - contentLeft(),
                            event->scenePos().y() - bandAreaTop(band));
            const auto kind = *m_insertKind;
            m_insertKind.reset();
            insertObject(kind, band, p);
            emit insertFinished();
            event->accept();
            return;
        }
    }
    QGraphicsScene::mousePressEvent(event);
    // The press counts as on an object when an object item grabbed the mouse or lies under the
    // point. Any other left click makes the band under it current and clears the selection.
    const bool onObject = dynamic_cast<DesignerObjectItem *>(mouseGrabberItem()) != nullptr
        || dynamic_cast<DesignerObjectItem *>(itemAt(event->scenePos(), QTransform())) != nullptr;
    if (!onObject && event->button() == Qt::LeftButton) {
        const int band = bandAt(event->scenePos().y());
        if (band != m_document.currentBand() || !m_document.selection().isEmpty())
            m_document.setCurrentBand(band);
    }
}

void DesignerScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    // A drag is committed once, after the base handler has finished the items' own release.
    if (m_dragging) {
        m_dragging = false;
        commitMoves();
    }
}

void DesignerScene::commitMoves()
{
    QList<DesignerDocument::Placement> placements;
    for (DesignerObjectItem *item : std::as_const(m_objects)) {
        // Items moved by less than half a unit are treated as not moved.
        if ((item->pos() - item->startPos()).manhattanLength() < 0.5)
            continue;
        const core::ReportObject &o = item->object();
        const QPointF start = item->pos() + QPointF(o.x, o.y) - DesignItem::bounds(o).topLeft();
        // The band is taken from the object's new start, so a drag can carry objects into another
        // band.
        int band = bandAt(start.y());
        const double top = bandAreaTop(band);
        DesignerDocument::Placement p;
        p.name = o.name;
        p.band = band;
        const int x = qRound(start.x() - contentLeft());
        const int y = qRound(start.y() - top);
        const bool line = o.kind == core::ReportObject::Kind::Line;
        // The same minimum applies as in moveObjects: boxes stay at or right of and below 0; lines
        // keep both ends inside the band.
        p.rect = QRect(qMax(line ? qMax(0, -o.width) : 0, x),
                       qMax(line ? qMax(0, -o.height) : 0, y), o.width, o.height);
        placements << p;
    }
    if (!placements.isEmpty())
        m_document.placeObjects(placements, tr("Verschieben"));
}

bool DesignerScene::handleKey(QKeyEvent *event)
{
    const QStringList selection = m_document.selection();
    if (event->key() == Qt::Key_Escape) {
        m_insertKind.reset();
        // Escape ends insert mode and clears the selection while keeping the current band.
        m_document.setCurrentBand(m_document.currentBand());
        return true;
    }
    // Without a selection, remaining keys are reported as unhandled.
    if (selection.isEmpty())
        return false;
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        m_document.removeObjects(selection);
        return true;
    }
    QPoint delta;
    switch (event->key()) {
    case Qt::Key_Left:
        delta = {-1, 0};
        break;
    case Qt::Key_Right:
        delta = {1, 0};
        break;
    case Qt::Key_Up:
        delta = {0, -1};
        break;
    case Qt::Key_Down:
        delta = {0, 1};
        break;
    default:
        return false;
    }
    // Ctrl, or a disabled grid, gives steps of 1; otherwise each press moves one grid step.
    // Example: with step 50, Right moves 50.
    const int step = (event->modifiers() & Qt::ControlModifier) || !m_gridEnabled ? 1 : m_gridStep;
    delta *= step;
    // Shift resizes by the same step instead of moving.
    if (event->modifiers() & Qt::ShiftModifier)
        m_document.resizeObjects(selection, delta, kKeySizeMerge);
    else
        m_document.moveObjects(selection, delta, kKeyMoveMerge);
    return true;
}

void DesignerScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->setAccepted(event->mimeData()->hasText());
}

void DesignerScene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    // bandAt returns the last band for points below all bands, so drops are refused only when the
    // template has no bands.
    event->setAccepted(event->mimeData()->hasText() && bandAt(event->scenePos().y()) >= 0);
}

void DesignerScene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    const int band = bandAt(event->scenePos().y());
    if (band < 0 || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const QPointF p(event->scenePos().x() - contentLeft(),
                    event->scenePos().y() - bandAreaTop(band));
    // The dropped text becomes a Text object at the drop point, snapped inside the band.
    insertObject(core::ReportObject::Kind::Text, band, p, event->mimeData()->text());
    event->acceptProposedAction();
}

void DesignerScene::drawBackground(QPainter *painter, const QRectF &rect)
{
    painter->fillRect(rect, QColor(128, 134, 146));
    const core::ReportTemplate &t = m_document.reportTemplate();
    const QRectF page(0, 0, t.page.pageWidth(), m_pageHeight);
    // A translucent copy offset by 8 units serves as the page's shadow.
    painter->fillRect(page.translated(8, 8), QColor(0, 0, 0, 50));
    painter->fillRect(page, QColor(248, 248, 250));
    // Margins.
    painter->setPen(QPen(QColor(200, 200, 215), 0, Qt::DashLine));
    painter->drawLine(QPointF(t.page.marginLeft, 0), QPointF(t.page.marginLeft, m_pageHeight));
    const double right = t.page.pageWidth() - t.page.marginRight;
    painter->drawLine(QPointF(right, 0), QPointF(right, m_pageHeight));
}

} // namespace korvo::app
