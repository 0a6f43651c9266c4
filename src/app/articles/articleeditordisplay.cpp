// Showing the article editor: filling the page from the record, the captions, the rights of
// the access level, and the parts that follow the record (price caption, units, status line,
// link, picture, technical data).

#include "app/articles/articleeditorpage.h"

#include "app/addresses/addressbook.h"
#include "app/articles/orderbox.h"
#include "app/articles/picklistpanel.h"
#include "app/common/fieldbinder.h"
#include "core/articles/articlemessages.h"
#include "core/articles/articlerules.h"
#include "core/data/cursor.h"
#include "core/data/record.h"
#include "core/shell/installation.h"
#include "core/shell/session.h"
#include "core/shell/shellmessages.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace ar = core::articlerules;

namespace {

// The fields a low access level may not change, with the edits that show them.
const QStringList kDataFields = {
    u"Artikel"_s,    u"Gruppe"_s,   u"Bestnr"_s,      u"HFirma"_s, u"LFirma"_s,      u"Bemerkung"_s,
    u"Lagerplatz"_s, u"Maschine"_s, u"Identnummer"_s, u"Link"_s,   u"Preis"_s,       u"Bestand"_s,
    u"Mindest"_s,    u"Nmenge"_s,   u"VPE"_s,         u"Memo"_s,   u"Datengruppe"_s, u"Data1"_s,
    u"Data2"_s,      u"Data3"_s,    u"Data4"_s,       u"Data5"_s,
};
// Commands a low access level may not use.
const QStringList kLockedCommands = {u"Einheiten"_s, u"Loeschen"_s, u"Copy"_s};

QChar decimalPoint()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0);
}

QString withColon(const QString &caption)
{
    return caption.endsWith(u':') ? caption : caption + u':';
}

} // namespace

void ArticleEditorPage::pageShown(core::Page page)
{
    m_shown = page == core::Page::ArticleEditor;
    if (m_shown)
        showRecord();
    else
        m_pickList->hide();
}

void ArticleEditorPage::clearPage()
{
    m_fields->clearAll();
    m_fieldArea->setEnabled(false);
    for (const QString &name :
         {u"Fertig"_s, u"Einheiten"_s, u"TechDaten"_s, u"Memo"_s, u"Loeschen"_s, u"Copy"_s,
          u"Entnahme"_s, u"Drucken"_s, u"MAusgabe"_s, u"MListe"_s})
        m_commands.value(name)->defaultAction()->setEnabled(false);
    m_orderBox->setEnabled(false);
    m_saveButton->setEnabled(false);
    m_status->clear();
    m_lastOrder->clear();
    m_picture->hide();
}

void ArticleEditorPage::showRecord()
{
    m_pickList->hide();
    applyCaptions();
    applyLayout();
    // Opens the article tables if needed and puts a new article's record in place.
    if (!m_editor->prepareShow() || !m_editor->hasRecord()) {
        clearPage();
        return;
    }
    enableRecordCommands();
    showStockOrIssue();
    loadFields();
    applyRights();
    m_unitsNext = true;
    showNewOrStoredArticle();
    fillMainGroups();
    updatePriceCaption();
    updateUnits();
    updateStatusLine();
    locateSupplierAddress();
    placeCursor();
    labelDataEdits();
    placeOrderBox();
    // The form's size follows the record at once (not after the next events), so that the
    // scroll bars, the order box's place and the scrolling below are right from the start.
    layout()->activate();
    m_fieldArea->layout()->activate();
    m_scroll->setMinimumWidth(m_fieldArea->minimumSizeHint().width()
                              + m_scroll->verticalScrollBar()->sizeHint().width());
    m_scroll->setWidgetResizable(true);
    // In a small window the form is scrolled to the field with the cursor.
    if (QWidget *focus = focusWidget(); focus && m_fieldArea->isAncestorOf(focus))
        m_scroll->ensureWidgetVisible(focus);
}

void ArticleEditorPage::enableRecordCommands()
{
    m_fieldArea->setEnabled(true);
    m_orderBox->setEnabled(true);
    m_saveButton->setEnabled(true);
    for (const QString &name : {u"Fertig"_s, u"TechDaten"_s, u"Memo"_s, u"MAusgabe"_s})
        m_commands.value(name)->defaultAction()->setEnabled(true);
    m_commands.value(u"Drucken"_s)->defaultAction()->setEnabled(bool(m_print));
    m_commands.value(u"MListe"_s)->defaultAction()->setEnabled(bool(m_loanHistory));
}

// The stock figures; the material issue while the article is lent.
void ArticleEditorPage::showStockOrIssue()
{
    const core::Record &r = m_editor->record();
    const bool issued = !r.isNull(u"Startdatum") && r.isNull(u"Enddatum");
    m_views->showView(issued ? View::Issue : View::Stock);
}

// A new article gets the units button and an editable link; a stored one shows its link as
// a clickable text, its picture and the supplier's address button.
void ArticleEditorPage::showNewOrStoredArticle()
{
    const bool isNew = m_session.mode() == core::Mode::NewArticle;
    m_unitsButton->setVisible(isNew);
    m_linkEdit->setVisible(isNew);
    m_link->setVisible(!isNew);
    m_supplierIcon->setVisible(!m_editor->isNew());
    updateLink();
    if (isNew)
        m_picture->hide();
    else
        updatePicture();
    // Back from picking the new article's supplier: still a new article.
    if (m_session.mode() == core::Mode::NewArticleAddressPicker)
        m_unitsButton->show();
}

// The main groups of the settings, sorted, with the record's own group kept as typed.
void ArticleEditorPage::fillMainGroups()
{
    auto *gruppe = qobject_cast<QComboBox *>(fieldWidget(u"Gruppe"_s));
    if (!gruppe)
        return;
    QStringList groups;
    for (const QString &g : m_installation.config().Hauptgruppen) {
        if (!g.isEmpty())
            groups.append(g);
    }
    groups.sort(Qt::CaseInsensitive);
    const QSignalBlocker block(gruppe);
    const QString text = gruppe->currentText();
    gruppe->clear();
    gruppe->addItems(groups);
    gruppe->setCurrentText(text);
}

// The address table stands on the supplier, for the supplier's address and for reports.
void ArticleEditorPage::locateSupplierAddress()
{
    const core::Record &r = m_editor->record();
    if (m_installation.addresses().isOpen() && !r.isNull(u"LFirma"))
        m_installation.addresses().locate(u"Lieferant"_s, r.text(u"LFirma"));
}

// Back from the supplier pick the cursor goes on below the supplier; a new article starts
// at its name; a stored one at the order quantity.
void ArticleEditorPage::placeCursor()
{
    if (m_session.mode() == core::Mode::NewArticleAddressPicker) {
        focusField(u"Bemerkung"_s);
    } else if (m_editor->isNew()) {
        focusField(u"Artikel"_s);
    } else {
        QLineEdit *quantity = m_orderBox->quantity();
        quantity->setFocus(Qt::OtherFocusReason);
        // A quantity of 0 is replaced by typing; another one is typed on at its end.
        if (m_editor->record().integer(u"Menge") == 0)
            quantity->selectAll();
        else
            quantity->end(false);
    }
}

// Without access control the order box is open from the start and has its room in the
// layout; with it the box sits on one row and slides up over the fields.
void ArticleEditorPage::placeOrderBox()
{
    m_orderBox->setAlwaysOpen(!m_session.accessControlEnabled());
    m_orderPlace->setFixedHeight(m_session.accessControlEnabled() ? m_orderBox->normalHeight()
                                                                  : m_orderBox->openHeight());
    m_orderBox->restore();
}

void ArticleEditorPage::loadFields()
{
    m_fields->loadAll();
    updatePickButtons();
}

QString ArticleEditorPage::displayText(const QString &field) const
{
    const core::Record &r = m_editor->record();
    if (field == "Preis"_L1)
        return ar::priceText(r.value(u"Preis"), decimalPoint());
    if (field == "Startdatum"_L1 || field == "Enddatum"_L1)
        return r.date(field).toString(u"dd.MM.yyyy"_s);
    return r.text(field);
}

void ArticleEditorPage::focusField(const QString &field)
{
    QWidget *w = fieldWidget(field);
    if (!w)
        return;
    if (m_views->isAncestorOf(w))
        m_views->showView(m_views->viewOf(w));
    w->setFocus(Qt::OtherFocusReason);
    if (m_scroll->widget()->isAncestorOf(w))
        m_scroll->ensureWidgetVisible(w);
}

void ArticleEditorPage::applyRights()
{
    const bool readOnly = m_editor->readOnly();
    for (const QString &field : kDataFields) {
        QWidget *w = fieldWidget(field);
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setReadOnly(readOnly);
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            memo->setReadOnly(readOnly);
        else if (w)
            w->setEnabled(!readOnly);
        // The style sheet looks at readOnly when a widget is polished.
        if (w) {
            w->style()->unpolish(w);
            w->style()->polish(w);
        }
    }
    m_views->unitCombo()->setEnabled(!readOnly);
    m_views->priceUnitBox()->setEnabled(!readOnly);
    m_unitsButton->setEnabled(!readOnly);
    m_supplierPick->setEnabled(!readOnly && m_book);
    for (const QString &name : kLockedCommands)
        m_commands.value(name)->defaultAction()->setEnabled(!readOnly);
    updateCopy();
    updateWithdrawal();
    updatePickButtons();
}

void ArticleEditorPage::applyCaptions()
{
    const core::Config &c = m_installation.config();
    m_captions.value(u"HFirma"_s)->setText(withColon(core::messages::fieldCaption(c.Feld9)));
    m_captions.value(u"Bemerkung"_s)->setText(withColon(core::messages::fieldCaption(c.Feld6)));
    m_captions.value(u"Lagerplatz"_s)->setText(withColon(core::messages::fieldCaption(c.Feld7)));
    m_captions.value(u"Maschine"_s)->setText(withColon(core::messages::fieldCaption(c.Feld8)));
    m_captions.value(u"Identnummer"_s)->setText(withColon(core::messages::fieldCaption(c.Feld10)));
}

void ArticleEditorPage::applyLayout()
{
    QFont font = m_toolBar->font();
    font.setPointSize(ar::toolbarFontSize(m_session.fontSizeSmall(), width()));
    m_toolBar->setFont(font);
    // Tool buttons take the application's font for their class, not the bar's: set it on
    // each of them.
    for (QToolButton *button : m_toolBar->findChildren<QToolButton *>()) {
        if (button->font() != font)
            button->setFont(font);
    }
    m_gap->setFixedHeight(ar::toolbarGap(height()));
}

void ArticleEditorPage::updatePriceCaption()
{
    const qint64 priceUnit = m_editor->hasRecord() ? m_editor->record().integer(u"PE") : 0;
    if (const auto caption = ar::priceCaption(priceUnit))
        m_priceCaption->setText(*caption);
    const QSignalBlocker block(m_views->priceUnits());
    m_views->priceUnits()->setExclusive(false);
    m_views->perPiece()->setChecked(priceUnit == 1);
    m_views->perHundred()->setChecked(priceUnit == 100);
    m_views->priceUnits()->setExclusive(true);
}

void ArticleEditorPage::updateUnits()
{
    const QSignalBlocker block(m_views->unitCombo());
    m_views->unitCombo()->clear();
    m_views->unitCombo()->addItems(m_session.units());
    const QVariant unitCode = m_editor->hasRecord() ? m_editor->record().value(u"BE") : QVariant();
    if (unitCode.isNull())
        return;
    m_views->unitCombo()->setCurrentIndex(ar::unitIndex(unitCode));
    m_orderBox->unitCaption()->setText(m_views->unitCombo()->currentText());
}

void ArticleEditorPage::updateStatusLine()
{
    const ar::StatusLine line = m_editor->statusLine();
    m_status->setText(line.text);
    m_lastOrder->setText(line.lastOrder);
    m_status->setProperty("backlog", line.backlog);
    if (line.backlog) {
        m_status->setAlignment(Qt::AlignCenter);
        m_status->setStyleSheet(
            u"QLabel { background: #c62828; color: white; font-weight: bold; }"_s);
    } else {
        m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_status->setStyleSheet(u"QLabel { background: transparent; color: #8a6d00; }"_s);
    }
}

void ArticleEditorPage::updateLink()
{
    const QString link = m_linkEdit->text();
    m_link->setText(link.isEmpty() ? core::messages::newLink() : link);
    QFont f = m_link->font();
    f.setUnderline(!link.isEmpty());
    m_link->setFont(f);
}

void ArticleEditorPage::updatePicture()
{
    QString name = m_editor->record().text(u"Bild");
    if (!ar::isShownPicture(name)) {
        m_picture->hide();
        return;
    }
    const QString inFolder = m_installation.config().Bildpfad + name;
    if (QFileInfo::exists(inFolder))
        name = inFolder;
    QImageReader reader(name);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        m_picture->hide();
        return;
    }
    m_picture->setPixmap(QPixmap::fromImage(
        image.scaled(QSize(320, 240), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    m_picture->show();
}

void ArticleEditorPage::updateCopy()
{
    // Nothing to copy before the first Save of the run.
    m_commands.value(u"Copy"_s)->defaultAction()->setEnabled(
        !m_editor->readOnly() && m_editor->hasRecord() && m_editor->remembered().filled);
}

void ArticleEditorPage::updateWithdrawal()
{
    m_commands.value(u"Entnahme"_s)
        ->defaultAction()
        ->setEnabled(m_withdraw && !m_editor->readOnly() && m_editor->hasRecord());
}

void ArticleEditorPage::updatePickButtons()
{
    const bool readOnly = m_editor->readOnly();
    for (auto it = m_pickButtons.cbegin(); it != m_pickButtons.cend(); ++it)
        it.value()->setVisible(!readOnly && lineEdit(it.key())->text().isEmpty());
}

void ArticleEditorPage::labelDataEdits()
{
    const QString group =
        m_editor->hasRecord() ? m_editor->record().text(u"Datengruppe") : QString();
    const bool enabled = !group.isEmpty();
    std::array<QString, 5> captions;
    if (enabled)
        captions = m_editor->technicalCaptions(group);
    for (int i = 0; i < 5; ++i) {
        m_views->dataCaption(i)->setText(captions[i]);
        lineEdit(u"Data"_s + QString::number(i + 1))->setEnabled(enabled);
    }
}

void ArticleEditorPage::fillDataGroups()
{
    const QSignalBlocker block(m_views->dataGroup());
    const QString current =
        m_editor->hasRecord() ? m_editor->record().text(u"Datengruppe") : QString();
    m_views->dataGroup()->clear();
    m_views->dataGroup()->addItem(QString());
    m_views->dataGroup()->addItems(m_editor->technicalGroups());
    if (m_views->dataGroup()->findText(current) < 0)
        m_views->dataGroup()->addItem(current);
    m_views->dataGroup()->setCurrentText(current);
    m_fields->takeAsLoaded(u"Datengruppe"_s);
}

} // namespace korvo::app
