#pragma once

#include "core/articles/articlerules.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace korvo::core {

class Cursor;
class Installation;
class Record;
class Session;
class UserInterface;

// The working of the article editor page without its window: the record it edits (the
// installation's article cursor), Save with its checks in their order, Cancel, Delete,
// Copy of the remembered record, the units, the order quantity, the pick lists and the
// technical-data captions. The page shows the record and calls these; each command says
// which page comes next.
class ArticleEditor final
{
public:
    // Where the main window goes after a command.
    enum class Next {
        Stay,        // the editor stays; focus names the field for the cursor (may be empty)
        Desktop,     // back to the desktop
        Browser,     // the article grid
        NewSupplier, // the address book with a new address for the supplier (Mode::AddressBook)
    };
    struct Outcome
    {
        Next next = Next::Stay;
        QString focus;       // Stay: field to put the cursor into
        QString newSupplier; // NewSupplier: the company name of the new address
    };

    // Fields a user with a low level may still change (the order box).
    static bool isOrderField(QStringView field);
    // The fields with a pick list: HFirma, Bemerkung, Lagerplatz, Maschine, Identnummer.
    static bool isPickField(QStringView field);

    ArticleEditor(Installation &installation, Session &session, UserInterface &ui);
    ArticleEditor(const ArticleEditor &) = delete;
    ArticleEditor &operator=(const ArticleEditor &) = delete;

    Cursor &articles();
    // The record shown: the edit buffer while editing, else the current record.
    const Record &record();
    bool hasRecord();
    // An appended record that has not been saved yet.
    bool isNew();
    bool isEditing();

    // Showing the page. False when the article table is not open (the page then shows no
    // record). Opens the address table and switches its filter off; for a new article starts a
    // new article (the article filter goes off, unsaved changes of another record are
    // dropped, a record with the new-article values is appended).
    bool prepareShow();

    // The fields are read-only for this user (access control and level).
    bool readOnly() const;

    // Typing into a field: the record goes into edit state and takes the text (an empty
    // text is null; numbers as typed, either decimal separator for the price). False with
    // lastError() for a text the field cannot take, or a field this user may not change.
    bool beginEdit();
    bool setText(QStringView field, const QString &text);
    QString lastError() const { return m_lastError; }

    // "Fertig" / "Speichern" / Enter in a short order quantity. typedPrice and
    // typedPackingUnit are the texts of the price and packing-unit edits (for the
    // plausibility warning).
    Outcome save(const QString &typedPrice, const QString &typedPackingUnit);
    // "Abbrechen": drops the pending changes and an unsaved new article.
    Next cancel();
    // "Löschen": the access check for deleting, then the delete question; Stay when refused or when deleting
    // failed (its error shown), Browser otherwise.
    Next remove();

    // "Copy": the remembered record into the record being edited. False when nothing is
    // remembered yet, or the record is not being edited or inserted (the refusal is shown).
    bool copyRemembered();
    const articlerules::RememberedArticle &remembered() const { return m_remembered; }

    // Price unit choice (1 or 100) and quantity unit choice (list index 0..9).
    bool setPriceUnit(qint64 priceUnit);
    bool setQuantityUnit(int index);

    // Any typing in the order quantity: the desktop's order list needs a rebuild. Cancel
    // takes that mark back (an earlier mark stays).
    void orderQuantityTyped();
    // "Entnahme": true when there is stock to withdraw; otherwise "Bestand = 0 !".
    bool checkWithdrawal();

    // The values of a pick-list field in the database, sorted, without empty ones.
    std::optional<QStringList> pickValues(QStringView field);
    // The technical-data groups, and the five captions of one (empty without a row).
    QStringList technicalGroups();
    std::array<QString, 5> technicalCaptions(const QString &group);

    articlerules::StatusLine statusLine(const QDate &today = QDate::currentDate());

    // Shows the price plausibility warning (title and lines); the default is a message box.
    using InformationSink = std::function<void(const QString &title, const QStringList &lines)>;
    void setInformationSink(InformationSink sink) { m_information = std::move(sink); }

private:
    bool fail(const QString &text);
    // The address table has a company whose name starts with supplier. True also when the
    // table cannot be opened (that is reported), so the article is not held up.
    bool supplierKnown(const QString &supplier);
    void warnPrice();

    Installation &m_installation;
    Session &m_session;
    UserInterface &m_ui;
    articlerules::RememberedArticle m_remembered;
    InformationSink m_information;
    QString m_lastError;
    bool m_quantityTyped = false;
    bool m_mbFlagBefore = false;
};

} // namespace korvo::core
