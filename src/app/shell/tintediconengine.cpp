#include "app/shell/tintediconengine.h"

#include "app/shell/symbolcache.h"
#include "app/shell/theme.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace korvo::app {

namespace {

// Without a largest size the icon follows the request up to this.
constexpr int kUnboundedLargest = 48;
const QList<int> kUnboundedSizes{16, 24, 32, 48};

quint64 cacheKey(int side, QIcon::Mode mode)
{
    return (quint64(side) << 4) | quint64(mode);
}

} // namespace

TintedIconEngine::TintedIconEngine(const QString &svgPath, const QColor &color, int largestSize,
                                   bool padded)
    : m_svgPath(svgPath)
    , m_color(color)
    , m_largestSize(largestSize)
    , m_padded(padded)
    , m_cache(std::make_shared<QHash<quint64, QPixmap>>())
{ }

int TintedIconEngine::symbolSide(const QSize &size) const
{
    int side = std::min({m_largestSize > 0 ? m_largestSize : kUnboundedLargest, size.width(),
                         size.height()});
    while (side > 0 && sizeFor(side).width() > size.width())
        --side;
    return std::max(side, 0);
}

QSize TintedIconEngine::sizeFor(int side) const
{
    return m_padded ? theme::navIconSize(side) : QSize(side, side);
}

QPixmap TintedIconEngine::render(int side, QIcon::Mode mode)
{
    if (side <= 0)
        return QPixmap();
    // Active looks like Normal.
    if (mode == QIcon::Active)
        mode = QIcon::Normal;
    const quint64 key = cacheKey(side, mode);
    if (const auto found = m_cache->constFind(key); found != m_cache->cend())
        return *found;

    QPixmap result;
    if (isNull()) {
        // Nothing to draw; the empty pixmap is kept like any other.
    } else if (mode == QIcon::Selected) {
        // As Qt draws any icon without a selected look of its own.
        result = render(side, QIcon::Normal);
        if (!result.isNull() && QApplication::style()) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(QIcon::Selected, result, &option);
        }
    } else {
        QPixmap symbol = renderSymbol(side);
        if (!symbol.isNull()) {
            QColor color = m_color;
            if (mode == QIcon::Disabled)
                color.setAlphaF(kDisabledAlpha);
            {
                QPainter painter(&symbol);
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                painter.fillRect(symbol.rect(), color);
            }
            if (m_padded) {
                result = QPixmap(sizeFor(side));
                result.fill(Qt::transparent);
                QPainter painter(&result);
                painter.drawPixmap(0, 0, symbol);
            } else {
                result = symbol;
            }
        }
    }
    m_cache->insert(key, result);
    return result;
}

QPixmap TintedIconEngine::renderSymbol(int side) const
{
    // Drawn straight from the file (or kept from an earlier run): the same pixels as through
    // QIcon's SVG engine, which would look for its plugin and read the file twice.
    return QPixmap::fromImage(SymbolCache::instance().symbol(m_svgPath, side));
}

void TintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                             QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    if (drawn.isNull())
        return;
    drawn.setDevicePixelRatio(ratio);
    const QSize shown = drawn.size() / ratio;
    QRect target(QPoint(), shown);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, drawn);
}

QSize TintedIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const int side = symbolSide(size);
    return side > 0 ? sizeFor(side) : QSize();
}

QPixmap TintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    return render(symbolSide(size), mode);
}

QList<QSize> TintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    if (m_largestSize > 0) {
        sizes.append(sizeFor(m_largestSize));
    } else {
        for (const int side : kUnboundedSizes)
            sizes.append(sizeFor(side));
    }
    return sizes;
}

bool TintedIconEngine::isNull()
{
    // Asked on every size hint and paint; the bundled file does not come and go.
    if (!m_exists)
        m_exists = QFile::exists(m_svgPath);
    return !*m_exists;
}

QString TintedIconEngine::key() const
{
    return QStringLiteral("KorvoTintedIconEngine");
}

QIconEngine *TintedIconEngine::clone() const
{
    return new TintedIconEngine(*this);
}

} // namespace korvo::app
