#include "app/shell/pagearea.h"

#include "app/shell/placeholderpage.h"
#include "app/shell/windowmessages.h"

namespace korvo::app {

namespace {

struct PageInfo
{
    const char *heading;
    const char *icon;
};

const PageInfo kPages[PageArea::PageCount] = {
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

void PageArea::replacePage(int index, QWidget *page)
{
    QWidget *old = widget(index);
    const bool wasCurrent = currentIndex() == index;
    insertWidget(index, page);
    if (old) {
        removeWidget(old);
        old->deleteLater();
    }
    if (wasCurrent)
        setCurrentIndex(index);
}

void PageArea::showPage(int index)
{
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
    emit pageShown(index);
}

QString PageArea::pageTitle(int index)
{
    QString title;
    switch (index) {
    case Desktop:
        title = messages::overviewTitle();
        break;
    case Inventurabfrage:
        title = messages::desktopOrderPadTitle();
        break;
    case Mbrowser:
        title = messages::searchHitListTitle();
        break;
    case DFenster:
        title = messages::recordEditorTitle();
        break;
    case Adressen:
        title = messages::addressOverviewTitle();
        break;
    case Adress:
        title = messages::addressDetailsTitle();
        break;
    case Bestell:
        title = messages::orderArticlesTitle();
        break;
    case Archiv:
        title = messages::databaseQueryTitle();
        break;
    default:
        return QString();
    }
    return QStringLiteral("    ") + title;
}

} // namespace korvo::app
