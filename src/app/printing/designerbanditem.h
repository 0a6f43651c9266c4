#pragma once

#include <QGraphicsItem>

namespace korvo::app {

class DesignerScene;

// A band in the designer: a caption strip with its type, name and data set, and below it
// the band's area with the snap grid. Its lower edge can be dragged to change the height.
class DesignerBandItem final : public QGraphicsItem
{
public:
    static constexpr double kStrip = 45;

    DesignerBandItem(DesignerScene &scene, int band, double top, double width);

    int band() const { return m_band; }
    double areaTop() const { return m_top + kStrip; }
    double areaHeight() const { return m_height; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool nearBottom(const QPointF &pos) const;

    DesignerScene &m_scene;
    int m_band;
    double m_top;
    double m_width;
    double m_height;
    bool m_resizing = false;
};

} // namespace korvo::app
