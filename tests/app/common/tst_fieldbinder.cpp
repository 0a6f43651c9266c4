/*
 * Tests FieldBinder with a Form that binds six of its seven widgets to fields of an in-memory
 * record, through a read callback and a write callback. The write callback refuses a non-numeric,
 * non-empty Preis and logs each accepted field in written. An edit gate logs every field it is
 * asked about in gated and allows edits while gateOpen is true. Most tests call loadAll first to
 * fill the widgets, then type, emit signals or move focus, and check the record, the edited marks
 * and both logs.
 */
#include "app/common/fieldbinder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;
using korvo::app::FieldBinder;

namespace {

// A record of texts; "Preis" refuses anything that is not a number, as a numeric field does.
struct Form
{
    QMap<QString, QString> record;
    // Field names in the order the write callback accepted them.
    QStringList written;
    bool gateOpen = true;
    // Field names the edit gate was asked about, in call order.
    QStringList gated;

    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    QLineEdit *price = new QLineEdit(&window);
    QComboBox *group = new QComboBox(&window);
    QComboBox *fixed = new QComboBox(&window);
    QPlainTextEdit *memo = new QPlainTextEdit(&window);
    QCheckBox *locked = new QCheckBox(&window);
    // Bound to no field; tests move focus here so that a bound widget loses it.
    QLineEdit *other = new QLineEdit(&window);
    // For a field missing from the record the read callback returns an empty string, as
    // QMap::value does. The write callback returns true only after storing the text and logging
    // the field.
    FieldBinder binder{[this](const QString &field) { return record.value(field); },
                       [this](const QString &field, const QString &text) {
                           if (field == "Preis"_L1) {
                               bool ok = false;
                               text.toDouble(&ok);
                               if (!ok && !text.isEmpty())
                                   return false;
                           }
                           record[field] = text;
                           written.append(field);
                           return true;
                       }};

    Form()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *w : {static_cast<QWidget *>(name), static_cast<QWidget *>(price),
                           static_cast<QWidget *>(group), static_cast<QWidget *>(fixed),
                           static_cast<QWidget *>(memo), static_cast<QWidget *>(locked),
                           static_cast<QWidget *>(other)})
            layout->addWidget(w);
        // The group box is editable, so it owns a line edit that fieldOf must map back to Gruppe;
        // the fixed box is not editable.
        group->setEditable(true);
        group->addItems({u"Relais"_s, u"Schütze"_s});
        fixed->addItems({u"A"_s, u"B"_s});
        binder.setEditGate([this](const QString &field) {
            gated.append(field);
            return gateOpen;
        });
        binder.bind(u"Artikel"_s, name);
        binder.bind(u"Preis"_s, price);
        binder.bind(u"Gruppe"_s, group);
        // With LeftToOwner, choosing an entry writes nothing until the owner marks the field
        // edited and stores it.
        binder.bind(u"Datengruppe"_s, fixed, FieldBinder::Choice::LeftToOwner);
        binder.bind(u"Memo"_s, memo);
        // The check box writes J when checked and N when unchecked.
        binder.bind(u"Gesperrt"_s, locked, u"J"_s, u"N"_s);
        // Datengruppe holds C, which is not among the fixed box's entries A and B.
        record = {{u"Artikel"_s, u"Relais 24V"_s}, {u"Preis"_s, u"1.5"_s},
                  {u"Gruppe"_s, u"Relais"_s},      {u"Datengruppe"_s, u"C"_s},
                  {u"Memo"_s, u"Spule"_s},         {u"Gesperrt"_s, u"J"_s}};
        window.show();
        window.activateWindow();
    }
};

} // namespace

class TestFieldBinder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_form = std::make_unique<Form>();
        // Waits until the form window is active, so that setFocus and key clicks reach its
        // widgets.
        QVERIFY(QTest::qWaitForWindowActive(&m_form->window));
    }
    void cleanup() { m_form.reset(); }

    // Loading must not count as editing. No field is marked, storeAll names no failed field, and
    // neither callback log gains an entry.
    void loadAll_showsTheRecordUnmarked()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        QCOMPARE(f.name->text(), u"Relais 24V"_s);
        QCOMPARE(f.group->currentText(), u"Relais"_s);
        // A fixed list gets the record's value as an entry of its own.
        QCOMPARE(f.fixed->currentText(), u"C"_s);
        QCOMPARE(f.memo->toPlainText(), u"Spule"_s);
        QVERIFY(f.locked->isChecked());
        QCOMPARE(f.binder.fields().size(), 6);
        for (const QString &field : f.binder.fields())
            QVERIFY2(!f.binder.isEdited(field), qPrintable(field));
        QVERIFY(!f.binder.storeAll());
        QVERIFY(f.written.isEmpty());
        QVERIFY(f.gated.isEmpty());
    }

    void typing_isWrittenWhenTheFieldIsLeft()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        f.name->setFocus();
        f.name->end(false);
        QTest::keyClicks(f.name, u" neu"_s);
        // Field names match regardless of case, so 'artikel' finds the field bound as Artikel.
        QVERIFY(f.binder.isEdited(u"artikel"_s));
        QCOMPARE(f.record.value(u"Artikel"_s), u"Relais 24V"_s);
        // The gate is asked on the first keystroke, before anything is written.
        QCOMPARE(f.gated.first(), u"Artikel"_s);
        f.other->setFocus();
        // Losing focus writes the line edit's text and clears the field's mark.
        QCOMPARE(f.record.value(u"Artikel"_s), u"Relais 24V neu"_s);
        QVERIFY(!f.binder.isEdited(u"Artikel"_s));

        // The memo has no "editing finished": leaving it writes it.
        f.memo->setFocus();
        QTest::keyClicks(f.memo, u"n"_s);
        QVERIFY(f.binder.isEdited(u"Memo"_s));
        f.other->setFocus();
        QVERIFY(f.record.value(u"Memo"_s).contains(u'n'));
    }

    void closedGate_ignoresTyping()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        f.gateOpen = false;
        QTest::keyClicks(f.name, u"x"_s);
        QVERIFY(!f.binder.isEdited(u"Artikel"_s));
        QVERIFY(!f.binder.storeAll());
        QVERIFY(f.written.isEmpty());
    }

    // When the write callback refuses, store returns false and sets the widget's dynamic property
    // invalid to true. storeAll then returns the name of the field it could not store, and the
    // record keeps 1.5.
    void refusedText_staysMarkedAndInvalidUntilAccepted()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        QTest::keyClicks(f.price, u"abc"_s);
        QVERIFY(!f.binder.store(u"Preis"_s));
        QVERIFY(f.price->property("invalid").toBool());
        QCOMPARE(f.binder.storeAll(), std::optional<QString>(u"Preis"_s));
        QCOMPARE(f.record.value(u"Preis"_s), u"1.5"_s);

        f.price->clear();
        QTest::keyClicks(f.price, u"2.25"_s);
        // With the text cleared and 2.25 typed, storeAll writes it, returns no field name and sets
        // invalid back to false.
        QVERIFY(!f.binder.storeAll());
        QCOMPARE(f.record.value(u"Preis"_s), u"2.25"_s);
        QVERIFY(!f.price->property("invalid").toBool());

        // Discarding forgets the mark and the invalid look; loading shows the record again.
        QTest::keyClicks(f.price, u"x"_s);
        QVERIFY(!f.binder.store(u"Preis"_s));
        f.binder.discardEdits();
        QVERIFY(!f.price->property("invalid").toBool());
        QVERIFY(!f.binder.storeAll());
        f.binder.load(u"Preis"_s);
        QCOMPARE(f.price->text(), u"2.25"_s);
    }

    // Activating an entry of the editable group writes it at once. The fixed list leaves
    // Datengruppe at C until markEdited and store write its current entry A.
    void choices_areWrittenAtOnceUnlessLeftToTheOwner()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        f.group->setCurrentIndex(1);
        emit f.group->activated(1);
        QCOMPARE(f.record.value(u"Gruppe"_s), u"Schütze"_s);

        f.fixed->setCurrentIndex(0);
        emit f.fixed->activated(0);
        QCOMPARE(f.record.value(u"Datengruppe"_s), u"C"_s);
        f.binder.markEdited(u"Datengruppe"_s);
        QVERIFY(f.binder.store(u"Datengruppe"_s));
        QCOMPARE(f.record.value(u"Datengruppe"_s), u"A"_s);

        // A click at x 5, vertically centred, toggles the box from checked to unchecked, which is
        // written at once as N.
        QTest::mouseClick(f.locked, Qt::LeftButton, {}, QPoint(5, f.locked->height() / 2));
        QCOMPARE(f.record.value(u"Gesperrt"_s), u"N"_s);
    }

    // put shows a value and writes it at once, returning whether the write was accepted. A refused
    // value stays shown and marked edited. show only displays a value, and clearAll empties the
    // widgets.
    void put_showsAndWritesAValue()
    {
        Form &f = *m_form;
        f.binder.loadAll();
        QVERIFY(f.binder.put(u"Gruppe"_s, u"Sicherungen"_s));
        QCOMPARE(f.group->currentText(), u"Sicherungen"_s);
        QCOMPARE(f.record.value(u"Gruppe"_s), u"Sicherungen"_s);
        QVERIFY(!f.binder.put(u"Preis"_s, u"teuer"_s));
        QCOMPARE(f.price->text(), u"teuer"_s);
        QVERIFY(f.binder.isEdited(u"Preis"_s));

        f.binder.show(u"Artikel"_s, u"nur gezeigt"_s);
        QVERIFY(!f.binder.isEdited(u"Artikel"_s));
        f.binder.clearAll();
        QVERIFY(f.name->text().isEmpty());
    }

    void fieldOf_findsTheFieldOfAWidget()
    {
        Form &f = *m_form;
        // For a combo box the binder knows its line edit too, while an unbound widget yields no
        // field.
        QCOMPARE(f.binder.fieldOf(f.group->lineEdit()), std::optional<QString>(u"Gruppe"_s));
        QCOMPARE(f.binder.fieldOf(f.memo), std::optional<QString>(u"Memo"_s));
        QVERIFY(!f.binder.fieldOf(f.other));
        // widget also matches the field name regardless of case, and an unknown field yields null.
        QCOMPARE(f.binder.widget(u"PREIS"_s), f.price);
        QVERIFY(!f.binder.widget(u"Bestand"_s));
    }

private:
    std::unique_ptr<Form> m_form;
};

QTEST_MAIN(TestFieldBinder)
#include "tst_fieldbinder.moc"
