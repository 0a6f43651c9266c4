#pragma once

#include "core/addresses/addresscategory.h"
#include "core/addresses/addressfilter.h"
#include "core/ordering/mail.h"
#include "core/shell/page.h"

#include "app/shell/pagecontroller.h"

#include <QHash>
#include <QPointer>

#include <functional>

class QLineEdit;
class QToolButton;

namespace korvo::core {
class Cursor;
} // namespace korvo::core

namespace korvo::app {

class AddressDetailPage;
class AddressListPage;

// The address book: the list page "Adressen" and the address page over the installation's
// address cursor, the category and letter filter, and the address book's part in other
// pages: picking a company for a caller, the supplier lookup of an article, and the export
// to the clipboard.
//
// The pages are made here and handed to the host (the main window), which tells
// pageShown() which page it shows.
class AddressBook final : public PageController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AddressBook)

public:
    // The grid layout file in the local folder.
    static constexpr int kGridNumber = 12;

    // The field of another page that receives a picked company (the article editor's
    // LFirma, the order page's supplier, the query page's supplier).
    struct PickTarget
    {
        std::function<QString()> text;                // the field's current text
        std::function<void(const QString &)> receive; // writes the company name into it
        std::function<void()> focus;                  // the field to go on with

        // A line edit of a page that may not be built yet, and the field after it.
        static PickTarget lineEdit(std::function<QLineEdit *()> field,
                                   std::function<QWidget *()> next);
    };

    AddressBook(core::Installation &installation, core::Session &session, core::UserInterface &ui,
                PageHost &host, QObject *parent = nullptr);
    ~AddressBook() override;

    // The pages, built on first use.
    AddressListPage *listPage();
    AddressDetailPage *detailPage();
    core::Cursor &addresses();
    const core::AddressFilter &filter() const { return m_filter; }

    // --- entries from other places -----------------------------------------------------

    // "Adressen" / "&Adressdatei aufrufen" (the command checks level 5): the address book
    // on its own (Mode::AddressBook), from the first address.
    void openAddressBook();
    // A caller picks a company: the pick returns to target, "zurück" to the current page;
    // shows the list.
    void pickFor(core::PickerReturn target);
    void setPickTarget(core::PickerReturn target, PickTarget field);
    // "Lieferant:" in the article editor: the supplier's address page (Mode::SupplierLookup), or
    // "Firma in der Adress-Datenbank nicht enthalten". Nothing while a new article is
    // entered; level 1 is checked. True when the address page was shown.
    bool lookupSupplier(const QString &lfirma, bool creatingNewArticle);
    // "Adressdatei exportieren": the address book as tab-separated text on the clipboard.
    bool exportToClipboard();

    // The host shows a page (any page, so the title-bar button can follow).
    void pageShown(core::Page page) override;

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
    // Opens a mail or web link; says so when no program could be reached.
    void openLink(const QString &link);

    core::AddressFilter m_filter;
    QPointer<AddressListPage> m_list;
    QPointer<AddressDetailPage> m_detail;
    QPointer<QToolButton> m_newButton;
    QHash<core::PickerReturn, PickTarget> m_targets;
    core::LinkOpener m_opener;
};

} // namespace korvo::app
