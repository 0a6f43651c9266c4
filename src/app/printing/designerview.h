#pragma once

#include <QGraphicsView>

namespace korvo::app {

class DesignerScene;

// Shows the designer's page at a zoom where 1.0 is the real size; Ctrl + wheel zooms,
// the keyboard moves and resizes the selection, a drag on empty space selects by area.
class DesignerView final : public QGraphicsView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DesignerView)

public:
    explicit DesignerView(DesignerScene *scene, QWidget *parent = nullptr);

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

signals:
    void zoomChanged(double zoom);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    DesignerScene *m_scene;
    double m_zoom = 1.0;
    bool m_shown = false;
};

} // namespace korvo::app
