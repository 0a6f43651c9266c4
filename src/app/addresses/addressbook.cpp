/*
 * Drives the address list and address detail pages over the installation's address cursor,
 * creating each page only when first asked for and owning the "neue Adresse" button in the title
 * bar. The session carries the shared state: the mode, the page to return to and which caller a
 * picked name goes to. pickFor, lookupSupplier and openAddressBook set that state before showing a
 * page, and pageShown then reloads or loads the page from the cursor. pick, save, cancelEdit and
 * deleteAddress end by choosing the next page from the same state. Leaving the detail page always
 * cancels whatever the cursor still holds in editing.
 */
#include "app/addresses/addressbook.h"

#include "app/addresses/addressdetailpage.h"
#include "app/addresses/addresslistpage.h"
#include "app/addresses/addresstablemodel.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/pagehost.h"
#include "app/shell/theme.h"
#include "app/shell/windowmessages.h"
#include "core/addresses/addressblock.h"
#include "core/addresses/addressexport.h"
#include "core/addresses/addressmessages.h"
#include "core/addresses/pickrule.h"
#include "core/addresses/supplierlookup.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/access.h"
#include "core/shell/desktopopener.h"
#include "core/shell/installation.h"
#include "core/shell/opening.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace korvo::app {

AddressBook::PickTarget AddressBook::PickTarget::lineEdit(std::function<QLineEdit *()> field,
                                                          std::function<QWidget *()> next)
{
    PickTarget target;
    // The getters are called at each use, not once, so a field created later is found and one that
    // is gone gives empty text while receive and focus do nothing.
    target.text = [field] {
        const QLineEdit *edit = field();
        return edit ? edit->text() : QString();
    };
    target.receive = [field](const QString &name) {
        if (QLineEdit *edit = field())
            edit->setText(name);
    };
    target.focus = [next] {
        if (QWidget *widget = next())
            widget->setFocus(Qt::OtherFocusReason);
    };
    return target;
}

AddressBook::AddressBook(core::Installation &installation, core::Session &session,
                         core::UserInterface &ui, PageHost &host, QObject *parent)
    : PageController(installation, session, ui, host, parent)
    , m_opener(core::desktopLinkOpener())
{
    // "neue Adresse" in the title bar, shown only with the list.
    m_newButton = own(new QToolButton);
    // The button starts hidden; pageShown shows it only while the list page is up, and the event
    // filter keeps its text in the current language.
    m_newButton->setObjectName(u"titleNewAddressButton"_s);
    m_newButton->setIcon(theme::icon(u"document-new-symbolic"_s, theme::kAccent, 18));
    m_newButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_newButton->setAutoRaise(true);
    m_newButton->hide();
    m_newButton->installEventFilter(this);
    connect(m_newButton, &QToolButton::clicked, this, [this] { newAddress(); });
    m_host.addTitleBarWidget(m_newButton);
    retranslate();
}

AddressBook::~AddressBook()
{
    // Pages and button belong to the host once placed; those never placed are ours.
    deleteUnplaced();
}

AddressListPage *AddressBook::listPage()
{
    // Created on first use; its column layout is kept in a file in the workstation's local folder,
    // named after the grid number.
    if (!m_list) {
        m_list = own(new AddressListPage(
            *this, m_installation.paths().localFolder() + ColumnStateSaver::fileName(kGridNumber)));
    }
    return m_list;
}

AddressDetailPage *AddressBook::detailPage()
{
    if (!m_detail)
        m_detail = own(new AddressDetailPage(*this));
    return m_detail;
}

core::Cursor &AddressBook::addresses()
{
    return m_installation.addresses();
}

bool AddressBook::openTable()
{
    return m_installation.openAddressTable();
}

// --- entries -----------------------------------------------------------------------------

void AddressBook::dropUnsaved()
{
    // The address page edits a copy of the values; what it left unsaved must not be posted
    // by whatever moves the cursor next (an abandoned "neue Adresse" would be stored empty).
    core::Cursor &c = addresses();
    // Only a cursor in editing or inserting is cancelled; a browsing one keeps its position.
    if (c.isOpen() && c.state() != core::Cursor::State::Browse)
        c.cancel();
}

void AddressBook::openAddressBook()
{
    // The mode is set before the page is shown, because pageShown keeps the cursor's row only in
    // this mode and otherwise moves to the first row.
    m_session.setMode(core::Mode::AddressBook);
    dropUnsaved();
    if (addresses().isOpen())
        addresses().first();
    m_session.setReturnPage(m_host.currentPage());
    m_host.showPage(core::Page::AddressList);
}

void AddressBook::pickFor(core::PickerReturn target)
{
    // pick later looks this value up among the targets set with setPickTarget to learn which field
    // receives the name.
    m_session.setPickerReturn(target);
    m_session.setReturnPage(m_host.currentPage());
    m_host.showPage(core::Page::AddressList);
}

void AddressBook::setPickTarget(core::PickerReturn target, PickTarget field)
{
    m_targets.insert(target, std::move(field));
}

bool AddressBook::lookupSupplier(const QString &lfirma, bool creatingNewArticle)
{
    // While a new article is being created no lookup happens and the caller gets false at once.
    if (creatingNewArticle)
        return false;
    if (core::accessRefused(core::Action::SupplierAddress, m_installation.config().optionFlags(),
                            m_session, m_ui))
        return false;
    m_session.setReturnPage(m_host.currentPage());
    // The lookup is no pick, so no earlier pick target may stay active and receive a name.
    m_session.setPickerReturn(core::PickerReturn::None);
    switch (core::locateSupplier(addresses(), m_filter, m_ui, lfirma)) {
    case core::SupplierLookup::TableMissing:
        return false;
    case core::SupplierLookup::NotFound:
        m_ui.showMessage(m_session.programName(), core::supplierNotFoundText(),
                         core::UserInterface::Icon::None);
        return false;
    case core::SupplierLookup::Found:
        break;
    }
    // Only now: a lookup that found nothing leaves the editor in its own mode.
    m_session.setMode(core::Mode::SupplierLookup);
    m_host.showPage(core::Page::AddressDetail);
    return true;
}

bool AddressBook::exportToClipboard()
{
    const core::Page page = m_host.currentPage();
    const bool addressPageShown =
        page == core::Page::AddressList || page == core::Page::AddressDetail;
    const std::optional<QString> text = core::addressexport::run(
        addresses(), m_ui, core::AddressCaptions::current(), !addressPageShown);
    // Nothing reaches the clipboard and no status message appears when the export yields no text.
    if (!text)
        return false;
    QGuiApplication::clipboard()->setText(*text);
    m_host.showStatusMessage(messages::copiedToClipboard());
    return true;
}

void AddressBook::pageShown(core::Page page)
{
    if (m_newButton)
        m_newButton->setVisible(page == core::Page::AddressList);

    // Any page other than the detail page drops unsaved edits, so an address abandoned halfway is
    // never posted by a later cursor move.
    if (page != core::Page::AddressDetail)
        dropUnsaved();

    if (page == core::Page::AddressList) {
        // Coming from a new article, the list is shown as a picker for that article's supplier.
        if (m_session.mode() == core::Mode::NewArticle)
            m_session.setMode(core::Mode::NewArticleAddressPicker);
        if (openTable()) {
            core::Cursor &c = addresses();
            // The rows are refreshed on every showing; only in the address book mode the current
            // row is kept, any other mode starts at the first.
            c.refresh();
            if (m_session.mode() != core::Mode::AddressBook)
                c.first();
        }
        listPage()->reload();
        // After the rows are loaded: the default widths follow the contents.
        listPage()->prepareShow();
        listPage()->selectCurrent();
        const core::Mode mode = m_session.mode();
        if (mode == core::Mode::ArticleSearch || mode == core::Mode::AddressBook
            || mode == core::Mode::NewArticleAddressPicker)
            listPage()->focusGrid();
    } else if (page == core::Page::AddressDetail) {
        // The detail page is filled from the cursor's current record, which after newAddress is
        // the one just appended.
        detailPage()->load(addresses());
        detailPage()->prepareShow();
    }
}

// --- the list page -----------------------------------------------------------------------

void AddressBook::reloadList()
{
    if (m_list)
        m_list->reload();
}

void AddressBook::chooseCategory(core::AddressCategory category)
{
    // The filter is applied to the cursor itself, so the list, jumpTo and pick all see only the
    // chosen rows.
    m_filter.chooseCategory(category);
    m_filter.applyTo(addresses());
    m_host.setPageTitle(core::categoryHeading(category));
    listPage()->setCategoryListVisible(false);
    reloadList();
    // Typing a letter jumps in the filtered list at once.
    listPage()->focusGrid();
}

void AddressBook::chooseLetter(QChar letter)
{
    m_filter.chooseLetter(letter);
    m_filter.applyTo(addresses());
    reloadList();
}

void AddressBook::showAll()
{
    m_filter.switchOff();
    m_filter.applyTo(addresses());
    reloadList();
}

void AddressBook::pick(int row)
{
    core::Cursor &c = addresses();
    if (!c.isOpen())
        return;
    // An edit still open is cancelled before the move, so moving cannot post it.
    if (c.state() != core::Cursor::State::Browse)
        c.cancel();
    if (!c.moveTo(row))
        return;
    // The picked name is the record's Lieferant field; the caller's own text goes to decidePick
    // along with it.
    const QString name = c.record().text(u"Lieferant");
    const core::PickerReturn returnTo = m_session.pickerReturn();
    const auto target = m_targets.constFind(returnTo);
    const bool hasTarget = target != m_targets.constEnd();
    const QString callerText = hasTarget && target->text ? target->text() : QString();

    const core::PickDecision d = core::decidePick(m_session.mode(), returnTo, name, callerText,
                                                  m_session.questionCaption(), m_ui);
    if (d.cancelAddressEdit)
        c.cancel();
    // Here the function returns before the picker return is cleared, so the target stays set for a
    // later pick.
    if (d.showAddressPage) {
        m_host.showPage(core::Page::AddressDetail);
        return;
    }
    if (d.writeName && hasTarget && target->receive)
        target->receive(name);
    // The pick consumes the return target.
    m_session.setPickerReturn(core::PickerReturn::None);
    if (d.returnPage == core::Page::Desktop) {
        m_host.backToDesktop();
        return;
    }
    m_host.showPage(d.returnPage);
    // Focus moves on only after the return page is shown, so the widget it moves to is visible.
    if (hasTarget && target->focus)
        target->focus();
}

bool AddressBook::jumpTo(QChar ch)
{
    core::Cursor &c = addresses();
    // False when the table is closed or no Lieferant starts with the letter; the selection then
    // stays where it was.
    if (!c.isOpen() || !c.locatePrefix(u"Lieferant"_s, QString(ch)))
        return false;
    listPage()->selectCurrent();
    return true;
}

void AddressBook::newAddress()
{
    if (!openTable())
        return;
    core::Cursor &c = addresses();
    if (c.state() != core::Cursor::State::Browse)
        c.cancel();
    // On success the cursor is inserting an empty record; pageShown loads it into the detail page.
    if (!c.append()) {
        m_ui.showWarning(c.lastError());
        return;
    }
    m_host.showPage(core::Page::AddressDetail);
    detailPage()->focusFirma();
}

bool AddressBook::saveLayout()
{
    QString error;
    if (listPage()->layout().save(&error)) {
        m_host.showStatusMessage(messages::layoutSaved());
        return true;
    }
    m_ui.showWarning(error);
    return false;
}

void AddressBook::back()
{
    const core::Page page = m_session.returnPage();
    // The desktop is the idle desktop; an address page as target would go round in a circle.
    if (page == core::Page::Desktop || page == core::Page::AddressList
        || page == core::Page::AddressDetail)
        m_host.backToDesktop();
    else
        m_host.showPage(page);
}

void AddressBook::leaveToDesktop()
{
    m_host.backToDesktop();
}

// --- the address page --------------------------------------------------------------------

bool AddressBook::save()
{
    const QString firma = detailPage()->field(u"Lieferant"_s)->text();
    // Empty, one blank, or only blanks: no company name.
    if (firma.trimmed().isEmpty()) {
        m_ui.showWarning(core::messages::companyMissing());
        detailPage()->focusFirma();
        return false;
    }
    if (!openTable())
        return false;
    core::Cursor &c = addresses();
    bool ok = true;
    // From browsing, an existing record is edited and, without a valid record, a new one is
    // appended; a cursor already editing or inserting is used as it is.
    if (c.state() == core::Cursor::State::Browse)
        ok = c.record().isValid() ? c.edit() : c.append();
    // The values are stored and posted only when entering edit or insert worked; any failing step
    // shows the cursor's error and keeps the page.
    ok = ok && detailPage()->storeInto(c) && c.post();
    if (!ok) {
        m_ui.showWarning(c.lastError());
        return false;
    }
    afterSaving();
    m_host.showStatusMessage(messages::recordSaved());
    return true;
}

void AddressBook::cancelEdit()
{
    core::Cursor &c = addresses();
    // After cancelling, the detail page is refilled from the record as it is stored before the
    // page is left.
    c.cancel();
    detailPage()->load(c);
    afterSaving();
}

void AddressBook::afterSaving()
{
    // A supplier lookup started from the article editor goes back there and leaves its mode; every
    // other save or cancel returns to the list.
    if (m_session.mode() == core::Mode::SupplierLookup) {
        m_session.setMode(core::Mode::ArticleSearch);
        m_host.showPage(core::Page::ArticleEditor);
        return;
    }
    m_host.showPage(core::Page::AddressList);
}

void AddressBook::copyBlock()
{
    // The block is built from the values on the detail page.
    QGuiApplication::clipboard()->setText(core::addressBlock(detailPage()->values(addresses())));
    m_host.showStatusMessage(messages::copiedToClipboard());
}

void AddressBook::clearNotes()
{
    core::Cursor &c = addresses();
    // The cursor is put into editing so save posts the cleared notes; leaving the page without
    // saving cancels it again through dropUnsaved.
    if (c.state() == core::Cursor::State::Browse && c.record().isValid())
        c.edit();
    detailPage()->notes()->clear();
}

void AddressBook::deleteAddress()
{
    if (core::accessRefused(core::Action::DeleteAddress, m_installation.config().optionFlags(),
                            m_session, m_ui))
        return;
    // The question defaults to No, so just confirming the dialog deletes nothing.
    if (!m_ui.askYesNo(m_session.questionCaption(), m_session.deleteQuestion(),
                       core::UserInterface::DefaultAnswer::No))
        return;
    core::Cursor &c = addresses();
    // A record still being inserted was never stored, so cancelling is all it takes to drop it.
    if (c.state() == core::Cursor::State::Insert) {
        c.cancel();
    } else if (!c.remove()) {
        m_ui.showWarning(c.lastError());
        return;
    }
    m_host.showPage(core::Page::AddressList);
}

void AddressBook::sendMail()
{
    const QString email = detailPage()->field(u"Email"_s)->text().trimmed();
    // A blank email field does nothing.
    if (email.isEmpty())
        return;
    openLink(core::mailtoLink(email, core::messages::requestMailSubject(), QString(), QString()));
}

void AddressBook::openLink(const QString &link)
{
    // Without a mail program or browser to reach, the user hears of it.
    if (m_opener && !m_opener(link))
        m_ui.showMessage(m_session.programName(),
                         core::DesktopOpener::errorText(core::DesktopOpener::NoAssociation, link),
                         core::UserInterface::Icon::Warning);
}

void AddressBook::openHomepage()
{
    const QString text = detailPage()->field(u"homepage"_s)->text().trimmed();
    if (!text.contains("www."_L1) && !text.contains("WWW."_L1))
        return;
    // "www.example.com" alone is a web address, not a file name.
    const QUrl url = QUrl::fromUserInput(text);
    if (url.isValid())
        openLink(url.toString(QUrl::FullyEncoded));
}

bool AddressBook::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: the button's destructor sends events while it is only a QWidget any
    // more, and comparing with the QPointer casts it to a QToolButton.
    if (event->type() == QEvent::LanguageChange && watched == m_newButton)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void AddressBook::retranslate()
{
    // The button can be gone already, so it is checked before its texts are set.
    if (!m_newButton)
        return;
    m_newButton->setText(tr("neue Adresse"));
    m_newButton->setToolTip(tr("Neue Adresse einfügen"));
}

} // namespace korvo::app
