#pragma once

#include <QColor>
#include <QHash>
#include <QIconEngine>
#include <QString>

#include <memory>
#include <optional>

namespace korvo::app {

// A bundled symbolic SVG drawn in one colour, rendered only when a size of it is first
// painted or asked for, and kept for the next time. Active looks like Normal, Disabled is
// the colour dimmed, Selected gets the style's highlight like any other icon. With a
// largest size the icon is never drawn bigger than that (smaller requests shrink it);
// padded icons leave room right of the symbol (theme::navIconSize) for a button's text.
class TintedIconEngine final : public QIconEngine
{
public:
    // The disabled state's share of the colour.
    static constexpr float kDisabledAlpha = 0.35f;

    TintedIconEngine(const QString &svgPath, const QColor &color, int largestSize,
                     bool padded);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    // The symbol's side for a request: the largest that fits, no bigger than the
    // largest size.
    int symbolSide(const QSize &size) const;
    QSize sizeFor(int side) const;
    QPixmap render(int side, QIcon::Mode mode);
    // The symbol in its own colours, side pixels wide at most; null when unreadable.
    QPixmap renderSymbol(int side) const;

    QString m_svgPath;
    QColor m_color;
    int m_largestSize;
    bool m_padded;
    std::optional<bool> m_exists;
    // Rendered pixmaps by side and mode, shared by the copies of the icon.
    std::shared_ptr<QHash<quint64, QPixmap>> m_cache;
};

} // namespace korvo::app
