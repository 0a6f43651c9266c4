/*
 * Keeps one stack slot per page. Each slot starts as an empty QWidget with a factory that makes a
 * PlaceholderPage. page() runs a slot's factory once, on first request, and swaps the result in
 * through replacePage. A page counts as built exactly when no factory remains for it, so
 * setPageFactory on an already built page makes the next page() build and replace it again.
 * showPage builds through page(), then switches and always emits pageShown. pageTitle is
 * independent of the stack.
 */
#include "app/shell/pagearea.h"

#include "app/shell/placeholderpage.h"
#include "app/shell/windowmessages.h"

namespace korvo::app {

namespace {

// heading is untranslated source text marked in the PlaceholderPage context, where
// PlaceholderPage's tr looks it up. icon is a theme icon name.
struct PageInfo
{
    const char *heading;
    const char *icon;
};

// Entry i belongs to page index i, so the table follows the core page order.
const PageInfo kPages[core::kPageCount] = {
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Übersicht"), "go-home-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Inventur"), "view-list-bullet-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Trefferliste"), "system-search-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Artikel-Editor"), "document-new-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Adressen"),
     "x-office-address-book-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Adresse"), "x-office-address-book-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Bestellen"), "document-send-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Archiv"), "package-x-generic-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Ausgabe-Historie"),
     "appointment-soon-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Dokumente"), "document-new-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Etiketten"), "printer-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Abfragebedingungen"),
     "x-office-spreadsheet-symbolic"},
};

} // namespace

PageArea::PageArea(QWidget *parent)
    : QStackedWidget(parent)
{
    for (int index = 0; index < core::kPageCount; ++index) {
        addWidget(new QWidget(this));
        const PageInfo &info = kPages[index];
        // The lambda holds its own copy of the table entry.
        m_factories.insert(index, [info] {
            return new PlaceholderPage(info.heading, QString::fromLatin1(info.icon));
        });
    }
}

void PageArea::replacePage(core::Page page, QWidget *widget)
{
    const int index = core::pageIndex(page);
    QWidget *old = this->widget(index);
    const bool wasCurrent = currentIndex() == index;
    // insertWidget shifts the old widget up one slot. After the old widget is removed, the new one
    // sits at index, and wasCurrent puts it back on show.
    insertWidget(index, widget);
    if (old) {
        removeWidget(old);
        // Deleted once control returns to the event loop, not during this call.
        old->deleteLater();
    }
    if (wasCurrent)
        setCurrentIndex(index);
    // With its factory gone, the page counts as built.
    m_factories.remove(index);
}

void PageArea::setPageFactory(core::Page page, Factory factory)
{
    const int index = core::pageIndex(page);
    // Indices outside the stack are ignored.
    if (index >= 0 && index < count())
        m_factories.insert(index, std::move(factory));
}

QWidget *PageArea::page(core::Page page)
{
    const int index = core::pageIndex(page);
    if (index < 0 || index >= count())
        return nullptr;
    // Taken out first: whatever the factory sets off finds the page being built.
    if (Factory factory = m_factories.take(index)) {
        if (QWidget *built = factory())
            replacePage(page, built);
    }
    return widget(index);
}

bool PageArea::isBuilt(core::Page page) const
{
    return !m_factories.contains(core::pageIndex(page));
}

void PageArea::showPage(core::Page page)
{
    const int index = core::pageIndex(page);
    // An index outside the stack is ignored, and no signal is sent.
    if (index < 0 || index >= count())
        return;
    this->page(page);
    setCurrentIndex(index);
    // Emitted even when the page was already current.
    emit pageShown(page);
}

QString PageArea::pageTitle(core::Page page)
{
    QString title;
    // Only these eight pages get a title; any other page returns an empty string.
    switch (page) {
    case core::Page::Desktop:
        title = messages::overviewTitle();
        break;
    case core::Page::InventoryQuery:
        title = messages::desktopOrderPadTitle();
        break;
    case core::Page::ArticleGrid:
        title = messages::searchHitListTitle();
        break;
    case core::Page::ArticleEditor:
        title = messages::recordEditorTitle();
        break;
    case core::Page::AddressList:
        title = messages::addressOverviewTitle();
        break;
    case core::Page::AddressDetail:
        title = messages::addressDetailsTitle();
        break;
    case core::Page::Order:
        title = messages::orderArticlesTitle();
        break;
    case core::Page::Archive:
        title = messages::databaseQueryTitle();
        break;
    default:
        return QString();
    }
    // Prefixes four spaces, so a message "X" becomes "    X".
    return QStringLiteral("    ") + title;
}

} // namespace korvo::app
