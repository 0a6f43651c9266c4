#include "app/shell/pagearea.h"

#include "app/shell/placeholderpage.h"
#include "core/shell/messages.h"

namespace korvo::app {

namespace {

struct PageInfo
{
    const char *heading;
    const char *icon;
};

const PageInfo kPages[core::kPageCount] = {
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Übersicht"), "go-home-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Inventur"), "view-list-bullet-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Trefferliste"), "system-search-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Artikel-Editor"), "document-new-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Adressen"), "x-office-address-book-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Adresse"), "x-office-address-book-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Bestellen"), "document-send-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Archiv"), "package-x-generic-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Ausgabe-Historie"), "appointment-soon-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Dokumente"), "document-new-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Etiketten"), "printer-symbolic"},
    {QT_TRANSLATE_NOOP("korvo::app::PlaceholderPage", "Abfragebedingungen"), "x-office-spreadsheet-symbolic"},
};

} // namespace

PageArea::PageArea(QWidget *parent)
    : QStackedWidget(parent)
{
    for (const PageInfo &info : kPages)
        addWidget(new PlaceholderPage(info.heading, QString::fromLatin1(info.icon), this));
}

void PageArea::replacePage(core::Page page, QWidget *widget)
{
    const int index = core::pageIndex(page);
    QWidget *old = this->widget(index);
    const bool wasCurrent = currentIndex() == index;
    insertWidget(index, widget);
    if (old) {
        removeWidget(old);
        old->deleteLater();
    }
    if (wasCurrent)
        setCurrentIndex(index);
}

void PageArea::showPage(core::Page page)
{
    const int index = core::pageIndex(page);
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    emit pageShown(page);
}

QString PageArea::pageTitle(core::Page page)
{
    if (page > core::Page::Archive)
        return QString();
    return QStringLiteral("    ") + core::mainMsg(140 + core::pageIndex(page));
}

} // namespace korvo::app
