/*
 * Fits a tool bar's buttons into its width by stepping their style from text beside icon to text
 * under icon, text only and icon only, keeping the first that fits. fitToolBarButtons() makes one
 * ToolBarFitter per bar, a child of the bar that it finds again through a dynamic property. The
 * fitter's event filter refits on resize and show, and queued after font or language changes. Only
 * the buttons collected when the fitter was built are restyled, and neededWidth() estimates the
 * width by summing margins, the handle, separators and each visible widget's size hint.
 */
#include "app/addresses/toolbarfit.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace korvo::app {

namespace {

class ToolBarFitter final : public QObject
{
    Q_DISABLE_COPY_MOVE(ToolBarFitter)

public:
    // As a child of the bar, the fitter is deleted together with the bar.
    explicit ToolBarFitter(QToolBar &bar)
        : QObject(&bar)
        , m_bar(bar)
    {
        // Buttons placed as icons alone stay so.
        for (QAction *action : bar.actions()) {
            auto *button = qobject_cast<QToolButton *>(bar.widgetForAction(action));
            if (button && !button->icon().isNull()
                && button->toolButtonStyle() != Qt::ToolButtonIconOnly)
                m_buttons.append(button);
        }
        bar.installEventFilter(this);
    }

    void fit()
    {
        // Guards against fit() being entered again while the styles are being changed, for
        // instance from an event the restyling sends to the bar.
        if (m_fitting)
            return;
        m_fitting = true;
        const Qt::ToolButtonStyle styles[] = {Qt::ToolButtonTextBesideIcon,
                                              Qt::ToolButtonTextUnderIcon, Qt::ToolButtonTextOnly,
                                              Qt::ToolButtonIconOnly};
        // Styles are tried from widest to narrowest, and the loop stops at the first that fits;
        // icon only is kept even when still too wide, as nothing narrower remains. Example: a bar
        // 400 px wide, text beside needing 520 and text under needing 380 stops at text under.
        for (Qt::ToolButtonStyle style : styles) {
            setStyle(style);
            if (neededWidth() <= m_bar.width() || style == Qt::ToolButtonIconOnly)
                break;
        }
        m_fitting = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_bar) {
            switch (event->type()) {
            case QEvent::Resize:
            case QEvent::Show:
                fit();
                break;
            case QEvent::FontChange:
            case QEvent::LanguageChange:
                // The buttons take their new texts and fonts first.
                QMetaObject::invokeMethod(this, &ToolBarFitter::fit, Qt::QueuedConnection);
                break;
            default:
                break;
            }
        }
        // The event is never consumed, so the bar still handles it as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void setStyle(Qt::ToolButtonStyle style)
    {
        for (const QPointer<QToolButton> &button : std::as_const(m_buttons)) {
            // An entry turns null once its button is deleted, and such entries are skipped.
            if (button)
                button->setToolButtonStyle(style);
        }
    }

    // The width the bar needs to show every item without the overflow arrow.
    int neededWidth() const
    {
        const QMargins m = m_bar.contentsMargins();
        const int spacing = m_bar.layout() ? m_bar.layout()->spacing() : 0;
        const auto metric = [this](QStyle::PixelMetric pm) {
            return m_bar.style()->pixelMetric(pm, nullptr, &m_bar);
        };
        // The item margin is counted on both sides.
        int width = m.left() + m.right() + 2 * metric(QStyle::PM_ToolBarItemMargin);
        if (m_bar.isMovable())
            width += metric(QStyle::PM_ToolBarHandleExtent);
        for (QAction *action : m_bar.actions()) {
            if (!action->isVisible())
                continue;
            QWidget *w = m_bar.widgetForAction(action);
            if (action->isSeparator())
                width += metric(QStyle::PM_ToolBarSeparatorExtent);
            else if (w)
                width += qMax(0, qMax(w->sizeHint().width(), w->minimumSizeHint().width()));
            // Spacing is added after every visible item, the last one included.
            width += spacing;
        }
        return width;
    }

    QToolBar &m_bar;
    QList<QPointer<QToolButton>> m_buttons;
    bool m_fitting = false;
};

} // namespace

void fitToolBarButtons(QToolBar &bar)
{
    static const char *const kFitter = "korvoToolBarFitter";
    // The property holds the fitter as a QObject pointer; on the first call for a bar it is empty
    // and the fitter is made.
    auto *fitter = static_cast<ToolBarFitter *>(bar.property(kFitter).value<QObject *>());
    if (!fitter) {
        fitter = new ToolBarFitter(bar);
        bar.setProperty(kFitter, QVariant::fromValue<QObject *>(fitter));
    }
    // Every call fits at once, the first one included, right after the setup.
    fitter->fit();
}

} // namespace korvo::app
