#pragma once

#include "core/printing/reportobject.h"

#include <QGraphicsScene>

#include <optional>

namespace korvo::app {

class DesignerBandItem;
class DesignerDocument;
class DesignerObjectItem;

// The page being designed: its bands one below the other, each with a caption strip, and
// their objects. Scene units are tenths of a millimetre. The scene mirrors the document:
// it is rebuilt after each change, and moves, resizes, drops and inserts go back to the
// document as undoable edits.
class DesignerScene final : public QGraphicsScene
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesignerScene)

public:
    explicit DesignerScene(DesignerDocument &document, QObject *parent = nullptr);
    ~DesignerScene() override;

    DesignerDocument &document() { return m_document; }

    // Snap grid, tenths of a millimetre.
    int gridStep() const { return m_gridStep; }
    void setGridStep(int step);
    bool gridEnabled() const { return m_gridEnabled; }
    void setGridEnabled(bool enabled);
    // A distance rounded to the grid (unchanged while the grid is off).
    int snap(double value) const;
    // Where an item being dragged goes: the object's start point on the grid of the band under it.
    QPointF snapPosition(const QPointF &itemPos, const QPointF &offset) const;

    // Band geometry in scene coordinates.
    double bandAreaTop(int band) const;
    // The band whose strip or area holds the scene y; the nearest band outside them; -1 without bands.
    int bandAt(double sceneY) const;
    double contentLeft() const;

    // The next click into a band places a new object of this kind.
    void setInsertKind(std::optional<core::ReportObject::Kind> kind) { m_insertKind = kind; }
    std::optional<core::ReportObject::Kind> insertKind() const { return m_insertKind; }
    // A new object of the kind with its default size, at a point of a band.
    QString insertObject(core::ReportObject::Kind kind, int band, QPointF bandPoint,
                         const QString &text = QString());

    // Arrow keys move (Ctrl: by 0.1 mm) or, with Shift, resize the selection; Delete removes it.
    bool handleKey(QKeyEvent *event);

    // The scale of the view showing the scene (for handles of a constant screen size).
    double viewScale() const;
    bool isDragging() const { return m_dragging; }
    void beginDrag();

    DesignerObjectItem *itemFor(const QString &name) const;
    // Rebuilds at once; otherwise changes are picked up on the next turn of the event loop.
    void rebuildNow();

signals:
    void insertFinished();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;

private:
    void scheduleRebuild();
    void selectionFromScene();
    void selectionFromDocument();
    void commitMoves();

    DesignerDocument &m_document;
    QList<DesignerBandItem *> m_bands;
    QList<DesignerObjectItem *> m_objects;
    QList<double> m_bandTops; // strip tops
    double m_pageHeight = 0;
    int m_gridStep = 25;
    bool m_gridEnabled = true;
    bool m_rebuildPending = false;
    bool m_syncing = false;
    bool m_dragging = false;
    std::optional<core::ReportObject::Kind> m_insertKind;
};

} // namespace korvo::app
