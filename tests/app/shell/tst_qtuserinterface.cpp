/*
 * Checks that a yes/no question answered with Enter gives the answer marked as the default.
 * Because askYesNo blocks in the message box's modal loop, a zero-delay timer does the work inside
 * that loop: it finds the box, records the text of its default button and presses Return.
 */
#include "app/shell/qtuserinterface.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using korvo::app::QtUserInterface;
using Answer = korvo::core::UserInterface::DefaultAnswer;

// Needed to use DefaultAnswer as a QTest data column.
Q_DECLARE_METATYPE(Answer)

class TestQtUserInterface : public QObject
{
    Q_OBJECT

private slots:
    void enter_takesTheDefaultAnswer_data()
    {
        QTest::addColumn<Answer>("defaultAnswer");
        QTest::addColumn<bool>("answer");
        QTest::newRow("delete question: Enter is No") << Answer::No << false;
        QTest::newRow("other question: Enter is Yes") << Answer::Yes << true;
    }
    void enter_takesTheDefaultAnswer()
    {
        QFETCH(Answer, defaultAnswer);
        QFETCH(bool, answer);
        QtUserInterface ui;
        QString focused;
        // The timer fires only after askYesNo has entered the modal loop. A failed QVERIFY inside
        // the lambda only leaves the lambda.
        QTimer::singleShot(0, [&focused] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            focused = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(ui.askYesNo(u"Frage"_s, u"Datensatz wirklich löschen ?"_s, defaultAnswer), answer);
        // An empty text means the lambda never ran or the box had no default button.
        QVERIFY(!focused.isEmpty());
    }
};

QTEST_MAIN(TestQtUserInterface)
#include "tst_qtuserinterface.moc"
