/*
 * Builds the side navigation: a brand header, a stacked widget with one button page per panel, a
 * separator and four selector buttons at the bottom. The Panel value is the index into
 * kSelectorIcons, the stack, m_panelLayouts, m_buttons, m_selectors and retranslate's names, so
 * all of them follow the enum order, Beenden first and Hauptmenue last. addButton puts page
 * buttons into a panel's page. selectPanel switches the stack, checks the matching selector and
 * retitles the bar. Beenden is never kept selected: choosing it returns the bar to Hauptmenue and
 * emits quitRequested.
 */
#include "app/shell/navigationbar.h"

#include "app/shell/navigationbutton.h"
#include "app/shell/theme.h"
#include "core/shell/session.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace korvo::app {

namespace {

// Ordered by Panel value, not reading order: entry 0 is Beenden's icon and entry 3 is
// Hauptmenue's.
const char *const kSelectorIcons[] = {"application-exit-symbolic", "x-office-presentation-symbolic",
                                      "drive-multidisk-symbolic", "view-app-grid-symbolic"};

} // namespace

NavigationBar::NavigationBar(const core::Session &session, QWidget *parent)
    : QFrame(parent)
    , m_session(session)
    , m_brand(new QLabel(this))
    , m_brandSub(new QLabel(this))
    , m_panelTitle(new QLabel(this))
    , m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("navigationBar"));
    setFixedWidth(theme::scaled(176, session));
    // The bar's colours through its palette: the labels and the stacked pages inherit it
    // and leave the background to the bar.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, theme::kSidebar);
    colours.setColor(QPalette::WindowText, theme::kSidebarText);
    setPalette(colours);
    setAutoFillBackground(true);
    // The bar keeps the palette set just above with normal text. The same colours object, now with
    // the muted text colour, goes to the subtitle and panel title, which keep the sidebar
    // background.
    colours.setColor(QPalette::WindowText, theme::kSidebarMuted);
    m_brandSub->setPalette(colours);
    m_panelTitle->setPalette(colours);

    QFont brandFont = m_brand->font();
    // The brand is four points larger than the session's large font.
    brandFont.setPointSize(session.fontSizeLarge() + 4);
    brandFont.setBold(true);
    m_brand->setFont(brandFont);
    m_brand->setText(QStringLiteral("Korvo"));
    m_brandSub->setObjectName(QStringLiteral("navBrandSub"));
    QFont subFont = m_brandSub->font();
    subFont.setPointSize(session.fontSizeSmall());
    m_brandSub->setFont(subFont);
    m_panelTitle->setObjectName(QStringLiteral("navPanelTitle"));
    QFont titleFont = m_panelTitle->font();
    titleFont.setPointSize(session.fontSizeSmall());
    titleFont.setBold(true);
    titleFont.setCapitalization(QFont::AllUppercase);
    titleFont.setLetterSpacing(QFont::PercentageSpacing, 108);
    m_panelTitle->setFont(titleFont);

    // One page per panel, Beenden included, so stack index equals Panel value. Beenden's page is
    // never shown, because selectPanel redirects it. Each page ends in a stretch, which addButton
    // keeps last so that buttons gather at the top.
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget(m_stack);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(2);
        pageLayout->addStretch();
        m_stack->addWidget(page);
        m_panelLayouts.append(pageLayout);
        m_buttons.append(QList<NavigationButton *>());
    }

    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("navSeparator"));
    separator->setFixedHeight(1);
    QPalette line = palette();
    line.setColor(QPalette::Window, theme::kSidebarStrong);
    separator->setPalette(line);
    separator->setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    const int margin = theme::scaled(8, session);
    // The top margin and the gap under the subtitle are twice margin. The gaps after the panel
    // title and the separator are half of it.
    layout->setContentsMargins(margin, margin * 2, margin, margin);
    layout->setSpacing(2);
    layout->addWidget(m_brand);
    layout->addWidget(m_brandSub);
    layout->addSpacing(margin * 2);
    layout->addWidget(m_panelTitle);
    layout->addSpacing(margin / 2);
    // Stretch factor 1 gives the stack all spare height, pushing the separator and the selectors
    // to the bottom.
    layout->addWidget(m_stack, 1);
    layout->addWidget(separator);
    layout->addSpacing(margin / 2);

    // Selectors in reading order: Hauptmenü, Lager, Auswertung, Beenden.
    const int iconSize = NavigationBar::iconSize(session);
    // Filled with nulls first, because the loop below runs in reading order and stores each
    // selector at its Panel index, which differs from that order.
    for (int i = 0; i < 4; ++i)
        m_selectors.append(nullptr);
    for (const Panel panel : {Hauptmenue, Lager, Auswertung, Beenden}) {
        auto *selector = new NavigationButton(NavigationButton::Kind::Selector, this);
        selector->setIcon(theme::navIcon(QString::fromLatin1(kSelectorIcons[panel]),
                                         theme::kSidebarText, iconSize));
        selector->setIconSize(theme::navIconSize(iconSize));
        // Beenden runs an action rather than staying selected, so it never shows as checked.
        selector->setCheckable(panel != Beenden);
        connect(selector, &QToolButton::clicked, this, [this, panel] { onSelector(panel); });
        layout->addWidget(selector);
        m_selectors[panel] = selector;
    }

    // retranslate skips missing selectors, but selectPanel dereferences all four, so it may only
    // run once the loop has filled them.
    retranslate();
    selectPanel(Hauptmenue);
}

QToolButton *NavigationBar::addButton(Panel panel, QAction *action)
{
    // The button is parented to the panel's page. The event filter lets eventFilter suppress its
    // redundant tooltips.
    auto *button = new NavigationButton(NavigationButton::Kind::Page, m_stack->widget(panel));
    button->setDefaultAction(action);
    const int iconSize = NavigationBar::iconSize(m_session);
    button->setIconSize(theme::navIconSize(iconSize));
    button->installEventFilter(this);
    QVBoxLayout *layout = m_panelLayouts.at(panel);
    // Inserts just before the closing stretch: the first button goes in at 0 (count 1), the second
    // at 1 (count 2), so buttons keep the order they were added in.
    layout->insertWidget(layout->count() - 1, button);
    m_buttons[panel].append(button);
    return button;
}

int NavigationBar::iconSize(const core::Session &session)
{
    return theme::scaled(15, session);
}

QList<QToolButton *> NavigationBar::buttons(Panel panel) const
{
    QList<QToolButton *> result;
    // value() yields an empty list for an index that has no entry.
    for (NavigationButton *button : m_buttons.value(panel))
        result.append(button);
    return result;
}

QToolButton *NavigationBar::selector(Panel panel) const
{
    // value() yields nullptr for an index outside 0 to 3.
    return m_selectors.value(panel);
}

void NavigationBar::selectPanel(Panel panel)
{
    // Beenden falls back to Hauptmenue, so m_current and the shown page are never Beenden.
    if (panel == Beenden)
        panel = Hauptmenue;
    m_current = panel;
    m_stack->setCurrentIndex(panel);
    // Only the selector at the chosen index stays checked; every other one is unchecked.
    for (int i = 0; i < m_selectors.size(); ++i)
        m_selectors.at(i)->setChecked(i == panel);
    // Refreshes the panel title, which comes from names[m_current].
    retranslate();
}

void NavigationBar::markCurrent(const QList<QAction *> &actions)
{
    // Goes through page buttons across all panels. A button is current exactly when its default
    // action is in the list, so an empty list clears every mark.
    for (const QList<NavigationButton *> &panel : std::as_const(m_buttons)) {
        for (NavigationButton *button : panel)
            button->setCurrent(actions.contains(button->defaultAction()));
    }
}

void NavigationBar::onSelector(Panel panel)
{
    // The bar returns to Hauptmenue before emitting, so it is already there whatever the receiver
    // does.
    if (panel == Beenden) {
        selectPanel(Hauptmenue);
        emit quitRequested();
        return;
    }
    selectPanel(panel);
}

bool NavigationBar::eventFilter(QObject *watched, QEvent *event)
{
    // A tooltip that only repeats the button's label says nothing: only the disabled
    // buttons' "later" note is shown.
    if (event->type() == QEvent::ToolTip) {
        auto *button = qobject_cast<QToolButton *>(watched);
        // Returning true swallows the ToolTip event. Only buttons from addButton have this filter;
        // selectors show their tooltips as usual.
        if (button && button->toolTip() == button->text())
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

void NavigationBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // A modal window took the mouse without a leave event: the button it was over would
    // keep its hover colour. Ask the mouse where it is now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Also reaches selectors and buttons on hidden stack pages. For a hidden button isVisible
        // is false, so it is cleared.
        for (NavigationButton *button : findChildren<NavigationButton *>()) {
            const bool under = button->isVisible()
                && button->rect().contains(button->mapFromGlobal(QCursor::pos()));
            // Only buttons whose flag differs are changed and repainted.
            if (button->testAttribute(Qt::WA_UnderMouse) != under) {
                button->setAttribute(Qt::WA_UnderMouse, under);
                button->update();
            }
        }
    }
    QFrame::changeEvent(event);
}

void NavigationBar::retranslate()
{
    // Listed in Panel index order, so names[i] labels m_selectors[i] and names[m_current] titles
    // the panel. The null check lets this run before all selectors exist.
    const QString names[] = {tr("Beenden"), tr("Auswertung"), tr("Lager"), tr("Hauptmenü")};
    for (int i = 0; i < m_selectors.size(); ++i) {
        if (m_selectors.at(i))
            m_selectors.at(i)->setText(names[i]);
    }
    m_brandSub->setText(tr("Materialmanagement"));
    m_panelTitle->setText(names[m_current]);
}

} // namespace korvo::app
