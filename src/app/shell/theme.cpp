/*
 * Sets up the program's look: a proxy style over Fusion, a fixed palette and the session's medium
 * font size. The bundled icons are built on TintedIconEngine. KorvoStyle gives three of the
 * style's standard icons a DeferredStandardIconEngine, so Fusion produces those icons only when
 * one is first painted, measured or queried. navIconSize and scaled turn design sizes into pixel
 * sizes.
 */
#include "app/shell/theme.h"

#include "app/shell/tintediconengine.h"
#include "core/shell/session.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace korvo::app::theme {

namespace {

// Example: "save" becomes ":/korvo/icons/save.svg".
QString iconPath(const QString &name)
{
    return QStringLiteral(":/korvo/icons/") + name + QStringLiteral(".svg");
}

// A standard icon of the style, fetched when it is first drawn or measured. The line
// edits' clear button and the menu bar's overflow button ask for theirs when they are made,
// and the fetching reads the icon theme or probes every image format plugin with the file,
// at start for a button that is seldom or never shown.
class DeferredStandardIconEngine final : public QIconEngine
{
public:
    // A QPointer holds the style, so a style that is destroyed reads as null rather than dangling.
    DeferredStandardIconEngine(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style)
        , m_which(which)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // This asks for the pixmap at a device pixel ratio of 1.0, so the size is taken as given.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        // The style's high-resolution pictures for a screen that scales.
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString iconName() override { return icon().name(); }
    QString key() const override { return QStringLiteral("KorvoDeferredStandardIcon"); }
    // A copy also carries the icon if it has already been fetched.
    QIconEngine *clone() const override { return new DeferredStandardIconEngine(*this); }

private:
    QIcon &icon()
    {
        // The optional tells "not yet fetched" apart from a fetched icon that is null. Either way,
        // the style is asked only once per engine.
        if (!m_icon) {
            // A style replaced meanwhile: the application's.
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            // With no style at all, a null icon is kept.
            m_icon = style ? style->standardIcon(m_which) : QIcon();
        }
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

// Fusion, with plain dialog buttons (no coloured symbols on "Ja", "Nein", "OK").
class KorvoStyle final : public QProxyStyle
{
public:
    // QProxyStyle takes ownership of the Fusion style it wraps.
    KorvoStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    { }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        switch (which) {
        case SP_LineEditClearButton:
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            // The engine asks baseStyle(), not this proxy. Asking the proxy would return another
            // deferred icon instead of Fusion's real one.
            return QIcon(new DeferredStandardIconEngine(baseStyle(), which));
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        // 0 tells dialog button boxes to show their buttons without icons.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void applyApplicationLook(QApplication &app, const core::Session &session)
{
    // QApplication takes ownership of the style it is given.
    app.setStyle(new KorvoStyle);

    // Starting from the style's standard palette keeps Fusion's colours for every role not set
    // below.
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
    // The session supplies the point size; the family stays the application's default.
    font.setPointSize(session.fontSizeMedium());
    app.setFont(font);
}

QIcon icon(const QString &name, const QColor &color, int size)
{
    // Not padded: the icon's size is the symbol's own square.
    return QIcon(new TintedIconEngine(iconPath(name), color, size, false));
}

QIcon navIcon(const QString &name, const QColor &color, int size)
{
    // Padded, leaving room to the right of the symbol.
    return QIcon(new TintedIconEngine(iconPath(name), color, size, true));
}

QSize navIconSize(int symbolSize)
{
    // Three quarters of the side is added to the width, rounded down. Example: 16 gives 28 × 16,
    // and 10 gives 17 × 10.
    return {symbolSize + symbolSize * 3 / 4, symbolSize};
}

int scaled(int pixels, const core::Session &session)
{
    // Integer arithmetic truncates. Example: 100 at 125 percent gives 125, and 10 at 125 percent
    // gives 12.
    return pixels * session.scalePercent() / 100;
}

} // namespace korvo::app::theme
