#pragma once

#include "core/addresses/addresscategory.h"
#include "core/addresses/addressfilter.h"
#include "core/ordering/mail.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QToolButton;

namespace korvo::core {
class Cursor;
class Installation;
class Session;
class UserInterface;
} // namespace korvo::core

namespace korvo::app {

class AddressDetailPage;
class AddressListPage;
class PageHost;

// The address book: the list page "Adressen" (page 4) and the address page "Adress"
// (page 5) over the installation's address cursor, the category and letter filter, and the
// address book's part in other pages: picking a company for a caller, the supplier lookup
// of an article, and the export to the clipboard.
//
// The pages are made here and handed to the host (the main window), which tells
// pageShown() which page it shows.
class AddressBook final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressBook)

public:
    static constexpr int kListPage = 4;
    static constexpr int kDetailPage = 5;
    // The grid layout file in the local folder.
    static constexpr int kGridNumber = 12;

    // The field of another page that receives a picked company (Rsprung 3 the article
    // editor's LFirma, 6 the order page's supplier, 7 the query page's supplier).
    struct PickTarget
    {
        std::function<QString()> text;                 // the field's current text
        std::function<void(const QString &)> receive;  // writes the company name into it
        std::function<void()> focus;                   // the field to go on with
    };

    AddressBook(core::Installation &installation, core::Session &session,
                core::UserInterface &ui, PageHost &host, QObject *parent = nullptr);
    ~AddressBook() override;

    AddressListPage *listPage() const;
    AddressDetailPage *detailPage() const;
    core::Cursor &addresses();
    core::Session &session() { return m_session; }
    core::UserInterface &ui() { return m_ui; }
    const core::AddressFilter &filter() const { return m_filter; }

    // --- entries from other places -----------------------------------------------------

    // "Adressen" / "&Adressdatei aufrufen" (the command checks level 5): the address book
    // on its own (modus 7), from the first address.
    void openAddressBook();
    // A caller picks a company: Rsprung := rsprung, Seite := the current page, the list.
    void pickFor(int rsprung);
    void setPickTarget(int rsprung, PickTarget target);
    // "Lieferant:" in the article editor: the supplier's address page (modus 223), or
    // "Firma in der Adress-Datenbank nicht enthalten". Nothing while a new article is
    // entered; level 1 is checked. True when the address page was shown.
    bool lookupSupplier(const QString &lfirma, bool creatingNewArticle);
    // "Adressdatei exportieren": the address book as tab-separated text on the clipboard.
    bool exportToClipboard();

    // The host shows a page (any page, so the title-bar button can follow).
    void pageShown(int index);

    // Mail and web addresses go through this (tests capture them).
    void setLinkOpener(core::LinkOpener opener) { m_opener = std::move(opener); }

    // --- the list page -------------------------------------------------------------------

    void chooseCategory(core::AddressCategory category);
    void chooseLetter(QChar letter);
    void showAll();
    // A click or Enter on a row.
    void pick(int row);
    // The first company (in the list) whose name starts with c; false when there is none.
    bool jumpTo(QChar c);
    void newAddress();
    bool saveLayout();
    void back();
    void leaveToDesktop();

    // --- the address page ----------------------------------------------------------------

    // "Speichern": refused with a message when "Firma:" is empty or blank.
    bool save();
    void cancelEdit();
    void copyBlock();
    void clearNotes();
    void deleteAddress();
    void sendMail();
    void openHomepage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool openTable();
    void dropUnsaved();
    void reloadList();
    void afterSaving();
    void retranslate();

    core::Installation &m_installation;
    core::Session &m_session;
    core::UserInterface &m_ui;
    PageHost &m_host;
    core::AddressFilter m_filter;
    QPointer<AddressListPage> m_list;
    QPointer<AddressDetailPage> m_detail;
    QPointer<QToolButton> m_newButton;
    QHash<int, PickTarget> m_targets;
    core::LinkOpener m_opener;
};

} // namespace korvo::app
