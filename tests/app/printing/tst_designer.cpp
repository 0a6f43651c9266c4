// The report designer: its model keeps templates unchanged through load and save, every
// edit undoes, objects move and resize with mouse and keyboard on the grid, fields are
// dropped from the data tree, bands come and go, and saving writes where the template
// belongs.

#include "app/printing/datatree.h"
#include "app/printing/designerdocument.h"
#include "app/printing/designerobjectitem.h"
#include "app/printing/designerscene.h"
#include "app/printing/designerview.h"
#include "app/printing/designerwindow.h"
#include "app/printing/propertypanel.h"
#include "core/printing/report.h"
#include "core/printing/reportplaces.h"
#include "core/printing/templatexml.h"
#include "support/scripteduserinterface.h"

#include "core/printing/sampledata.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsSceneDragDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace korvo;
using namespace Qt::StringLiterals;

// Each test gets a fresh designer window over the built-in frVorschlag.fr3, with sample data
// attached, and cleanup closes it without saving. Some tests edit DesignerDocument directly; the
// others drive the view with QTest key and mouse events and then read the document back.
class TestDesigner final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTrip_throughDesignerModel_keepsTemplate_data();
    void roundTrip_throughDesignerModel_keepsTemplate();
    void edits_undoAndRedoStepByStep();
    void keyboard_movesOnGridAndResizes();
    void mouse_dragMovesObjectIntoOtherBand();
    void mouse_handleResizesObject();
    void drop_fromDataTreeCreatesFieldText();
    void insertTool_placesObjectWhereClicked();
    void bands_addedInPrintingOrderAndRemoved();
    void propertyPanel_editsSelectedObject();
    void propertyPanel_labelsBesideWholeFields_data();
    void propertyPanel_labelsBesideWholeFields();
    void save_builtInGoesToLocalFolder();
    void close_unsaved_restoresReportTemplate();

private:
    // Returns the first object of the first band by reference, so the template must have at least
    // one band holding at least one object.
    core::ReportObject &firstText(core::ReportTemplate &t);

    // The folder the window saves into; QTemporaryDir removes it when the pointer is reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<core::Report> m_report;
    std::unique_ptr<core::ScriptedUserInterface> m_ui;
    // Declared last, so it is destroyed before the report and user interface that it was built on.
    std::unique_ptr<app::DesignerWindow> m_window;
};

void TestDesigner::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestDesigner::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_report = std::make_unique<core::Report>();
    // The window is given a save path under local/ in the temporary folder, which is where
    // save_builtInGoesToLocalFolder expects the file.
    QVERIFY(m_report->load(core::ReportPlaces::builtIn(u"frVorschlag.fr3"_s)));
    // The sample data gives the data tree datasets to list, such as frxDBDataset1, which the drop
    // test looks for.
    sample::attachAll(*m_report);
    m_ui = std::make_unique<core::ScriptedUserInterface>();
    m_window = std::make_unique<app::DesignerWindow>(
        *m_report, m_dir->filePath(u"local/frVorschlag.fr3"_s), *m_ui);
    m_window->resize(1300, 900);
    m_window->show();
    // Key and mouse events need a window that is really shown, so every test waits for it to be
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDesigner::cleanup()
{
    // Any "save changes?" question is answered no, so closing writes nothing into the temporary
    // folder.
    m_ui->defaultYes = false; // close without saving
    m_window.reset();
}

void TestDesigner::roundTrip_throughDesignerModel_keepsTemplate_data()
{
    QTest::addColumn<QString>("name");
    // One row per built-in template, so every template shipped is round-tripped.
    for (const QString &name : core::ReportPlaces::builtInNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestDesigner::roundTrip_throughDesignerModel_keepsTemplate()
{
    QFETCH(QString, name);
    const auto original = core::TemplateXml::readFile(core::ReportPlaces::builtIn(name));
    QVERIFY(original);
    const QString path = m_dir->filePath(u"copy/"_s + name);
    // The document and scene are built without a window, and save() writes under copy/.
    app::DesignerDocument document(*original, path);
    app::DesignerScene scene(document); // showing it changes nothing
    // QList::value gives an empty object for an empty band, so this also works on a first band
    // with no objects; selecting is not an edit.
    document.setSelection({original->bands.first().objects.value(0).name});
    QVERIFY(!document.isModified());
    // save() writes even an unmodified document, which the reread below relies on.
    QVERIFY(document.save());
    const auto saved = core::TemplateXml::readFile(path);
    QVERIFY(saved);
    // The whole template is compared after being written and read back, so any field the model
    // drops or changes shows up here.
    QCOMPARE(*saved, *original);
}

core::ReportObject &TestDesigner::firstText(core::ReportTemplate &t)
{
    return t.bands[0].objects[0];
}

void TestDesigner::edits_undoAndRedoStepByStep()
{
    app::DesignerDocument &doc = m_window->document();
    // A copy, since the reference changes with every edit and undo.
    const core::ReportTemplate original = doc.reportTemplate();

    core::ReportObject box;
    box.kind = core::ReportObject::Kind::Rectangle;
    box.width = 300;
    box.height = 100;
    // Band 0 gets the new rectangle, and the first rectangle is named Shape1.
    const QString name = doc.addObject(0, box);
    QCOMPARE(name, u"Shape1"_s);
    doc.moveObjects({name}, QPoint(50, 0));
    doc.moveObjects({u"Title"_s}, QPoint(25, 25));
    // Four edits so far (add, move, move, add band), each its own undo command, so undo.count() is
    // 4 and the undos below run in reverse: band, Title move, Shape1 move, add.
    const int band = doc.addBand(core::ReportBand::Type::GroupHeader);
    const core::ReportTemplate edited = doc.reportTemplate();
    QCOMPARE(edited.bands.at(band).type, core::ReportBand::Type::GroupHeader);
    QCOMPARE(edited.findObject(u"Title"_s)->x, 25);
    QVERIFY(doc.isModified());

    QUndoStack &undo = doc.undoStack();
    QCOMPARE(undo.count(), 4);
    undo.undo();
    QCOMPARE(doc.reportTemplate().bands.size(), original.bands.size());
    undo.undo();
    // Title was moved by 25, and 25 is the x checked above, so Title starts at x 0.
    QCOMPARE(doc.reportTemplate().findObject(u"Title"_s)->x, 0);
    undo.undo();
    undo.undo();
    QCOMPARE(doc.reportTemplate(), original);
    // Undoing everything brings the document back to its clean state, not just to equal contents.
    QVERIFY(!doc.isModified());
    while (undo.canRedo())
        undo.redo();
    QCOMPARE(doc.reportTemplate(), edited);
}

void TestDesigner::keyboard_movesOnGridAndResizes()
{
    app::DesignerDocument &doc = m_window->document();
    app::DesignerView &view = m_window->view();
    doc.setSelection({u"Title"_s});
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Down);
    const core::ReportObject *title = doc.object(u"Title"_s);
    // Each plain arrow press moves by one grid step of 25: x is 0 + 25 + 25 = 50 and y is 0 + 25 =
    // 25.
    QCOMPARE(QPoint(title->x, title->y), QPoint(50, 25));
    // Arrow moves merge into one undo step.
    QCOMPARE(doc.undoStack().count(), 1);
    // With Ctrl held, the move is 1 unit instead of a grid step: 50 − 1 = 49.
    QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(doc.object(u"Title"_s)->x, 49);
    const int width = doc.object(u"Title"_s)->width;
    // With Shift held, the arrow resizes instead of moving, here widening by one grid step.
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(doc.object(u"Title"_s)->width, width + 25);
    // Nothing moves out of its band at the top.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(&view, Qt::Key_Up);
    // Five up steps from y 25 would reach −100, but the move stops at the band's top, 0.
    QCOMPARE(doc.object(u"Title"_s)->y, 0);
    QTest::keyClick(&view, Qt::Key_Delete);
    QVERIFY(!doc.object(u"Title"_s));
    // Deleting the selected object also clears the selection, so no name points at the removed
    // object.
    QVERIFY(doc.selection().isEmpty());
}

void TestDesigner::mouse_dragMovesObjectIntoOtherBand()
{
    app::DesignerDocument &doc = m_window->document();
    app::DesignerScene &scene = m_window->scene();
    app::DesignerView &view = m_window->view();
    view.setZoom(0.5);
    // The events are processed so the view applies the new zoom before any scene points are mapped
    // to the viewport.
    QCoreApplication::processEvents();

    app::DesignerObjectItem *item = scene.itemFor(u"Subtitle"_s);
    QVERIFY(item);
    const int titleBand = doc.reportTemplate().bandOfObject(u"Subtitle"_s);
    const int summary = doc.reportTemplate().findBand(u"ReportSummary1"_s);
    const QPointF grab = item->sceneBoundingRect().center();
    // 1003 and +62 are off the grid on purpose, so the drop shows the snap: x ends a multiple of
    // 25 and within 25 of 1000.
    const QPointF target(scene.contentLeft() + 1003, scene.bandAreaTop(summary) + 62);
    // The drop point keeps the grab's offset from the item's origin, so the object's top-left
    // lands on the target.
    const QPointF drop = target + (grab - item->pos());

    // The view is scrolled so the mapped point lies inside the viewport; centerOn does the same
    // for the drop point before the move.
    view.ensureVisible(item);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(grab));
    QCOMPARE(doc.selection(), QStringList{u"Subtitle"_s});
    view.centerOn(drop);
    QTest::mouseMove(view.viewport(), view.mapFromScene(drop));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(drop));
    QCoreApplication::processEvents();

    const core::ReportTemplate &t = doc.reportTemplate();
    QCOMPARE(t.bandOfObject(u"Subtitle"_s), summary);
    QVERIFY(t.bandOfObject(u"Subtitle"_s) != titleBand);
    // On the 2.5 mm grid.
    QCOMPARE(t.findObject(u"Subtitle"_s)->x % 25, 0);
    QCOMPARE(t.findObject(u"Subtitle"_s)->y % 25, 0);
    QVERIFY(qAbs(t.findObject(u"Subtitle"_s)->x - 1000) <= 25);
    // A single undo reverses the whole move, including the change of band.
    doc.undoStack().undo();
    QCOMPARE(doc.reportTemplate().bandOfObject(u"Subtitle"_s), titleBand);
}

void TestDesigner::mouse_handleResizesObject()
{
    app::DesignerDocument &doc = m_window->document();
    app::DesignerScene &scene = m_window->scene();
    app::DesignerView &view = m_window->view();
    doc.setSelection({u"Title"_s});
    // The events are processed so the selected item shows its handles before the press.
    QCoreApplication::processEvents();
    app::DesignerObjectItem *item = scene.itemFor(u"Title"_s);
    const core::ReportObject before = *doc.object(u"Title"_s);
    // The bottom-right handle.
    const QPointF corner = item->pos() + QPointF(before.width, before.height);
    view.ensureVisible(item);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(corner));
    // The drag shrinks the width by 200 and adds 50 to the height; snapping may shift either by up
    // to one grid step, and the position must not change.
    QTest::mouseMove(view.viewport(), view.mapFromScene(corner + QPointF(-200, 50)));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {},
                        view.mapFromScene(corner + QPointF(-200, 50)));
    QCoreApplication::processEvents();
    const core::ReportObject *after = doc.object(u"Title"_s);
    QCOMPARE(QPoint(after->x, after->y), QPoint(before.x, before.y));
    QVERIFY(qAbs(after->width - (before.width - 200)) <= 25);
    QVERIFY(qAbs(after->height - (before.height + 50)) <= 25);
}

void TestDesigner::drop_fromDataTreeCreatesFieldText()
{
    app::DataTree &tree = m_window->dataTree();
    // Find the Artikel field of frxDBDataset1 and ask the tree for its drag data.
    const QList<QTreeWidgetItem *> found =
        tree.findItems(u"Artikel"_s, Qt::MatchExactly | Qt::MatchRecursive);
    QTreeWidgetItem *field = nullptr;
    // Several datasets may share a field named Artikel, so only the item whose parent is
    // frxDBDataset1 is kept; if several match, the last one wins.
    for (QTreeWidgetItem *item : found) {
        if (item->parent() && item->parent()->text(0) == u"frxDBDataset1"_s)
            field = item;
    }
    QVERIFY(field);
    QCOMPARE(app::DataTree::expression(field), u"[frxDBDataset1.\"Artikel\"]"_s);

    app::DesignerScene &scene = m_window->scene();
    app::DesignerDocument &doc = m_window->document();
    const int band = doc.reportTemplate().findBand(u"MasterData1"_s);
    QMimeData mime;
    mime.setText(app::DataTree::expression(field));
    // The drop event is built by hand and sent straight to the scene, so no drag session is
    // needed; the scene reads the expression from the mime text.
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    // 1210 and +10 are off the grid, and the check below expects them snapped to 1200 and 0.
    drop.setScenePos(QPointF(scene.contentLeft() + 1210, scene.bandAreaTop(band) + 10));
    drop.setMimeData(&mime);
    drop.setProposedAction(Qt::CopyAction);
    drop.setPossibleActions(Qt::CopyAction);
    QCoreApplication::sendEvent(&scene, &drop);

    // The new text object is the only one selected.
    QCOMPARE(doc.selection().size(), 1);
    const core::ReportObject *o = doc.object(doc.selection().first());
    QCOMPARE(o->text, u"[frxDBDataset1.\"Artikel\"]"_s);
    QCOMPARE(doc.reportTemplate().bandOfObject(o->name), band);
    QCOMPARE(QPoint(o->x, o->y), QPoint(1200, 0));
}

void TestDesigner::insertTool_placesObjectWhereClicked()
{
    app::DesignerDocument &doc = m_window->document();
    app::DesignerScene &scene = m_window->scene();
    app::DesignerView &view = m_window->view();
    const int band = doc.reportTemplate().findBand(u"ReportSummary1"_s);
    // Arming the insert tool makes the next click on the scene place a barcode; the click then
    // disarms it.
    scene.setInsertKind(core::ReportObject::Kind::Barcode);
    // Snapped to the nearer grid step: x 101 goes to 100 and y 40 goes to 50.
    const QPointF at(scene.contentLeft() + 101, scene.bandAreaTop(band) + 40);
    view.centerOn(at);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.mapFromScene(at));
    QVERIFY(!scene.insertKind());
    QCOMPARE(doc.selection(), QStringList{u"Barcode1"_s});
    const core::ReportObject *o = doc.object(u"Barcode1"_s);
    QCOMPARE(o->kind, core::ReportObject::Kind::Barcode);
    QCOMPARE(doc.reportTemplate().bandOfObject(u"Barcode1"_s), band);
    QCOMPARE(QPoint(o->x, o->y), QPoint(100, 50));
}

void TestDesigner::bands_addedInPrintingOrderAndRemoved()
{
    app::DesignerDocument &doc = m_window->document();
    const int data = doc.reportTemplate().findBand(u"MasterData1"_s);
    // A group header takes MasterData1's index and pushes that band down by one.
    const int header = doc.addBand(core::ReportBand::Type::GroupHeader);
    QCOMPARE(header, data);
    QCOMPARE(doc.reportTemplate().bands.at(data + 1).name, u"MasterData1"_s);
    // A group footer goes after the data band, now at data + 1, so it lands at data + 2.
    const int footer = doc.addBand(core::ReportBand::Type::GroupFooter);
    QCOMPARE(footer, data + 2);
    const int title = doc.addBand(core::ReportBand::Type::ReportTitle);
    QCOMPARE(title, 1); // after the existing title
    // Band names are numbered per type, so the second report title is ReportTitle2.
    QCOMPARE(doc.reportTemplate().bands.at(title).name, u"ReportTitle2"_s);
    doc.removeBand(title);
    QCOMPARE(doc.reportTemplate().findBand(u"ReportTitle2"_s), -1);
    // The scene is rebuilt at once, so the band areas reflect the removal before bandAt is asked.
    m_window->scene().rebuildNow();
    // A point one unit below the top of band data + 1 has to fall in that band.
    QCOMPARE(m_window->scene().bandAt(m_window->scene().bandAreaTop(data + 1) + 1), data + 1);
}

void TestDesigner::propertyPanel_editsSelectedObject()
{
    app::DesignerDocument &doc = m_window->document();
    doc.setSelection({u"Title"_s});
    auto *x = m_window->properties().findChild<QDoubleSpinBox *>(u"x"_s);
    auto *text = m_window->properties().findChild<QPlainTextEdit *>(u"text"_s);
    auto *name = m_window->properties().findChild<QLineEdit *>(u"name"_s);
    QVERIFY(x && text && name);
    QCOMPARE(text->toPlainText(), u"Bestellvorschläge"_s);
    x->setValue(12.5);
    // The spin box shows millimetres and the model keeps tenths: 12.5 becomes 125.
    QCOMPARE(doc.object(u"Title"_s)->x, 125);
    text->setPlainText(u"Vorschläge [Date]"_s);
    QCOMPARE(doc.object(u"Title"_s)->text, u"Vorschläge [Date]"_s);
    // A name in use is refused; a free one renames and keeps the selection.
    name->setText(u"Subtitle"_s);
    // setText does not emit editingFinished, so the signal is emitted by hand to commit the name.
    emit name->editingFinished();
    QVERIFY(doc.object(u"Title"_s));
    // The refused name is taken back out of the field.
    QCOMPARE(name->text(), u"Title"_s);
    name->setText(u"Ueberschrift"_s);
    emit name->editingFinished();
    QVERIFY(doc.object(u"Ueberschrift"_s));
    QCOMPARE(doc.selection(), QStringList{u"Ueberschrift"_s});

    // A band shows its own properties.
    doc.setCurrentBand(doc.reportTemplate().findBand(u"MasterData1"_s));
    auto *height = m_window->properties().findChild<QDoubleSpinBox *>(u"bandHeight"_s);
    height->setValue(7.5);
    QCOMPARE(doc.reportTemplate().bands.at(doc.currentBand()).height, 75);
}

void TestDesigner::propertyPanel_labelsBesideWholeFields_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("band");
    // The three rows cover the three things the panel can show: nothing selected, a text object
    // and a band.
    QTest::newRow("the report") << QString() << QString();
    QTest::newRow("a text") << u"Title"_s << QString();
    QTest::newRow("a band") << QString() << u"MasterData1"_s;
}

void TestDesigner::propertyPanel_labelsBesideWholeFields()
{
    QFETCH(QString, object);
    QFETCH(QString, band);
    app::DesignerDocument &doc = m_window->document();
    doc.setSelection(object.isEmpty() ? QStringList() : QStringList{object});
    if (!band.isEmpty())
        doc.setCurrentBand(doc.reportTemplate().findBand(band));
    // At the panel's narrowest.
    app::PropertyPanel &panel = m_window->properties();
    // The panel is checked at its minimum width, where labels and fields are most likely to be
    // cut.
    panel.resize(panel.minimumWidth(), 700);
    QApplication::processEvents();

    int rows = 0;
    for (QFormLayout *form : panel.findChildren<QFormLayout *>()) {
        for (int r = 0; r < form->rowCount(); ++r) {
            // itemAt is null for a row without a label or field, so each role is checked before
            // widget() is called.
            QWidget *label = form->itemAt(r, QFormLayout::LabelRole)
                ? form->itemAt(r, QFormLayout::LabelRole)->widget()
                : nullptr;
            QWidget *field = form->itemAt(r, QFormLayout::FieldRole)
                ? form->itemAt(r, QFormLayout::FieldRole)->widget()
                : nullptr;
            // Hidden fields belong to pages that are not shown for this selection.
            if (!field || !field->isVisible())
                continue;
            ++rows;
            const QString what = u"row %1 of %2"_s.arg(r).arg(
                QLatin1String(form->parentWidget()->metaObject()->className()));
            // The field is whole inside its page, at least as wide as it asks to be.
            QVERIFY2(field->parentWidget()->rect().contains(field->geometry()), qPrintable(what));
            QVERIFY2(field->width() >= field->minimumSizeHint().width(), qPrintable(what));
            auto *text = qobject_cast<QLabel *>(label);
            if (!text || text->text().isEmpty())
                continue;
            // The label sits left of its field, on the field's first line, and is not cut.
            QVERIFY2(text->geometry().right() < field->geometry().left(), qPrintable(text->text()));
            // A label counts as on the field's first line if its top is less than 12 pixels off.
            QVERIFY2(qAbs(text->geometry().top() - field->geometry().top()) < 12,
                     qPrintable(text->text()));
            QVERIFY2(text->width() >= text->sizeHint().width(), qPrintable(text->text()));
        }
    }
    // At least four visible rows must be checked, so the test cannot pass by finding no rows at
    // all.
    QVERIFY(rows >= 4);
}

void TestDesigner::save_builtInGoesToLocalFolder()
{
    app::DesignerDocument &doc = m_window->document();
    // One edit, y from 0 to 25, gives the save something to write.
    doc.moveObjects({u"Title"_s}, QPoint(0, 25));
    QVERIFY(m_window->save());
    const QString path = m_dir->filePath(u"local/frVorschlag.fr3"_s);
    const auto saved = core::TemplateXml::readFile(path);
    QVERIFY(saved);
    QCOMPARE(saved->findObject(u"Title"_s)->y, 25);
    // After saving, the report points at the new local file and holds the saved template, and the
    // document is clean again.
    QCOMPARE(m_report->fileName(), path);
    QCOMPARE(m_report->reportTemplate(), *saved);
    QVERIFY(!doc.isModified());
}

void TestDesigner::close_unsaved_restoresReportTemplate()
{
    const core::ReportTemplate before = m_report->reportTemplate();
    // The removal marks the document modified, so closing asks exactly one question.
    m_window->document().removeObjects({u"Title"_s});
    m_ui->defaultYes = false;
    // Answered no: the report gets back the template it had before, and nothing is written.
    m_window->close();
    QCOMPARE(m_ui->questions.size(), 1);
    QCOMPARE(m_report->reportTemplate(), before);
    QVERIFY(!QFile::exists(m_dir->filePath(u"local/frVorschlag.fr3"_s)));
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
