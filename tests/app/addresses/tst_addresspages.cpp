/*
 * Drives the address-book list and detail pages through their real widgets, checking columns,
 * sorting, filters, picking for a caller page, saving, deleting, links, tab order, kept layouts
 * and clipboard export. Each test gets a fresh temporary installation. init makes a new folder and
 * calls startRun, which builds the language, installation, session, a StackPageHost and the
 * AddressBook in that order and places the two address pages in the host. It then writes six
 * addresses straight into the adress table with a Cursor. A ScriptedUserInterface records message
 * and question texts and answers yes/no questions from a queued list. Tests that need a restart
 * call endRun and startRun on the same folder.
 */
#include "../support/stackpagehost.h"
#include "app/addresses/addressbook.h"
#include "app/addresses/addressdetailpage.h"
#include "app/addresses/addresslistpage.h"
#include "app/addresses/addresstablemodel.h"
#include "app/grid/columnstatesaver.h"
#include "app/shell/pagehost.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using namespace korvo;
using app::AddressBook;

namespace {

// One row to seed into the adress table. zuordnung is a QVariant so that a null category can be
// written, as the sixth seeded row does.
struct Address
{
    QString lieferant;
    QVariant zuordnung;
    QString strasse;
};

} // namespace

// A Qt Test case. The private slots ending in _data feed rows to the test of the same name, and
// init and cleanup wrap every test, including every data row.
class TestAddressPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests. m_fakeHome is a member, so the folder lasts as long as the test
    // object.
    void initTestCase() { test::useOwnHome(m_fakeHome); }
    void init()
    {
        // A new folder per test keeps stored addresses and layout files from leaking between
        // tests. Replacing the unique_ptr deletes the previous QTemporaryDir, which removes its
        // folder.
        m_dir = std::make_unique<QTemporaryDir>();
        // Empties the local folder that core::Paths derives from this path, so the run starts with
        // no files left over there.
        QDir(core::Paths(m_dir->path()).localFolder()).removeRecursively();
        // Must come before addAddresses, which writes through the installation's database.
        startRun();
        // Two rows are stored with K, two with H, one with S and one with no category. The names
        // begin with a capital, a lower-case letter, an umlaut and a digit. The sorting, letter
        // and typed-character tests rely on this mix.
        addAddresses({{u"Kunz"_s, u"K"_s, u"Weg 1"_s},
                      {u"Müller GmbH"_s, u"H"_s, u"Hauptstr. 5"_s},
                      {u"meier AG"_s, u"K"_s, QString()},
                      {u"Östra Service"_s, u"S"_s, QString()},
                      {u"3M Deutschland"_s, u"H"_s, QString()},
                      {u"Ohne Zuordnung"_s, QVariant(), QString()}});
    }
    // Tears down the run. The temporary folder goes when the next init replaces it, or with the
    // test object.
    void cleanup() { endRun(); }

    // With the seeded names, row 0 being the name that starts with a digit shows that the grid
    // sorts by Lieferant and puts digits before letters.
    void list_showsNineColumnsOrderedByLieferant()
    {
        openBook();
        app::AddressTableModel *model = list()->model();
        QStringList headers;
        for (int c = 0; c < model->columnCount(); ++c)
            headers.append(model->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(headers,
                 (QStringList{u"Lieferant"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Tel"_s, u"Fax"_s,
                              u"Ansprechpartner"_s, u"Mobil"_s, u"Kunden-Nr."_s}));
        QCOMPARE(model->rowCount(), 6);
        QCOMPARE(model->index(0, 0).data().toString(), u"3M Deutschland"_s);
        // Column 1 is Strasse, as the header list shows.
        QCOMPARE(cell(u"Kunz"_s, 1), u"Weg 1"_s);
        QVERIFY(list()->grid()->hasFocus());
        // The title-bar button is shown only while an address page is current, and it hides again
        // once the desktop is shown.
        QVERIFY(titleButton()->isVisible());
        m_host->showPage(korvo::core::Page::Desktop);
        QVERIFY(!titleButton()->isVisible());
    }

    // The category list stays hidden until filterButton is clicked. Choosing an entry hides the
    // list again, gives focus back to the grid and sets the host title, which starts with three
    // spaces.
    void categoryAndLetters_filterTheGrid()
    {
        openBook();
        QVERIFY(!list()->categoryList()->isVisible());
        QTest::mouseClick(list()->findChild<QToolButton *>(u"filterButton"_s), Qt::LeftButton);
        QVERIFY(list()->categoryList()->isVisible());
        QCOMPARE(list()->categoryList()->count(), 6);
        clickCategory(u"Kunden"_s);
        QVERIFY(!list()->categoryList()->isVisible());
        QVERIFY(list()->grid()->hasFocus());
        QCOMPARE(m_host->title, u"   Kunden Adressen"_s);
        // Only the two rows stored with K remain.
        QCOMPARE(gridNames(), (QStringList{u"Kunz"_s, u"meier AG"_s}));

        // The letter works inside the chosen category and ignores case: M keeps only the
        // lower-case name starting with m.
        QTest::mouseClick(list()->letterButton(u'M'), Qt::LeftButton);
        QCOMPARE(gridNames(), QStringList{u"meier AG"_s});
        // All six rows come back, so the star clears the category as well as the letter.
        QTest::mouseClick(list()->letterButton(u'*'), Qt::LeftButton);
        QCOMPARE(gridNames().size(), 6);

        QTest::mouseClick(list()->findChild<QToolButton *>(u"filterButton"_s), Qt::LeftButton);
        // This entry keeps just the row whose Zuordnung is null.
        clickCategory(u"Nicht zugeordnete"_s);
        QCOMPARE(gridNames(), QStringList{u"Ohne Zuordnung"_s});
        QTest::mouseClick(list()->findChild<QToolButton *>(u"filterButton"_s), Qt::LeftButton);
        clickCategory(u"Alle"_s);
        QCOMPARE(m_host->title, u"   Alle Adressen"_s);
        QCOMPARE(gridNames().size(), 6);
    }

    // Each row gives a typed character and the company the grid should move to. Matching ignores
    // case, an umlaut matches its capital, and a digit matches too. A character that starts no
    // name leaves the current row on the first row.
    void typedCharacter_jumpsToFirstCompany_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("company");
        QTest::newRow("small letter") << u"m"_s << u"meier AG"_s;
        QTest::newRow("capital letter") << u"K"_s << u"Kunz"_s;
        QTest::newRow("umlaut") << u"ö"_s << u"Östra Service"_s;
        QTest::newRow("digit") << u"3"_s << u"3M Deutschland"_s;
        // No seeded name starts with z, so the current row stays on the first sorted row.
        QTest::newRow("no company: stays") << u"z"_s << u"3M Deutschland"_s;
    }
    void typedCharacter_jumpsToFirstCompany()
    {
        QFETCH(QString, typed);
        QFETCH(QString, company);
        openBook();
        // keyClicks takes ASCII only; a key with its text covers "ö" as well.
        const QChar ch = typed.at(0);
        // For Latin-1 letters and digits, a Qt::Key value equals the upper-case code point, so the
        // cast gives the matching key. The event text carries the character as typed, which
        // keyClicks could not send for the umlaut.
        QTest::sendKeyEvent(QTest::Click, list()->grid(), Qt::Key(ch.toUpper().unicode()), typed,
                            Qt::NoModifier);
        const int row = list()->grid()->currentIndex().row();
        QCOMPARE(list()->model()->index(row, 0).data().toString(), company);
        // The book's own address cursor moves to the same record, not just the view's current
        // index.
        QCOMPARE(book().addresses().record().text(u"Lieferant"), company);
        // In plain address-book mode, typing only moves the selection and never delivers a pick.
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList); // no pick
    }

    // Clicking a row opens the detail page filled from the stored record. category() returns the
    // stored Zuordnung letter, and the radio button named after that letter is checked.
    void clickInAddressBook_showsTheAddress()
    {
        openBook();
        clickRow(u"Müller GmbH"_s);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QCOMPARE(detail()->field(u"Lieferant"_s)->text(), u"Müller GmbH"_s);
        QCOMPARE(detail()->field(u"Strasse"_s)->text(), u"Hauptstr. 5"_s);
        QCOMPARE(detail()->category(), u"H"_s);
        QVERIFY(detail()->findChild<QRadioButton *>(u"categoryH"_s)->isChecked());
    }

    // Escape in the grid leaves the book for the desktop and sets the session back to Idle.
    void escape_showsTheDesktop()
    {
        openBook();
        QTest::keyClick(list()->grid(), Qt::Key_Escape);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::Desktop);
        QCOMPARE(m_session->mode(), korvo::core::Mode::Idle);
    }

    // Columns are: the caller, the text already in its field, the scripted yes/no, the field text
    // expected afterwards, and how many questions are asked. Only the article editor with a
    // non-empty field asks before overwriting, and answering no keeps the old text. The order and
    // query pages overwrite without asking.
    void pick_deliversToTheCaller_data()
    {
        using korvo::core::PickerReturn;
        QTest::addColumn<PickerReturn>("returnTo");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("questions");
        const PickerReturn editor = PickerReturn::ArticleEditorSupplier;
        QTest::newRow("article editor, empty supplier")
            << editor << QString() << true << u"Kunz"_s << 0;
        QTest::newRow("article editor, overwrite yes")
            << editor << u"Alt"_s << true << u"Kunz"_s << 1;
        QTest::newRow("article editor, overwrite no")
            << editor << u"Alt"_s << false << u"Alt"_s << 1;
        QTest::newRow("order page")
            << PickerReturn::OrderSupplier << u"Alt"_s << true << u"Kunz"_s << 0;
        QTest::newRow("query page")
            << PickerReturn::QuerySupplier << u"Alt"_s << true << u"Kunz"_s << 0;
    }
    void pick_deliversToTheCaller()
    {
        QFETCH(korvo::core::PickerReturn, returnTo);
        // returnPage maps the picker return to the page that made the request, which the book must
        // show again at the end.
        const korvo::core::Page callerPage = korvo::core::returnPage(returnTo);
        QFETCH(QString, fieldText);
        QFETCH(bool, answer);
        QFETCH(QString, expected);
        QFETCH(int, questions);
        QString field = fieldText;
        bool focused = false;
        // The pick target is three callbacks: read the caller's field, write it, and focus it.
        // They capture locals of this test by reference, so calling them after the test returns
        // would use dead objects.
        book().setPickTarget(returnTo,
                             {[&] { return field; }, [&](const QString &name) { field = name; },
                              [&] { focused = true; }});
        // A single queued answer, used only if the overwrite question comes up.
        m_ui.yesNoAnswers = {answer};
        // Picks for the article editor happen in ArticleSearch mode, and the other callers in
        // Ordering mode.
        m_session->setMode(returnTo == korvo::core::PickerReturn::ArticleEditorSupplier
                               ? korvo::core::Mode::ArticleSearch
                               : korvo::core::Mode::Ordering);
        // The caller page is shown first so that pickFor can record it as the return page, which
        // the next lines check.
        m_host->showPage(callerPage);
        book().pickFor(returnTo);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(m_session->returnPage(), callerPage);

        // selectRow sets the current row without a click. Return on that row confirms the pick.
        selectRow(u"Kunz"_s);
        QTest::keyClick(list()->grid(), Qt::Key_Return);
        QCOMPARE(field, expected);
        QCOMPARE(m_ui.questions.size(), questions);
        if (questions)
            QCOMPARE(m_ui.questions.constFirst(), u"Soll die Eingabe überschrieben werden ?"_s);
        QCOMPARE(m_host->currentPage(), callerPage);
        QVERIFY(focused);
        // The pick state is cleared once the name has been delivered.
        QCOMPARE(m_session->pickerReturn(), korvo::core::PickerReturn::None);
    }

    // Opening the list for a new article switches the session to NewArticleAddressPicker and puts
    // focus in the grid. This happens without openBook.
    void listShownForNewArticle_picksTheNewArticlesSupplier()
    {
        m_session->setMode(korvo::core::Mode::NewArticle);
        book().pickFor(korvo::core::PickerReturn::ArticleEditorSupplier);
        QCOMPARE(m_session->mode(), korvo::core::Mode::NewArticleAddressPicker);
        QVERIFY(list()->grid()->hasFocus());
    }

    // Empty text and text made only of blanks must all count as a missing company name.
    void save_withoutCompanyName_isRefused_data()
    {
        QTest::addColumn<QString>("firma");
        QTest::newRow("empty") << QString();
        QTest::newRow("one blank") << u" "_s;
        QTest::newRow("blanks") << u"   "_s;
    }
    void save_withoutCompanyName_isRefused()
    {
        QFETCH(QString, firma);
        openBook();
        // The title-bar button starts a new, empty address on the detail page, with focus in
        // Lieferant.
        QTest::mouseClick(titleButton(), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QVERIFY(detail()->field(u"Lieferant"_s)->hasFocus());
        QTest::keyClicks(detail()->field(u"Lieferant"_s), firma);
        // Ort gets a value so the test can check that a refused save keeps the other input.
        QTest::keyClicks(detail()->field(u"Ort"_s), u"Ulm"_s);
        QTest::mouseClick(detail()->button(u"saveButton"_s), Qt::LeftButton);
        // Exactly one message is shown, with its caption. The page stays on the detail with focus
        // back in Lieferant, and still six rows are stored.
        QCOMPARE(m_ui.messageTexts(), QStringList{u"Datensatz nicht vollständig (Firma) !"_s});
        QCOMPARE(m_ui.messages.constFirst().caption, u"Korvo Info:"_s);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QVERIFY(detail()->field(u"Lieferant"_s)->hasFocus());
        QCOMPARE(detail()->field(u"Ort"_s)->text(), u"Ulm"_s);
        QCOMPARE(storedCount(), 6);
    }

    // Quotes, semicolons, double dashes, a percent sign and a newline must be stored and read back
    // exactly as typed, in every field.
    void newAddress_storesAwkwardTextUnchanged()
    {
        openBook();
        QTest::mouseClick(list()->findChild<QToolButton *>(u"newAddressButton"_s), Qt::LeftButton);
        const QString name = u"O'Neil \"Tools\"; DELETE FROM adress; --"_s;
        QTest::keyClicks(detail()->field(u"Lieferant"_s), name);
        QTest::keyClicks(detail()->field(u"Kundennr"_s), u"K-1'; --"_s);
        QTest::keyClicks(detail()->field(u"Email"_s), u"o'neil@tools.de"_s);
        detail()->notes()->setPlainText(u"Zeile 1\nRabatt 5% ' OR 1=1"_s);
        // The D radio button sets the stored Zuordnung to D, as read back below.
        QTest::mouseClick(detail()->findChild<QRadioButton *>(u"categoryD"_s), Qt::LeftButton);
        QTest::mouseClick(detail()->button(u"saveButton"_s), Qt::LeftButton);
        // A successful save shows no message and returns to the list, which now holds seven rows.
        QVERIFY(m_ui.messages.isEmpty());
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(storedCount(), 7);
        QVERIFY(gridNames().contains(name));

        // Read back through a cursor of its own.
        core::Cursor c(m_inst->database(), u"adress"_s);
        QVERIFY(c.open());
        QVERIFY(c.locate(u"Lieferant"_s, name));
        QCOMPARE(c.record().text(u"Kundennr"), u"K-1'; --"_s);
        QCOMPARE(c.record().text(u"Email"), u"o'neil@tools.de"_s);
        QCOMPARE(c.record().text(u"Memo"), u"Zeile 1\nRabatt 5% ' OR 1=1"_s);
        QCOMPARE(c.record().text(u"Zuordnung"), u"D"_s);
        // A field left untouched on a new address is stored as null, not as an empty string.
        QVERIFY(c.record().isNull(u"Strasse"));
    }

    // Four ways to leave an unsaved new address without pressing save, each followed by something
    // else that uses the address table.
    void leavingUnsavedNewAddress_storesNothing_data()
    {
        QTest::addColumn<QString>("then");
        QTest::newRow("supplier lookup from the editor") << u"lookup"_s;
        QTest::newRow("export from the desktop") << u"export"_s;
        QTest::newRow("picking for the editor") << u"pick"_s;
        QTest::newRow("Adressen, straight from the address page") << u"book"_s;
    }
    void leavingUnsavedNewAddress_storesNothing()
    {
        // "neue Adresse", then away through the navigation without "Speichern": no empty
        // address may appear later, whatever touches the address table next.
        QFETCH(QString, then);
        openBook();
        // Starts a new address that is never saved.
        QTest::mouseClick(titleButton(), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        // Reopening the book straight away must drop the unsaved address.
        if (then == "book"_L1) {
            openBook();
            QCOMPARE(storedCount(), 6);
            return;
        }
        // Goes back to the desktop, then makes the article editor the current caller in
        // ArticleSearch mode, as the book expects from that editor.
        m_host->backToDesktop();
        m_session->setMode(korvo::core::Mode::ArticleSearch);
        m_host->showPage(korvo::core::Page::ArticleEditor);
        if (then == "lookup"_L1) {
            // The second argument false means the lookup is not made while creating an article.
            QVERIFY(book().lookupSupplier(u"Kunz"_s, false));
        } else if (then == "export"_L1) {
            m_host->showPage(korvo::core::Page::Desktop);
            QVERIFY(book().exportToClipboard());
            // Each exported line ends with a carriage return, so seven means the header plus the
            // six stored rows and no blank record.
            QCOMPARE(QGuiApplication::clipboard()->text().count(u'\r'), 7);
        } else {
            book().pickFor(korvo::core::PickerReturn::ArticleEditorSupplier);
        }
        // Each path leaves the table at six rows.
        QCOMPARE(storedCount(), 6);
    }

    // Cancel after editing Strasse and clearing the notes returns to the list with the stored
    // street unchanged.
    void cancel_dropsTheChanges()
    {
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"Strasse"_s)->setText(u"Neue Strasse"_s);
        QTest::mouseClick(detail()->button(u"clearNotesButton"_s), Qt::LeftButton);
        QTest::mouseClick(detail()->button(u"cancelButton"_s), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(cell(u"Kunz"_s, 1), u"Weg 1"_s);
    }

    // The back button saves the edit, unlike cancel, and reports it in the host's status messages.
    void editAndSave_changesTheStoredAddress()
    {
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"Strasse"_s)->setText(u"Ring 7"_s);
        QTest::mouseClick(detail()->findChild<QToolButton *>(u"backButton"_s), Qt::LeftButton);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(cell(u"Kunz"_s, 1), u"Ring 7"_s);
        QCOMPARE(m_host->statusMessages, QStringList{u"Gespeichert."_s});
    }

    // The copied block is built from the fields as they stand, unsaved PLZ and Ort included. Its
    // lines are name, street, an empty line, PLZ and Ort joined by one space, and a final empty
    // line, each ending with a carriage return.
    void copy_putsTheAddressBlockOnTheClipboard()
    {
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"PLZ"_s)->setText(u"89073"_s);
        detail()->field(u"Ort"_s)->setText(u"Ulm"_s);
        QTest::mouseClick(detail()->button(u"copyButton"_s), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Kunz\rWeg 1\r\r89073 Ulm\r\r"_s);
        QCOMPARE(m_host->statusMessages, QStringList{u"In die Zwischenablage kopiert."_s});
    }

    // With access control on, a level too low for deleting gets a message and no question. A
    // higher level is asked first, and only a yes answer deletes.
    void deleteAll_needsLevelAndConfirmation()
    {
        m_session->setAccessControlEnabled(true);
        m_session->setAccessLevel(korvo::core::AccessLevel::Production);
        openBook();
        clickRow(u"Kunz"_s);
        QTest::mouseClick(detail()->button(u"deleteButton"_s), Qt::LeftButton);
        QCOMPARE(m_ui.messageTexts(), QStringList{u"Keine Berechtigung für diese Aktion !"_s});
        QVERIFY(m_ui.questions.isEmpty());

        m_session->setAccessLevel(korvo::core::AccessLevel::Maintenance);
        m_ui.yesNoAnswers = {false};
        QTest::mouseClick(detail()->button(u"deleteButton"_s), Qt::LeftButton);
        QCOMPARE(m_ui.questions, QStringList{u"Datensatz wirklich löschen ?"_s});
        // Enter must not delete.
        QCOMPARE(m_ui.defaultAnswers, QList{core::UserInterface::DefaultAnswer::No});
        QCOMPARE(storedCount(), 6);
        // Answering no leaves all six rows and the detail page in place.
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);

        m_ui.yesNoAnswers = {true};
        QTest::mouseClick(detail()->button(u"deleteButton"_s), Qt::LeftButton);
        QCOMPARE(storedCount(), 5);
        // After deleting, the book goes back to the list, where the deleted name no longer
        // appears.
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QVERIFY(!gridNames().contains(u"Kunz"_s));
    }

    void mailAndHomepage_openTheirLinks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("homepage");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("both") << u"info@kunz.de"_s << u"www.kunz.de"_s
                              << QStringList{u"mailto:info@kunz.de?subject=Anfrage"_s,
                                             u"http://www.kunz.de"_s};
        QTest::newRow("capital WWW") << QString() << u"https://WWW.KUNZ.DE/a b"_s
                                     << QStringList{u"https://www.kunz.de/a%20b"_s};
        QTest::newRow("no e-mail, domain only") << QString() << u"kunz.de"_s << QStringList();
    }
    void mailAndHomepage_openTheirLinks()
    {
        QFETCH(QString, email);
        QFETCH(QString, homepage);
        QFETCH(QStringList, opened);
        QStringList links;
        // The opener records each link and reports success, so no outside program is started.
        book().setLinkOpener([&](const QString &link) {
            links.append(link);
            return true;
        });
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"Email"_s)->setText(email);
        detail()->field(u"homepage"_s)->setText(homepage);
        // Both buttons are clicked in every row. An empty or unusable value simply adds no link.
        QTest::mouseClick(detail()->button(u"mailButton"_s), Qt::LeftButton);
        QTest::mouseClick(detail()->button(u"homepageButton"_s), Qt::LeftButton);
        QCOMPARE(links, opened);

        // A double-click on the fields, and the pictures at their ends, do the same.
        links.clear();
        // Double-clicking the two fields must give the same links, in the same order.
        QTest::mouseDClick(detail()->field(u"Email"_s), Qt::LeftButton);
        QTest::mouseDClick(detail()->field(u"homepage"_s), Qt::LeftButton);
        QCOMPARE(links, opened);
        links.clear();
        // The trailing actions on the fields, found by object name, must do the same again.
        detail()->field(u"Email"_s)->findChild<QAction *>(u"mailPicture"_s)->trigger();
        detail()->field(u"homepage"_s)->findChild<QAction *>(u"homepagePicture"_s)->trigger();
        QCOMPARE(links, opened);
    }

    // Records focus by object name while pressing Tab from Lieferant through fifteen stops.
    void tab_followsTheFieldsColumnByColumn()
    {
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"Lieferant"_s)->setFocus();
        QStringList order;
        // Stops early if focus leaves the application, so a missing widget cannot cause a null
        // dereference.
        for (int i = 0; i < 15 && QApplication::focusWidget(); ++i) {
            order.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Left column top down, right column top down, the chosen category, the notes, then
        // the tool bar.
        QCOMPARE(
            order,
            (QStringList{u"Lieferant"_s, u"Strasse"_s, u"PLZ"_s, u"Ort"_s, u"Tel"_s, u"Fax"_s,
                         u"Email"_s, u"Kundennr"_s, u"Ansprechp"_s, u"Mobil"_s, u"LieferantNr"_s,
                         u"homepage"_s, u"categoryK"_s, u"notes"_s, u"backButton"_s}));
        // Tab in the notes moved focus on instead of inserting a tab character, so the notes stay
        // empty.
        QVERIFY(detail()->notes()->toPlainText().isEmpty());
    }

    // Window widths to check: one narrow enough to crowd the tool bars, and one wide.
    void narrowWindow_keepsEveryButtonInView_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 640;
        QTest::newRow("wide") << 1200;
    }
    void narrowWindow_keepsEveryButtonInView()
    {
        // A button that does not fit goes behind the tool bar's overflow arrow and is hidden.
        QFETCH(int, width);
        // The window is resized before the book opens so the pages are laid out at this width.
        // processEvents lets that layout finish before the checks.
        m_host->window.resize(width, 600);
        openBook();
        QApplication::processEvents();
        // Every letter button must be visible, and its right edge, mapped into the list page, must
        // not pass the page's width.
        for (QChar c : u"*ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s) {
            QToolButton *b = list()->letterButton(c);
            QVERIFY2(b->isVisible(), qPrintable(QString(c)));
            QVERIFY(b->mapTo(list(), QPoint(b->width(), 0)).x() <= list()->width());
        }
        for (const QString &name :
             {u"backButton"_s, u"newAddressButton"_s, u"filterButton"_s, u"saveLayoutButton"_s})
            QVERIFY2(list()->findChild<QToolButton *>(name)->isVisible(), qPrintable(name));

        // The detail page's buttons must stay visible at the same width.
        clickRow(u"Kunz"_s);
        QApplication::processEvents();
        for (const QString &name :
             {u"saveButton"_s, u"cancelButton"_s, u"copyButton"_s, u"clearNotesButton"_s,
              u"deleteButton"_s, u"mailButton"_s, u"homepageButton"_s})
            QVERIFY2(detail()->button(name)->isVisible(), qPrintable(name));
        QVERIFY(detail()->findChild<QToolButton *>(u"backButton"_s)->isVisible());
    }

    // A lookup from the article editor finds the address even though the search text is lower
    // case. It opens the detail in SupplierLookup mode and turns off the category chosen before.
    // Saving returns to the editor in ArticleSearch mode.
    void lookupSupplier_showsTheAddressAndReturnsToTheEditor()
    {
        m_session->setMode(korvo::core::Mode::ArticleSearch);
        m_host->showPage(korvo::core::Page::ArticleEditor);
        book().chooseCategory(core::AddressCategory::Customers);
        QVERIFY(book().lookupSupplier(u"müller"_s, false));
        QCOMPARE(m_session->mode(), korvo::core::Mode::SupplierLookup);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressDetail);
        QCOMPARE(detail()->field(u"Lieferant"_s)->text(), u"Müller GmbH"_s);
        QVERIFY(!book().filter().isOn());
        QTest::mouseClick(detail()->button(u"saveButton"_s), Qt::LeftButton);
        QCOMPARE(m_session->mode(), korvo::core::Mode::ArticleSearch);
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
    }

    // Columns are the supplier name, whether an article is being created, the access level as an
    // int, and the expected message. An empty message means the refusal shows nothing.
    void lookupSupplier_refusals_data()
    {
        QTest::addColumn<QString>("lfirma");
        QTest::addColumn<bool>("creating");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::newRow("not in the address book")
            << u"Zander"_s << false << 1 << u"Firma in der Adress-Datenbank nicht enthalten"_s;
        QTest::newRow("empty supplier")
            << QString() << false << 1 << u"Firma in der Adress-Datenbank nicht enthalten"_s;
        QTest::newRow("new article") << u"Kunz"_s << true << 1 << QString();
        QTest::newRow("nobody logged in")
            << u"Kunz"_s << false << 0 << u"Keine Berechtigung für diese Aktion !"_s;
    }
    void lookupSupplier_refusals()
    {
        QFETCH(QString, lfirma);
        QFETCH(bool, creating);
        QFETCH(int, level);
        QFETCH(QString, message);
        m_session->setAccessControlEnabled(true);
        // The row's int is cast straight to AccessLevel.
        m_session->setAccessLevel(korvo::core::AccessLevel(level));
        m_session->setMode(korvo::core::Mode::ArticleSearch);
        m_host->showPage(korvo::core::Page::ArticleEditor);
        // Every refusal returns false and leaves the editor page and mode as they were.
        QVERIFY(!book().lookupSupplier(lfirma, creating));
        QCOMPARE(m_host->currentPage(), korvo::core::Page::ArticleEditor);
        QCOMPARE(m_session->mode(), korvo::core::Mode::ArticleSearch);
        QCOMPARE(m_ui.messageTexts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void mailAndHomepage_withoutProgram_sayWhy()
    {
        book().setLinkOpener([](const QString &) { return false; });
        openBook();
        clickRow(u"Kunz"_s);
        detail()->field(u"homepage"_s)->setText(u"www.kunz.de"_s);
        QTest::mouseClick(detail()->button(u"homepageButton"_s), Qt::LeftButton);
        QCOMPARE(m_ui.messageTexts(),
                 QStringList{u"Kein Programm gefunden, das http://www.kunz.de öffnen kann."_s});
    }
    // Exporting from the desktop opens the address table only for the export and closes it again.
    // Fields are separated by tabs, and every line ends with a carriage return.
    void export_fromTheDesktop_closesTheTableAgain()
    {
        m_host->showPage(korvo::core::Page::Desktop);
        QVERIFY(!m_inst->addresses().isOpen());
        QVERIFY(book().exportToClipboard());
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.startsWith(u"Firma:\tStrasse:\tPlz\tOrt:\tKundennummer:\t\r"_s));
        QVERIFY(text.contains(u"\rKunz\tWeg 1\t\t\t\t\t\r"_s));
        // The header plus the six stored rows.
        QCOMPARE(text.count(u'\r'), 7);
        QVERIFY(!m_inst->addresses().isOpen());

        // From the list the table stays open, and the filter applies.
        openBook();
        // From the list, the letter filter limits the export to the header and one matching row.
        book().chooseLetter(u'K');
        QVERIFY(book().exportToClipboard());
        QCOMPARE(QGuiApplication::clipboard()->text().count(u'\r'), 2);
        QVERIFY(m_inst->addresses().isOpen());
    }

    // Widens column 0, hides the Tel column and saves the layout to grid12.ini in the local
    // folder. It then checks that both changes come back after a restart.
    void layoutWithHiddenColumn_survivesRestart()
    {
        openBook();
        QHeaderView *header = list()->grid()->horizontalHeader();
        header->resizeSection(0, 250);
        header->hideSection(AddressTableModel_Tel);
        QTest::mouseClick(list()->findChild<QToolButton *>(u"saveLayoutButton"_s), Qt::LeftButton);
        QVERIFY(m_ui.messages.isEmpty());
        QCOMPARE(m_host->statusMessages, QStringList{u"Ansicht gespeichert."_s});
        const QString file = m_inst->paths().localFolder() + u"grid12.ini"_s;
        QVERIFY(QFile::exists(file));

        // Restarts on the same folder, so the layout file written above is read again.
        endRun();
        startRun();
        openBook();
        header = list()->grid()->horizontalHeader();
        QVERIFY(header->isSectionHidden(AddressTableModel_Tel));
        QCOMPARE(header->sectionSize(0), 250);
        // Applied once per run: a later change of the file waits for the next run.
        QVERIFY(app::ColumnStateSaver::writeFile(file,
                                                 core::ColumnState::fromWidths(QList<int>(9, 40))));
        // Leaving and reopening the book in the same run keeps the width loaded at start.
        m_host->showPage(korvo::core::Page::Desktop);
        openBook();
        QCOMPARE(header->sectionSize(0), 250);
    }

    void damagedLayoutFile_givesDefaultWidths()
    {
        // The installation is shut down before the file is written, so the next startRun is what
        // reads it.
        endRun();
        const QString file = core::Paths(m_dir->path()).localFolder() + u"grid12.ini"_s;
        // init removed the local folder, so it has to be created before the file can be written.
        QDir().mkpath(core::Paths(m_dir->path()).localFolder());
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Writes a SETTINGS value the layout loader cannot use.
        f.write("[GRID]\nSETTINGS=\"9#12,x,7\"\n");
        f.close();
        startRun();
        // The page area of the main window at 1280 pixels.
        m_host->window.resize(1040, 700);
        openBook();
        QTableView *grid = list()->grid();
        QHeaderView *header = grid->horizontalHeader();
        // The damaged file is ignored: no column is hidden, and default widths are used.
        QCOMPARE(header->hiddenSectionCount(), 0);
        // Company, street, post code, town and telephone are seen without scrolling.
        for (const int column : {0, 1, 2, 3, int(AddressTableModel_Tel)}) {
            QVERIFY2(header->sectionViewportPosition(column) + header->sectionSize(column)
                         <= grid->viewport()->width(),
                     qPrintable(QString::number(column)));
        }
        // The company takes the room left; the post code stays narrow.
        for (int column = 1; column < header->count(); ++column)
            QVERIFY(header->sectionSize(0) > header->sectionSize(column));
        QVERIFY(header->sectionSize(2) < header->sectionSize(1));
    }

    // The emptyState label is a child of the grid. It is hidden while rows are shown and appears
    // with its text when a letter matches nothing.
    void emptyLetter_saysSo()
    {
        openBook();
        auto *empty = list()->grid()->findChild<QLabel *>(u"emptyState"_s);
        QVERIFY(empty);
        QVERIFY(!empty->isVisible());
        book().chooseLetter(u'X');
        QCOMPARE(list()->model()->rowCount(), 0);
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->text(), u"Keine Adressen"_s);
        book().chooseLetter(u'K');
        QVERIFY(!empty->isVisible());
    }

private:
    // A copy of the Tel column number as a plain int, for the QHeaderView calls that take ints.
    static constexpr int AddressTableModel_Tel = app::AddressTableModel::Tel;

    // Builds one run on m_dir. The language is created before the installation, which takes it by
    // reference. The configuration is loaded with Upgrade::Never, and the test fails here if the
    // database did not open. The page callback passes each shown page to the book.
    void startRun()
    {
        m_language = std::make_unique<core::Language>();
        m_inst =
            std::make_unique<core::Installation>(core::Paths(m_dir->path()), m_ui, *m_language);
        m_inst->loadConfiguration(core::Installation::Upgrade::Never);
        QVERIFY(m_inst->databaseOpen());
        m_session = std::make_unique<core::Session>();
        m_session->updateStrings();
        m_host = std::make_unique<test::StackPageHost>(*m_session);
        m_book = std::make_unique<AddressBook>(*m_inst, *m_session, m_ui, *m_host);
        m_host->place({{korvo::core::Page::AddressList, m_book->listPage()},
                       {korvo::core::Page::AddressDetail, m_book->detailPage()}},
                      [book = m_book.get()](korvo::core::Page page) { book->pageShown(page); });
        // Drops any messages and questions recorded during start-up, so tests see only their own.
        m_ui.messages.clear();
        m_ui.questions.clear();
    }
    // Releases the run in the reverse order of startRun, with the book first. A fresh
    // ScriptedUserInterface also discards answers a test queued but never used.
    void endRun()
    {
        m_book.reset();
        m_host.reset();
        m_session.reset();
        m_inst.reset();
        m_language.reset();
        m_ui = core::ScriptedUserInterface();
    }

    AddressBook &book() { return *m_book; }
    app::AddressListPage *list() { return m_book->listPage(); }
    app::AddressDetailPage *detail() { return m_book->detailPage(); }
    // The new-address button lives in the host's title bar, not on the list page.
    QToolButton *titleButton()
    {
        return m_host->titleBar.findChild<QToolButton *>(u"titleNewAddressButton"_s);
    }

    // A failed check here returns only from this helper. The calling test goes on, although it is
    // already marked as failed.
    void openBook()
    {
        m_book->openAddressBook();
        QCOMPARE(m_host->currentPage(), korvo::core::Page::AddressList);
        QCOMPARE(m_session->mode(), korvo::core::Mode::AddressBook);
    }

    // Each address is appended, given its three fields and posted. Any failed step fails the test.
    void addAddresses(const QList<Address> &addresses)
    {
        core::Cursor c(m_inst->database(), u"adress"_s);
        QVERIFY(c.open());
        for (const Address &a : addresses) {
            QVERIFY(c.append());
            QVERIFY(c.setValue(u"Lieferant", a.lieferant));
            QVERIFY(c.setValue(u"Zuordnung", a.zuordnung));
            QVERIFY(c.setValue(u"Strasse", a.strasse));
            QVERIFY(c.post());
        }
    }

    // Gives -1 when the database returns no count, so no expected row count can match by chance.
    int storedCount() { return int(m_inst->database().count(u"adress"_s).value_or(-1)); }

    // Names from column 0 of the model, in the order the grid shows them.
    QStringList gridNames()
    {
        QStringList names;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            names.append(list()->model()->index(r, 0).data().toString());
        return names;
    }
    // Gives -1 with a warning for a name not in the grid. The resulting index is invalid, so cell
    // returns an empty string.
    int rowOf(const QString &name)
    {
        const int row = int(gridNames().indexOf(name));
        if (row < 0)
            qWarning() << "not in the grid:" << name;
        return row;
    }
    QString cell(const QString &name, int column)
    {
        return list()->model()->index(rowOf(name), column).data().toString();
    }
    // Sets the current row and focus without a click, since a click would open the detail page.
    void selectRow(const QString &name)
    {
        QTableView *grid = list()->grid();
        grid->setCurrentIndex(list()->model()->index(rowOf(name), 0));
        grid->setFocus();
    }
    // Scrolls the row into view first, so the click lands on the cell's centre rather than outside
    // the viewport.
    void clickRow(const QString &name)
    {
        QTableView *grid = list()->grid();
        const QModelIndex index = list()->model()->index(rowOf(name), 0);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    // Requires exactly one exactly matching entry before clicking the centre of its rectangle.
    void clickCategory(const QString &entry)
    {
        QListWidget *l = list()->categoryList();
        const QList<QListWidgetItem *> items = l->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                          l->visualItemRect(items.first()).center());
    }

    // Created once and kept for all tests, unlike m_dir.
    QTemporaryDir m_fakeHome;
    // Replaced in every init, which deletes the previous test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Held by value and declared before the run's objects, so it is destroyed after them.
    core::ScriptedUserInterface m_ui;
    std::unique_ptr<core::Language> m_language;
    std::unique_ptr<core::Installation> m_inst;
    std::unique_ptr<core::Session> m_session;
    std::unique_ptr<test::StackPageHost> m_host;
    // Declared last, so when the test object is destroyed the book goes first.
    std::unique_ptr<AddressBook> m_book;
};

// Creates the application object and runs every private slot. The moc include is needed because
// Q_OBJECT is used in a class declared in this .cpp file.
QTEST_MAIN(TestAddressPages)
#include "tst_addresspages.moc"
