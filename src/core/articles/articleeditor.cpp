/*
 * Carries out the article editor's commands on the installation's article cursor and tells the
 * page what to do next. Edits go through setText, which checks permission and the price range and
 * starts editing on the first change. save() checks, posts and then checks the supplier against
 * the address table, while cancel() and remove() undo or delete. Between calls it keeps the last
 * saved article for copying, and whether an order quantity was typed together with the basket flag
 * as it stood before.
 */
#include "core/articles/articleeditor.h"

#include "core/articles/articlemessages.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "core/data/statements.h"
#include "core/shell/access.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace ar = articlerules;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ArticleEditor", text);
}

// Case-insensitive, so "menge" counts as an order field.
bool isOneOf(QStringView field, std::initializer_list<QStringView> names)
{
    for (QStringView name : names) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool ArticleEditor::isOrderField(QStringView field)
{
    return isOneOf(field, {u"Menge", u"Besteller", u"KST"});
}

bool ArticleEditor::isPickField(QStringView field)
{
    return isOneOf(field, {u"HFirma", u"Bemerkung", u"Lagerplatz", u"Maschine", u"Identnummer"});
}

ArticleEditor::ArticleEditor(Installation &installation, Session &session, UserInterface &ui)
    : m_installation(installation)
    , m_session(session)
    , m_ui(ui)
{ }

Cursor &ArticleEditor::articles()
{
    return m_installation.articles();
}

const Record &ArticleEditor::record()
{
    return articles().record();
}

bool ArticleEditor::hasRecord()
{
    // Tests isOpen first, so the record of a closed cursor is not consulted.
    return articles().isOpen() && record().isValid();
}

bool ArticleEditor::isNew()
{
    return articles().state() == Cursor::State::Insert;
}

// True in every state other than Browse, Insert included.
bool ArticleEditor::isEditing()
{
    return articles().state() != Cursor::State::Browse;
}

// Keeps the text in m_lastError and returns false, so callers can write "return fail(...)".
bool ArticleEditor::fail(const QString &text)
{
    m_lastError = text;
    return false;
}

bool ArticleEditor::readOnly() const
{
    return ar::isReadOnly(m_session.accessControlEnabled(), m_session.accessLevel());
}

bool ArticleEditor::prepareShow()
{
    Cursor &c = articles();
    // Only the NewArticle mode opens the table itself; the other modes need it open already.
    if (m_session.mode() == Mode::NewArticle && !c.isOpen())
        m_installation.openArticleTable();
    if (!c.isOpen())
        return false;
    // The address filter is cleared whenever the address table opens, so later supplier checks see
    // every address.
    if (m_installation.openAddressTable())
        m_installation.addresses().clearFilter();

    if (m_session.mode() == Mode::NewArticle) {
        // Unsaved changes never passed Save's checks: posting them now could store an
        // article without a name, so they are dropped.
        if (c.state() != Cursor::State::Browse)
            c.cancel();
        // The filter is cleared before appending, so the new article joins the unfiltered set.
        // Either step failing is shown, and the page is not shown.
        if (!c.clearFilter() || !c.append()) {
            m_ui.showWarning(c.lastError());
            return false;
        }
    }
    return true;
}

bool ArticleEditor::beginEdit()
{
    Cursor &c = articles();
    // Already editing or inserting: edit() is not called again.
    if (c.state() != Cursor::State::Browse)
        return true;
    if (!c.edit())
        return fail(c.lastError());
    return true;
}

bool ArticleEditor::setText(QStringView field, const QString &text)
{
    // A read-only user may still change Menge, Besteller and KST.
    if (readOnly() && !isOrderField(field))
        return fail(m_session.noPermissionText());
    // Checked before beginEdit, so a rejected price does not put the cursor into edit state.
    if (field.compare(u"Preis", Qt::CaseInsensitive) == 0 && !ar::isPriceInRange(text))
        return fail(tr("Der Wert \"%1\" passt nicht in das Feld %2.").arg(text, field.toString()));
    if (!beginEdit())
        return false;
    Cursor &c = articles();
    if (!c.setValue(field, text))
        return fail(c.lastError());
    return true;
}

void ArticleEditor::warnPrice()
{
    // When a callback is set it receives the title and lines; otherwise one warning box shows the
    // lines joined by newlines.
    if (m_information) {
        m_information(ar::priceWarningTitle(), ar::priceWarningLines());
        return;
    }
    m_ui.showMessage(ar::priceWarningTitle(), ar::priceWarningLines().join(u'\n'),
                     UserInterface::Icon::Warning);
}

bool ArticleEditor::supplierKnown(const QString &supplier)
{
    // Without an address table the supplier counts as known, so Save does not lead to creating
    // one.
    if (!m_installation.openAddressTable())
        return true;
    Cursor &addresses = m_installation.addresses();
    // As a side effect, the address cursor is left unfiltered and positioned on the match.
    addresses.clearFilter();
    return addresses.locatePrefix(u"Lieferant"_s, supplier);
}

ArticleEditor::Outcome ArticleEditor::save(const QString &typedPrice,
                                           const QString &typedPackingUnit)
{
    Cursor &c = articles();
    if (!c.isOpen() || !record().isValid())
        return {};

    // The price warning never stops the save.
    if (ar::priceNeedsWarning(typedPrice, typedPackingUnit, record().integer(u"PE")))
        warnPrice();
    // Remembered before the checks: a refused Save is remembered too.
    m_remembered = ar::RememberedArticle::fromRecord(record());

    // These checks run in every state, Browse included, and keep the editor open on the named
    // field.
    if (ar::isMissingText(record().text(u"Artikel"))) {
        m_ui.showWarning(messages::articleNameMissing());
        return {Next::Stay, u"Artikel"_s, {}};
    }
    if (ar::isMissingText(record().text(u"LFirma"))) {
        m_ui.showWarning(messages::supplierMissing());
        return {Next::Stay, u"LFirma"_s, {}};
    }

    if (c.state() != Cursor::State::Browse) {
        // Before posting, PE is forced to at least 1 and LMenge reset to 0.
        if (record().integer(u"PE") < 1)
            c.setValue(u"PE", 1);
        c.setValue(u"LMenge", 0);
        // This value check, unlike the text check above, drops the whole edit or insert and leaves
        // the editor.
        if (ar::isBlankValue(record().value(u"Artikel"))) {
            m_ui.showWarning(messages::articleNameMissing());
            c.cancel();
            return {Next::Desktop, {}, {}};
        }
        // Checked before posting, like the name: a supplier of blanks is refused without
        // leaving a half-complete article behind.
        if (ar::isBlankValue(record().value(u"LFirma"))) {
            m_ui.showWarning(messages::supplierMissing());
            c.cancel();
            return {Next::Desktop, {}, {}};
        }
        // A failed post keeps the editor and the cursor in edit state.
        if (!c.post()) {
            m_ui.showWarning(c.lastError());
            return {Next::Stay, {}, {}};
        }
    }
    // From here on the typed quantity counts as saved: cancel() no longer restores the basket
    // flag.
    m_quantityTyped = false;

    const QString supplier = record().text(u"LFirma");
    if (ar::isBlankValue(record().value(u"LFirma"))) {
        m_ui.showWarning(messages::supplierMissing());
        return {Next::Desktop, {}, {}};
    }

    // A list of several suppliers is not checked against the address table.
    if (!ar::namesSeveralSuppliers(supplier) && !supplierKnown(supplier)) {
        m_ui.showWarning(messages::supplierNotCreated());
        // The article is saved and stays so: nothing would post it again later, and an
        // article left in edit state blocks the grid and every other page that opens one.
        m_session.setMode(Mode::AddressBook);
        return {Next::NewSupplier, {}, supplier};
    }

    // In a search with fewer than two articles, the browser is skipped: a count of 1 leads to the
    // desktop.
    if (m_session.mode() == Mode::ArticleSearch)
        return {c.count() < 2 ? Next::Desktop : Next::Browser, {}, {}};
    return {Next::Desktop, {}, {}};
}

ArticleEditor::Next ArticleEditor::cancel()
{
    articles().cancel();
    // Restores the flag from before the first typed quantity: false, set true by typing, becomes
    // false again.
    if (m_quantityTyped)
        m_session.setBasketListStale(m_mbFlagBefore);
    m_quantityTyped = false;
    return m_session.mode() == Mode::ArticleSearch ? Next::Browser : Next::Desktop;
}

ArticleEditor::Next ArticleEditor::remove()
{
    if (accessRefused(Action::DeleteArticle, m_installation.config().optionFlags(), m_session,
                      m_ui))
        return Next::Stay;
    if (m_ui.askYesNo(m_session.questionCaption(), m_session.deleteQuestion(),
                      UserInterface::DefaultAnswer::No)) {
        Cursor &c = articles();
        if (!c.remove()) {
            m_ui.showWarning(c.lastError());
            return Next::Stay;
        }
        m_quantityTyped = false;
    }
    // Browser is returned also when the user answered No.
    return Next::Browser;
}

bool ArticleEditor::copyRemembered()
{
    if (!m_remembered.filled)
        return fail(tr("Es wurde noch kein Datensatz gespeichert, der kopiert werden könnte."));
    Cursor &c = articles();
    // Copying needs a record being inserted or edited; the user sees a warning, and the caller
    // gets the error.
    if (c.state() == Cursor::State::Browse) {
        m_ui.showWarning(tr("Kopieren ist nur in einen neuen oder geänderten Datensatz möglich."));
        return fail(tr("Der Datensatz ist nicht im Bearbeitungsmodus."));
    }
    if (!m_remembered.writeInto(c)) {
        m_ui.showWarning(c.lastError());
        return fail(c.lastError());
    }
    return true;
}

bool ArticleEditor::setPriceUnit(qint64 priceUnit)
{
    return setText(u"PE", QString::number(priceUnit));
}

bool ArticleEditor::setQuantityUnit(int index)
{
    // Index 0 to 9 maps to BE 1 to 10: 0 gives "1", 1 gives "2".
    if (index < 0 || index > 9)
        return fail(tr("Unbekannte Mengeneinheit."));
    return setText(u"BE", QString::number(index + 1));
}

void ArticleEditor::orderQuantityTyped()
{
    // Only the first typed quantity records the earlier flag, so repeated typing keeps the
    // original value.
    if (!m_quantityTyped) {
        m_mbFlagBefore = m_session.basketListStale();
        m_quantityTyped = true;
    }
    m_session.setBasketListStale(true);
}

bool ArticleEditor::checkWithdrawal()
{
    // No record counts as zero stock, as does a Bestand of 0 or below.
    if (hasRecord() && record().integer(u"Bestand") > 0)
        return true;
    m_ui.showWarning(messages::stockZero());
    return false;
}

std::optional<QStringList> ArticleEditor::pickValues(QStringView field)
{
    if (!isPickField(field)) {
        fail(tr("Das Feld %1 hat keine Auswahlliste.").arg(field.toString()));
        return std::nullopt;
    }
    Statements statements(m_installation.database());
    auto values = statements.distinctValues(field.toString(), true);
    if (!values)
        fail(statements.lastError());
    return values;
}

QStringList ArticleEditor::technicalGroups()
{
    Statements statements(m_installation.database());
    // A failed query gives an empty list, and no error is kept.
    return statements.technicalGroups().value_or(QStringList());
}

std::array<QString, 5> ArticleEditor::technicalCaptions(const QString &group)
{
    Statements statements(m_installation.database());
    if (const auto row = statements.technicalGroup(group))
        return row->captions;
    // An unknown group gives five empty captions.
    return {};
}

ar::StatusLine ArticleEditor::statusLine(const QDate &today)
{
    return ar::statusLine(record(), today);
}

} // namespace korvo::core
