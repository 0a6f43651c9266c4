/*
 * Tests ArticleEditor, which edits, checks and stores one article against a real test database
 * through an Installation and a Session. init builds a temporary directory, a scratch server
 * database, a scripted user interface, the Installation, the Session and the editor, then adds two
 * suppliers to the address table. Its information sink records only warning titles in m_warnings.
 * The helpers startNew and openExisting set a session mode and call prepareShow, type feeds field
 * texts through the editor, and stored and storedCount read table bank1 directly, so every check
 * sees what was really saved.
 */
#include "core/articles/articledataset.h"
#include "core/articles/articleeditor.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/record.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"
#include "support/testbackend.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo::core;
using Next = ArticleEditor::Next;

class TestArticleEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KORVO_REQUIRE_TEST_BACKEND();
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_place = std::make_unique<korvo::test::ScratchDatabase>();
        QVERIFY(m_place->isOk());
        // Points the temporary directory at the scratch database before the Installation built on
        // that same directory loads its configuration.
        QVERIFY(korvo::test::useServerDatabase(m_dir->path(), m_place->location()));
        m_ui = std::make_unique<ScriptedUserInterface>();
        m_language = std::make_unique<Language>();
        m_inst = std::make_unique<Installation>(Paths(m_dir->path()), *m_ui, *m_language);
        m_inst->loadConfiguration(Installation::Upgrade::Never);
        // Each test needs the database opened by the Installation; the editor works on it through
        // the Installation.
        QVERIFY(m_inst->databaseOpen());
        m_session = std::make_unique<Session>();
        m_session->updateStrings();
        m_editor = std::make_unique<ArticleEditor>(*m_inst, *m_session, *m_ui);
        // Only the title of each warning is kept, for the price warning test; the clear afterwards
        // starts every test with an empty list.
        m_editor->setInformationSink(
            [this](const QString &title, const QStringList &) { m_warnings.append(title); });
        m_warnings.clear();

        // Two known suppliers in table adress; save_supplier matches typed supplier names against
        // them.
        Cursor a(m_inst->database(), u"adress"_s);
        QVERIFY(a.open());
        for (const QString &name : {u"Müller GmbH"_s, u"Schrauben-Huber"_s}) {
            QVERIFY(a.append());
            QVERIFY(a.setValue(u"Lieferant", name));
            QVERIFY(a.post());
        }
    }
    void cleanup()
    {
        // Teardown runs from the editor down, so each object goes before the ones it was handed by
        // reference when it was built.
        m_editor.reset();
        m_session.reset();
        m_inst.reset();
        m_language.reset();
        m_ui.reset();
        m_place.reset();
        m_dir.reset();
    }

    void newArticle_startsWithPresetValues()
    {
        startNew();
        QVERIFY(m_editor->isNew());
        const Record &r = m_editor->record();
        // A new article starts with PE, BE and VPE at 1 and the four quantity fields at 0, while
        // name and price stay null.
        for (const char16_t *field : {u"PE", u"BE", u"VPE"})
            QCOMPARE(r.value(field), QVariant(qlonglong(1)));
        for (const char16_t *field : {u"Mindest", u"Nmenge", u"Bestand", u"LMenge"})
            QCOMPARE(r.value(field), QVariant(qlonglong(0)));
        QVERIFY(r.isNull(u"Artikel"));
        QVERIFY(r.isNull(u"Preis"));
    }

    void newArticle_switchesArticleFilterOff_andDropsUnsavedChanges()
    {
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        Cursor &c = m_inst->articles();
        // A filter that accepts nothing, to show that starting a new article turns the article
        // filter off.
        QVERIFY(c.setFilter([](const Record &) { return false; }));
        QVERIFY(c.isFiltered());
        startNew();
        QVERIFY(!c.isFiltered());
        QVERIFY(m_editor->setText(u"Artikel", u"halb eingegeben"_s));
        // The half-typed article from the first start is dropped, so only Relais stays stored.
        startNew(); // "neuer Artikel" again before saving
        QCOMPARE(storedCount(), 1);
    }

    void save_completeArticle_isStoredAndGoesToDesktop()
    {
        startNew();
        type({{u"Artikel", u"Kugellager 6204-2RS"_s},
              {u"LFirma", u"Müller GmbH"_s},
              {u"Preis", u"12,50"_s},
              {u"Bestand", u"7"_s}});
        const ArticleEditor::Outcome o = save();
        QCOMPARE(o.next, Next::Desktop);
        QVERIFY(m_ui->messages.isEmpty());
        const Record r = stored(u"Kugellager 6204-2RS"_s);
        // Money keeps four decimal places: 12,50 becomes 12.50 × 10000 = 125000 units.
        QCOMPARE(r.money(u"Preis"), Money::fromUnits(125000));
        QCOMPARE(r.integer(u"Bestand"), 7);
        // LMenge was never typed and keeps its preset 0.
        QCOMPARE(r.integer(u"LMenge"), 0);
        QVERIFY(!m_editor->isEditing());
    }

    void save_quotesAndSqlCharacters_storedUnchanged()
    {
        // Quotes, a semicolon and SQL text in the name must be stored exactly as typed.
        const QString name = u"O'Brien \"6204\"; DROP TABLE bank1; --"_s;
        startNew();
        type({{u"Artikel", name}, {u"LFirma", u"Müller GmbH"_s}, {u"Bemerkung", u"50% 'x'"_s}});
        QCOMPARE(save().next, Next::Desktop);
        QCOMPARE(stored(name).text(u"Bemerkung"), u"50% 'x'"_s);
    }

    void save_missingName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("staysInEdit");

        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one blank") << u" "_s << true;
        // Empty and single-blank names keep the editor open with focus on Artikel; from two blanks
        // on the same message is shown but the editor leaves for the desktop. Nothing is stored in
        // any row.
        QTest::newRow("two blanks, refused at posting") << u"  "_s << false;
        QTest::newRow("three blanks") << u"   "_s << false;
    }
    void save_missingName()
    {
        QFETCH(QString, name);
        QFETCH(bool, staysInEdit);
        startNew();
        type({{u"Artikel", name}, {u"LFirma", u"Müller GmbH"_s}});
        const ArticleEditor::Outcome o = save();
        QCOMPARE(m_ui->messageTexts(),
                 QStringList{u"Datensatz nicht vollständig (Artikelname) !"_s});
        // The message is shown with the caption expected for info boxes.
        QCOMPARE(m_ui->messages.first().caption, u"Korvo Info:"_s);
        if (staysInEdit) {
            QCOMPARE(o.next, Next::Stay);
            QCOMPARE(o.focus, u"Artikel"_s);
            QVERIFY(m_editor->isNew());
        } else {
            QCOMPARE(o.next, Next::Desktop);
            QVERIFY(!m_editor->isEditing());
        }
        QCOMPARE(storedCount(), 0);
    }

    void save_missingSupplier_data()
    {
        QTest::addColumn<QString>("lfirma");
        QTest::addColumn<bool>("staysInEdit");

        // The same split as for the name: empty and single-blank suppliers stay in edit with focus
        // on LFirma, two blanks leave.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("one blank") << u" "_s << true;
        QTest::newRow("two blanks") << u"  "_s << false;
    }
    void save_missingSupplier()
    {
        QFETCH(QString, lfirma);
        QFETCH(bool, staysInEdit);
        startNew();
        type({{u"Artikel", u"Relais"_s}, {u"LFirma", lfirma}});
        const ArticleEditor::Outcome o = save();
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Datensatz nicht vollständig (Lieferant) !"_s});
        QCOMPARE(o.next, staysInEdit ? Next::Stay : Next::Desktop);
        if (staysInEdit)
            QCOMPARE(o.focus, u"LFirma"_s);
        // Never half saved: an article without supplier is not stored.
        QCOMPARE(storedCount(), 0);
    }

    void save_existingArticleNameBlanked_keepsStoredValues()
    {
        // An existing article whose name is blanked to two blanks: the save goes on to the
        // desktop, but none of the typed changes reach the table, so Bestand stays at 0 instead of
        // 99.
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        type({{u"Artikel", u"  "_s}, {u"Bestand", u"99"_s}});
        QCOMPARE(save().next, Next::Desktop);
        const Record r = stored(u"Relais"_s);
        QCOMPARE(r.integer(u"Bestand"), 0);
    }

    void save_supplier_data()
    {
        QTest::addColumn<QString>("lfirma");
        QTest::addColumn<bool>("newAddress");

        QTest::newRow("known") << u"Müller GmbH"_s << false;
        // Suppliers are found by a case-insensitive prefix, so "müller" matches Müller GmbH; a
        // hyphen in the name is no obstacle.
        QTest::newRow("prefix, other case") << u"müller"_s << false;
        QTest::newRow("with a hyphen") << u"Schrauben-Huber"_s << false;
        QTest::newRow("unknown") << u"Neue Firma KG"_s << true;
        // A text with a comma counts as several suppliers and is never looked up, so no new
        // address is asked for.
        QTest::newRow("several suppliers are never looked up") << u"Neue Firma, Andere"_s << false;
    }
    void save_supplier()
    {
        QFETCH(QString, lfirma);
        QFETCH(bool, newAddress);
        startNew();
        type({{u"Artikel", u"Relais"_s}, {u"LFirma", lfirma}});
        const ArticleEditor::Outcome o = save();
        // Every row stores the article, whether or not the supplier is known.
        QCOMPARE(storedCount(), 1);
        if (newAddress) {
            QCOMPARE(m_ui->messageTexts(), QStringList{u"Lieferant noch nicht angelegt ! "_s});
            // An unknown supplier is reported, handed back in newSupplier and switches the session
            // to the address book, while the article is already saved and the editor is no longer
            // editing.
            QCOMPARE(o.next, Next::NewSupplier);
            QCOMPARE(o.newSupplier, lfirma);
            QCOMPARE(m_session->mode(), korvo::core::Mode::AddressBook);
            // Saved and left saved while the address is completed: the grid can open
            // articles again.
            QVERIFY(!m_editor->isEditing());
        } else {
            QVERIFY(m_ui->messages.isEmpty());
            QCOMPARE(o.next, Next::Desktop);
        }
    }

    void save_fromSearch_returnsToGridUnlessOnlyOneArticle()
    {
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        type({{u"Menge", u"3"_s}});
        // With one article the save returns to the desktop; once a second article exists, a save
        // from the search returns to the grid.
        QCOMPARE(save().next, Next::Desktop);
        QCOMPARE(stored(u"Relais"_s).integer(u"Menge"), 3);

        addArticle(u"Schütz"_s, u"Müller GmbH"_s);
        openExisting(u"Schütz"_s, Mode::ArticleSearch);
        type({{u"Menge", u"2"_s}});
        QCOMPARE(save().next, Next::Browser);
    }

    void save_priceUnitZeroOrEmpty_storedAsOne_data()
    {
        QTest::addColumn<QString>("pe");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("empty") << QString();
    }
    void save_priceUnitZeroOrEmpty_storedAsOne()
    {
        QFETCH(QString, pe);
        startNew();
        // Both a zero and an empty price unit are stored as PE 1.
        type({{u"Artikel", u"Relais"_s}, {u"LFirma", u"Müller GmbH"_s}, {u"PE", pe}});
        save();
        QCOMPARE(stored(u"Relais"_s).integer(u"PE"), 1);
    }

    void save_priceWarning_comesFirstAndOnlyWarns()
    {
        startNew();
        type({{u"Preis", u"10"_s}, {u"VPE", u"50"_s}, {u"LFirma", u"Müller GmbH"_s}});
        // The two strings passed to save are the price and VPE texts handed to the editor's check;
        // here they raise the warning named Eingabekontrolle.
        const ArticleEditor::Outcome o = save(u"10"_s, u"50"_s);
        QCOMPARE(m_warnings, QStringList{u"Eingabekontrolle"_s});
        // The name check still runs after the warning.
        QCOMPARE(o.next, Next::Stay);

        m_warnings.clear();
        type({{u"Artikel", u"Relais"_s}});
        // With a name the same warning comes once and the article is stored.
        QCOMPARE(save(u"10"_s, u"50"_s).next, Next::Desktop);
        QCOMPARE(m_warnings.size(), 1);
        QCOMPARE(storedCount(), 1);
    }

    void copy_writesRememberedRecordOnly()
    {
        startNew();
        type({{u"Artikel", u"Relais"_s},
              {u"LFirma", u"Müller GmbH"_s},
              {u"Gruppe", u"Elektronik"_s},
              {u"Preis", u"4,20"_s},
              {u"VPE", u"10"_s},
              {u"BE", u"3"_s},
              {u"Bestand", u"5"_s},
              {u"Menge", u"2"_s}});
        QCOMPARE(save().next, Next::Desktop);

        startNew();
        type({{u"Bestand", u"8"_s}});
        // After a save, a new article can take over the remembered values. Bestand keeps the 8
        // typed before the copy, Menge is not copied and stays null, and 4,20 becomes 42000 units.
        QVERIFY(m_editor->copyRemembered());
        const Record &r = m_editor->record();
        QCOMPARE(r.text(u"Artikel"), u"Relais"_s);
        QCOMPARE(r.text(u"Gruppe"), u"Elektronik"_s);
        QCOMPARE(r.money(u"Preis"), Money::fromUnits(42000));
        QCOMPARE(r.integer(u"VPE"), 10);
        QCOMPARE(r.integer(u"BE"), 3);
        QCOMPARE(r.integer(u"Bestand"), 8);
        QVERIFY(r.isNull(u"Menge"));
    }

    void copy_refused_beforeAnySave_orInBrowseState()
    {
        startNew();
        // Before any save nothing is remembered: the copy is refused and the new record keeps its
        // presets.
        QVERIFY(!m_editor->copyRemembered());
        QVERIFY(m_editor->record().isNull(u"Artikel"));
        QVERIFY(m_editor->record().value(u"PE") == QVariant(qlonglong(1)));

        type({{u"Artikel", u"Relais"_s}, {u"LFirma", u"Müller GmbH"_s}});
        save();
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        // An article opened from the search is only being shown, not edited, so the copy is
        // refused with one message and editing does not start.
        QVERIFY(!m_editor->copyRemembered());
        QCOMPARE(m_ui->messages.size(), 1);
        QVERIFY(!m_editor->isEditing());
    }

    void failedSave_isRememberedToo()
    {
        startNew();
        type({{u"Artikel", u"Relais"_s}});
        QCOMPARE(save().next, Next::Stay);
        // A save that fails on the missing supplier still fills the remembered values, name first.
        QVERIFY(m_editor->remembered().filled);
        QCOMPARE(m_editor->remembered().texts[0], u"Relais"_s);
    }

    void invalidNumbers_areRefusedWithoutChangingTheRecord_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("price with letters") << u"Preis"_s << u"12,5x"_s;
        QTest::newRow("quantity 12abc") << u"Menge"_s << u"12abc"_s;
        QTest::newRow("stock with decimal") << u"Bestand"_s << u"1,5"_s;
        // 1e300 is a valid number but too large for a money value, so it is refused like text with
        // letters.
        QTest::newRow("price beyond a currency value") << u"Preis"_s << u"1e300"_s;
    }
    void invalidNumbers_areRefusedWithoutChangingTheRecord()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        const QVariant before = m_editor->record().value(field);
        // A refused text returns false, names the text in lastError and leaves the field as it
        // was.
        QVERIFY(!m_editor->setText(field, text));
        QVERIFY(m_editor->lastError().contains(text));
        QCOMPARE(m_editor->record().value(field), before);
    }

    void readOnlyLevel_changesOnlyTheOrderBox()
    {
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        m_session->setAccessControlEnabled(true);
        // With access control on, the Production level makes the article read-only except for the
        // order fields.
        m_session->setAccessLevel(korvo::core::AccessLevel::Production);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        QVERIFY(m_editor->readOnly());
        for (const char16_t *field :
             {u"Artikel", u"Preis", u"Bestand", u"LFirma", u"Data1", u"Memo"})
            QVERIFY(!m_editor->setText(field, u"1"_s));
        // The price unit is refused like the text fields.
        QVERIFY(!m_editor->setPriceUnit(100));
        // Menge, Besteller and KST stay writable, and the save stores them.
        QVERIFY(m_editor->setText(u"Menge", u"4"_s));
        QVERIFY(m_editor->setText(u"Besteller", u"Meier"_s));
        QVERIFY(m_editor->setText(u"KST", u"4711"_s));
        save();
        const Record r = stored(u"Relais"_s);
        QCOMPARE(r.integer(u"Menge"), 4);
        QCOMPARE(r.text(u"KST"), u"4711"_s);

        // Raising the level to Maintenance lifts the read-only state at once, without opening the
        // article again.
        m_session->setAccessLevel(korvo::core::AccessLevel::Maintenance);
        QVERIFY(!m_editor->readOnly());
    }

    void cancel_dropsNewArticle_andTakesBackTheQuantityMark()
    {
        m_session->setBasketListStale(false);
        startNew();
        type({{u"Artikel", u"Relais"_s}, {u"Menge", u"5"_s}});
        // Typing an order quantity marks the basket list for a rebuild; cancelling a new article
        // takes the mark back and stores nothing.
        m_editor->orderQuantityTyped();
        QVERIFY(m_session->basketListStale());
        QCOMPARE(m_editor->cancel(), Next::Desktop);
        QVERIFY(!m_session->basketListStale());
        QCOMPARE(storedCount(), 0);

        // A rebuild that was due before the typing stays due.
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        // When the list was already marked before the typing, cancelling keeps the mark, and
        // cancelling an article opened from the search returns to the grid.
        m_session->setBasketListStale(true);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        m_editor->orderQuantityTyped();
        QCOMPARE(m_editor->cancel(), Next::Browser);
        QVERIFY(m_session->basketListStale());
    }

    void remove_data()
    {
        QTest::addColumn<bool>("bks");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("answerYes");
        // Next is stored as int because the data table needs a column type QTest can hold.
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("remaining");

        QTest::newRow("yes") << false << 0 << true << int(Next::Browser) << 0;
        QTest::newRow("no") << false << 0 << false << int(Next::Browser) << 1;
        QTest::newRow("level 5") << true << 5 << true << int(Next::Browser) << 0;
        // With access control on, level 1 may not delete: remove stays put, shows the refusal and
        // asks nothing. Answering no still returns to the grid but keeps the article.
        QTest::newRow("level 1 refused") << true << 1 << true << int(Next::Stay) << 1;
    }
    void remove()
    {
        QFETCH(bool, bks);
        QFETCH(int, level);
        QFETCH(bool, answerYes);
        QFETCH(int, next);
        QFETCH(int, remaining);
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        m_session->setAccessControlEnabled(bks);
        m_session->setAccessLevel(korvo::core::AccessLevel(level));
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        // The scripted interface answers the next yes/no question with this value.
        m_ui->yesNoAnswers.push_back(answerYes);
        QCOMPARE(int(m_editor->remove()), next);
        QCOMPARE(storedCount(), remaining);
        if (next == int(Next::Stay))
            QCOMPARE(m_ui->messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});
        else
            QCOMPARE(m_ui->questions, QStringList{u"Datensatz wirklich löschen ?"_s});
    }

    void withdrawal_needsStock()
    {
        addArticle(u"Relais"_s, u"Müller GmbH"_s);
        openExisting(u"Relais"_s, Mode::ArticleSearch);
        // A withdrawal is refused with a message while stock is 0, and accepted once a stock of 2
        // is saved.
        QVERIFY(!m_editor->checkWithdrawal());
        QCOMPARE(m_ui->messageTexts(), QStringList{u"Bestand = 0 !"_s});
        type({{u"Bestand", u"2"_s}});
        save();
        QVERIFY(m_editor->checkWithdrawal());
    }

    void units_writePeAndBe()
    {
        startNew();
        QVERIFY(m_editor->setPriceUnit(100));
        // The quantity unit 2 is stored as BE 3; 10 is refused.
        QVERIFY(m_editor->setQuantityUnit(2));
        QCOMPARE(m_editor->record().integer(u"PE"), 100);
        QCOMPARE(m_editor->record().integer(u"BE"), 3);
        QVERIFY(!m_editor->setQuantityUnit(10));
    }

    void pickValues_distinctSortedWithoutEmpty()
    {
        addArticle(u"A"_s, u"Müller GmbH"_s, u"Regal 2"_s);
        addArticle(u"B"_s, u"Müller GmbH"_s, u"regal 1"_s);
        addArticle(u"C"_s, u"Müller GmbH"_s, u"Regal 2"_s);
        addArticle(u"D"_s, u"Müller GmbH"_s);
        // Values are distinct, sorted without regard to case and leave out empty places, so
        // article D adds nothing.
        QCOMPARE(m_editor->pickValues(u"Lagerplatz").value_or(QStringList()),
                 (QStringList{u"regal 1"_s, u"Regal 2"_s}));
        // Artikel is not a field offered for picking, and a field name carrying SQL text is
        // refused rather than run.
        QVERIFY(!m_editor->pickValues(u"Artikel").has_value());
        QVERIFY(!m_editor->pickValues(u"Lagerplatz FROM bank1; --").has_value());
    }

    void technicalCaptions_fromTheGroup()
    {
        // A technical group with captions for TD1 and TD3 only; TD2 is left null.
        QVERIFY(m_inst->database().exec(u"INSERT INTO tdata (TGRUPPE, TD1, TD3) VALUES (?, ?, ?)"_s,
                                        {u"Motoren"_s, u"Leistung"_s, u"Drehzahl"_s}));
        QCOMPARE(m_editor->technicalGroups(), QStringList{u"Motoren"_s});
        const auto captions = m_editor->technicalCaptions(u"Motoren"_s);
        QCOMPARE(captions[0], u"Leistung"_s);
        // The missing TD2 caption comes back as an empty string, and an unknown group gives empty
        // captions.
        QCOMPARE(captions[1], QString());
        QCOMPARE(captions[2], u"Drehzahl"_s);
        QCOMPARE(m_editor->technicalCaptions(u"gibt es nicht"_s)[0], QString());
    }

    void printDataSet_standsOnTheArticleAsEdited()
    {
        addArticle(u"A"_s, u"Kunz"_s);
        addArticle(u"B"_s, u"Kunz"_s);
        openExisting(u"B"_s, Mode::ArticleSearch);
        type({{u"Bemerkung", u"noch nicht gespeichert"_s}});
        // The print data set reads the articles cursor. The current row shows the unsaved remark,
        // while row 0 is still article A.
        ArticleDataSet data(u"frxDBDataset2"_s, m_inst->articles());
        QVERIFY(data.refresh(nullptr));
        QCOMPARE(data.rowCount(), 2);
        const int artikel = data.fieldIndex(u"Artikel"_s);
        const int bemerkung = data.fieldIndex(u"BEMERKUNG"_s);
        QCOMPARE(data.currentValue(artikel).toString(), u"B"_s);
        QCOMPARE(data.currentValue(bemerkung).toString(), u"noch nicht gespeichert"_s);
        QCOMPARE(data.value(0, artikel).toString(), u"A"_s);

        startNew();
        type({{u"Artikel", u"C"_s}});
        // A new, unsaved article counts as a row too, and becomes the current one.
        QVERIFY(data.refresh(nullptr));
        QCOMPARE(data.rowCount(), 3);
        QCOMPARE(data.currentValue(artikel).toString(), u"C"_s);
    }

private:
    void startNew()
    {
        m_session->setMode(korvo::core::Mode::NewArticle);
        QVERIFY(m_editor->prepareShow());
        // Messages from preparing the editor are cleared, so a test sees only those caused by its
        // own steps.
        m_ui->messages.clear();
    }
    void openExisting(const QString &artikel, Mode mode)
    {
        Cursor &c = m_inst->articles();
        QVERIFY(m_inst->openArticleTable());
        // Drops a pending edit on the shared articles cursor before refreshing, so the locate
        // reads stored rows.
        c.cancel();
        QVERIFY(c.refresh());
        QVERIFY(c.locate(u"Artikel"_s, artikel));
        m_session->setMode(mode);
        QVERIFY(m_editor->prepareShow());
        m_ui->messages.clear();
    }
    void type(std::initializer_list<std::pair<const char16_t *, QString>> texts)
    {
        for (const auto &[field, text] : texts)
            QVERIFY2(m_editor->setText(field, text), qPrintable(m_editor->lastError()));
    }
    ArticleEditor::Outcome save(const QString &preis = QString(), const QString &vpe = QString())
    {
        return m_editor->save(preis, vpe);
    }
    void addArticle(const QString &artikel, const QString &lfirma,
                    const QString &lagerplatz = QString())
    {
        // Writes directly to bank1, without the editor's checks; Lagerplatz defaults to an empty
        // string.
        Cursor c(m_inst->database(), u"bank1"_s);
        QVERIFY(c.open());
        QVERIFY(c.append());
        QVERIFY(c.setValue(u"Artikel", artikel));
        QVERIFY(c.setValue(u"LFirma", lfirma));
        QVERIFY(c.setValue(u"Lagerplatz", lagerplatz));
        QVERIFY(c.post());
    }
    // -1 when the count fails, so a failed count never passes for an empty table.
    int storedCount() { return int(m_inst->database().count(u"bank1"_s).value_or(-1)); }
    Record stored(const QString &artikel)
    {
        Cursor c(m_inst->database(), u"bank1"_s);
        if (!c.open() || !c.locate(u"Artikel"_s, artikel))
            return Record();
        return c.record();
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<korvo::test::ScratchDatabase> m_place;
    std::unique_ptr<ScriptedUserInterface> m_ui;
    std::unique_ptr<Language> m_language;
    std::unique_ptr<Installation> m_inst;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ArticleEditor> m_editor;
    QStringList m_warnings;
};

QTEST_GUILESS_MAIN(TestArticleEditor)
#include "tst_articleeditor.moc"
