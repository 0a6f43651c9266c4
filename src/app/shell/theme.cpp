#include "app/shell/theme.h"

#include "app/shell/tintediconengine.h"
#include "core/shell/session.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

namespace korvo::app::theme {

namespace {

QString iconPath(const QString &name)
{
    return QStringLiteral(":/korvo/icons/") + name + QStringLiteral(".svg");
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
    return QIcon(new TintedIconEngine(iconPath(name), color, size, false));
}

QIcon navIcon(const QString &name, const QColor &color, int size)
{
    return QIcon(new TintedIconEngine(iconPath(name), color, size, true));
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
