#include "app/shell/theme.h"

#include "core/shell/session.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace korvo::app::theme {

namespace {

QPixmap tinted(const QIcon &source, int size, const QColor &color)
{
    QPixmap pixmap = source.pixmap(size, size);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

QPixmap padded(const QPixmap &symbol)
{
    const int size = symbol.height();
    QPixmap pixmap(navIconSize(size));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawPixmap(0, 0, symbol);
    return pixmap;
}

// Fusion, with plain dialog buttons (no coloured symbols on "Ja", "Nein", "OK").
class KorvoStyle final : public QProxyStyle
{
public:
    KorvoStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void applyApplicationLook(QApplication &app, const core::Session &session)
{
    app.setStyle(new KorvoStyle);

    QPalette palette = app.style()->standardPalette();
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xf7, 0xf9, 0xfb));
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::Button, QColor(0xfa, 0xfb, 0xfc));
    palette.setColor(QPalette::ButtonText, kText);
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xfd, 0xe8));
    palette.setColor(QPalette::ToolTipText, kText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0xa5, 0xb1));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0xa5, 0xb1));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9a, 0xa5, 0xb1));
    app.setPalette(palette);

    QFont font = app.font();
    font.setPointSize(session.fontSizeMedium());
    app.setFont(font);
}

QIcon icon(const QString &name, const QColor &color, int size)
{
    const QIcon source(QStringLiteral(":/korvo/icons/") + name + QStringLiteral(".svg"));
    QColor dim = color;
    dim.setAlphaF(0.35f);
    QIcon result;
    const QList<int> sizes = size > 0 ? QList<int>{size} : QList<int>{16, 24, 32, 48};
    for (const int s : sizes) {
        const QPixmap normal = tinted(source, s, color);
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(normal, QIcon::Active);
        result.addPixmap(tinted(source, s, dim), QIcon::Disabled);
    }
    return result;
}

QIcon navIcon(const QString &name, const QColor &color, int size)
{
    const QIcon source(QStringLiteral(":/korvo/icons/") + name + QStringLiteral(".svg"));
    QColor dim = color;
    dim.setAlphaF(0.35f);
    const QPixmap normal = padded(tinted(source, size, color));
    QIcon result;
    result.addPixmap(normal, QIcon::Normal);
    result.addPixmap(normal, QIcon::Active);
    result.addPixmap(padded(tinted(source, size, dim)), QIcon::Disabled);
    return result;
}

QSize navIconSize(int symbolSize)
{
    return {symbolSize + symbolSize * 3 / 4, symbolSize};
}

int scaled(int pixels, const core::Session &session)
{
    return pixels * session.scalePercent() / 100;
}

} // namespace korvo::app::theme
