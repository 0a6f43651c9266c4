/*
 * Edits the designer's current target through DesignerDocument. That target is one object, the
 * current band, or the report itself; a selection of several objects gets only a hint page. A
 * stack holds one page per case, and refresh picks the page from the selection and the current
 * band, copying values into the widgets while m_updating is set. Each widget signal goes through
 * editObject, editBand or editReport, which copy the target, change one field and hand it back
 * with an id built from the target and the field. Lengths are kept in tenths of a millimetre and
 * shown in millimetres. setRowVisible hides the rows that do not apply to an object kind or band
 * type.
 */
#include "app/printing/propertypanel.h"

#include "app/printing/designerdocument.h"
#include "core/printing/barcodesymbol.h"
#include "core/printing/report.h"
#include "core/printing/reportcatalog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

using K = core::ReportObject::Kind;
using T = core::ReportBand::Type;

// Fields number from 1 up to 43. Keeping every value below 100 lets mergeId put the field into the
// last two digits without touching the part taken from the target.
enum Field {
    FName = 1,
    FX,
    FY,
    FWidth,
    FHeight,
    FText,
    FFont,
    FFontSize,
    FBold,
    FItalic,
    FUnderline,
    FColor,
    FBackground,
    FHAlign,
    FVAlign,
    FWrap,
    FAutoHeight,
    FPadding,
    FFormat,
    FDecimals,
    FPattern,
    FHideZero,
    FFrame,
    FLineWidth,
    FLineStyle,
    FArrow,
    FFile,
    FKeepAspect,
    FBarcodeType,
    FShowText,
    FBandName,
    FBandHeight,
    FBandDataSet,
    FBandCurrentRow,
    FBandCondition,
    FBandAutoHeight,
    FBandKeep,
    FBandReprint,
    FBandNewPage,
    FBandFirstPage,
    FTitle,
    FDescription,
    FReportFont,
};

// With keyboard tracking off, valueChanged fires on Enter, on focus loss or on a step, not on
// every typed digit, so typing one value makes one edit. One decimal matches the
// tenths-of-a-millimetre unit.
QDoubleSpinBox *mmBox(QWidget *parent, double min = 0, double max = 2000)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(min, max);
    box->setDecimals(1);
    box->setSuffix(u" mm"_s);
    box->setKeyboardTracking(false);
    return box;
}

void setMm(QDoubleSpinBox *box, int tenths)
{
    // The +1 is there because qFuzzyCompare does not work against zero. An equal value leaves the
    // box untouched. For example, 125 tenths sets 12.5 mm.
    if (!qFuzzyCompare(box->value() + 1, tenths / 10.0 + 1))
        box->setValue(tenths / 10.0);
}

int tenths(const QDoubleSpinBox *box)
{
    // The value converts back to tenths, so 12.5 mm becomes 125. Rounding drops the floating-point
    // error of the multiplication.
    return int(std::lround(box->value() * 10));
}

void setText(QLineEdit *edit, const QString &text)
{
    // Setting only a changed text keeps the cursor and selection of a field that is being edited.
    if (edit->text() != text)
        edit->setText(text);
}

void setPlain(QPlainTextEdit *edit, const QString &text)
{
    if (edit->toPlainText() != text)
        edit->setPlainText(text);
}

void showColor(QPushButton *button, const QColor &color)
{
    // An invalid colour means no colour is set, and the button then reads "keine" without a
    // swatch.
    if (color.isValid()) {
        QPixmap swatch(16, 16);
        swatch.fill(color);
        button->setIcon(QIcon(swatch));
        button->setText(color.name());
    } else {
        button->setIcon(QIcon());
        button->setText(PropertyPanel::tr("keine"));
    }
}

QWidget *row(QWidget *parent, const QList<QWidget *> &widgets)
{
    // The given widgets are reparented into one horizontal strip, which is why several of them are
    // created without a parent. The trailing stretch keeps them at the left.
    auto *w = new QWidget(parent);
    auto *layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *child : widgets) {
        child->setParent(w);
        layout->addWidget(child);
    }
    layout->addStretch();
    return w;
}

QStringList fontChoices()
{
    // The empty first entry is kept for objects and dropped for the report page with mid(1). Only
    // the installed DejaVu and Liberation families are added to the three fixed names.
    QStringList fonts{QString(), u"Arial"_s, u"Times New Roman"_s, u"Courier New"_s};
    for (const QString &f : QFontDatabase::families()) {
        if (f.startsWith(u"DejaVu"_s) || f.startsWith(u"Liberation"_s))
            fonts << f;
    }
    return fonts;
}

// A form at the top of its page, labels beside their fields; the space below stays empty
// (the stretch takes all of it, so no row is drawn apart from its label).
QFormLayout *topForm(QWidget *page)
{
    auto *outer = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    outer->addLayout(form);
    outer->addStretch(1);
    return form;
}

} // namespace

PropertyPanel::PropertyPanel(DesignerDocument &document, const core::Report &report,
                             QWidget *parent)
    : QWidget(parent)
    , m_document(document)
    , m_report(report)
    , m_stack(new QStackedWidget(this))
    , m_heading(new QLabel(this))
{
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_heading->setContentsMargins(6, 6, 6, 6);
    // The stack sits in a scroll area, so a tall page scrolls instead of being squeezed.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_stack);
    scroll->setFrameShape(QFrame::NoFrame);
    // A narrow panel scrolls rather than cutting values off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMinimumWidth(320);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_heading);
    layout->addWidget(scroll, 1);

    // The pages are found later by widget through setCurrentWidget, never by index, so their order
    // in the stack does not matter.
    buildReportPage();
    buildBandPage();
    buildObjectPage();
    m_multiPage = new QWidget(this);
    m_multiLabel = new QLabel(m_multiPage);
    m_multiLabel->setWordWrap(true);
    auto *multiLayout = new QVBoxLayout(m_multiPage);
    multiLayout->addWidget(m_multiLabel);
    multiLayout->addStretch(1);
    m_stack->addWidget(m_multiPage);

    // The stack is as tall as the page shown, not as its longest page; the panel is wide
    // enough for every page beside the vertical scroll bar.
    int widest = 0;
    for (int i = 0; i < m_stack->count(); ++i)
        widest = qMax(widest, m_stack->widget(i)->minimumSizeHint().width());
    setMinimumWidth(qMax(320, widest + scroll->verticalScrollBar()->sizeHint().width() + 4));
    // Hidden pages get the Ignored policy, so their size hints do not count, and adjustSize then
    // shrinks the stack to the page shown.
    connect(m_stack, &QStackedWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < m_stack->count(); ++i) {
            const auto policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            m_stack->widget(i)->setSizePolicy(policy, policy);
        }
        m_stack->adjustSize();
    });
    // The signal is emitted once by hand so that the initial page gets its size policies before
    // any real page change.
    emit m_stack->currentChanged(m_stack->currentIndex());

    // Any document change or selection change rebuilds the shown page from the document. The
    // refresh call that follows fills the panel for the start state.
    connect(&m_document, &DesignerDocument::changed, this, &PropertyPanel::refresh);
    connect(&m_document, &DesignerDocument::selectionChanged, this, &PropertyPanel::refresh);
    refresh();
}

// qHash(target) % 100000 lies in 0 to 99999 and is multiplied by 100, the field is added, and
// 10,000,000 is added on top, so every id lies between 10,000,001 and 19,999,943. For example, a
// residue of 42 with FX (2) gives 4200 + 2 + 10,000,000 = 10,004,202.
int PropertyPanel::mergeId(const QString &target, int field) const
{
    return int(qHash(target) % 100000u) * 100 + field + 10000000;
}

void PropertyPanel::buildReportPage()
{
    m_reportPage = new QWidget(this);
    auto *form = topForm(m_reportPage);
    m_title = new QLineEdit(m_reportPage);
    m_description = new QPlainTextEdit(m_reportPage);
    m_description->setMaximumHeight(90);
    m_reportFont = new QComboBox(m_reportPage);
    m_reportFont->setEditable(true);
    // The report always names a family, so the empty entry used for objects is left out. The box
    // is editable, so other names can still be typed.
    m_reportFont->addItems(fontChoices().mid(1));
    m_reportFontSize = new QDoubleSpinBox(m_reportPage);
    m_reportFontSize->setRange(4, 72);
    m_reportFontSize->setDecimals(1);
    m_reportFontSize->setSuffix(u" pt"_s);
    m_reportFontSize->setKeyboardTracking(false);
    m_pageSummary = new QLabel(m_reportPage);
    auto *setup = new QPushButton(tr("Seite einrichten…"), m_reportPage);
    form->addRow(tr("Titel:"), m_title);
    form->addRow(tr("Beschreibung:"), m_description);
    form->addRow(tr("Schriftart:"), m_reportFont);
    form->addRow(tr("Schriftgröße:"), m_reportFontSize);
    form->addRow(tr("Seite:"), m_pageSummary);
    form->addRow(QString(), setup);
    m_stack->addWidget(m_reportPage);

    // The title writes back on editingFinished only, while the description writes back on every
    // change of its text.
    connect(m_title, &QLineEdit::editingFinished, this, [this] { editReport(FTitle); });
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this] { editReport(FDescription); });
    // Family and size both report FReportFont, because setReportProperties always takes all four
    // report values together.
    connect(m_reportFont, &QComboBox::currentTextChanged, this,
            [this] { editReport(FReportFont); });
    connect(m_reportFontSize, &QDoubleSpinBox::valueChanged, this,
            [this] { editReport(FReportFont); });
    // The page set-up itself is not done here: the click is only passed on as pageSetupRequested.
    connect(setup, &QPushButton::clicked, this, &PropertyPanel::pageSetupRequested);
}

void PropertyPanel::buildBandPage()
{
    m_bandPage = new QWidget(this);
    m_bandForm = topForm(m_bandPage);
    m_bandType = new QLabel(m_bandPage);
    m_bandName = new QLineEdit(m_bandPage);
    m_bandHeight = mmBox(m_bandPage, 0, 3000);
    m_bandDataSet = new QComboBox(m_bandPage);
    m_bandDataSet->setEditable(true);
    m_bandCurrentRow = new QCheckBox(tr("nur der aktuelle Datensatz"), m_bandPage);
    m_bandCondition = new QLineEdit(m_bandPage);
    m_bandAutoHeight = new QCheckBox(tr("wächst mit dem Inhalt"), m_bandPage);
    m_bandKeepTogether = new QCheckBox(tr("Gruppe auf einer Seite halten"), m_bandPage);
    m_bandReprint = new QCheckBox(tr("auf Folgeseiten wiederholen"), m_bandPage);
    m_bandNewPage = new QCheckBox(tr("neue Seite davor"), m_bandPage);
    m_bandFirstPage = new QCheckBox(tr("auch auf der ersten Seite"), m_bandPage);

    const QList<T> all = core::ReportBand::allTypes();
    m_bandForm->addRow(tr("Typ:"), m_bandType);
    m_bandForm->addRow(tr("Name:"), m_bandName);
    m_bandForm->addRow(tr("Höhe:"), m_bandHeight);
    m_bandForm->addRow(tr("Datensatz:"), m_bandDataSet);
    m_bandForm->addRow(QString(), m_bandCurrentRow);
    m_bandForm->addRow(tr("Bedingung:"), m_bandCondition);
    m_bandForm->addRow(QString(), m_bandAutoHeight);
    m_bandForm->addRow(QString(), m_bandKeepTogether);
    m_bandForm->addRow(QString(), m_bandReprint);
    m_bandForm->addRow(QString(), m_bandNewPage);
    m_bandForm->addRow(QString(), m_bandFirstPage);
    // The rows listed here are shown only for the band types beside them, and refreshBand switches
    // them on each refresh. Type, name, height, condition and auto height are not listed and are
    // always shown.
    m_bandRows = {
        {m_bandDataSet, {T::MasterData}},
        {m_bandCurrentRow, {T::MasterData}},
        {m_bandKeepTogether, {T::GroupHeader}},
        {m_bandReprint, {T::GroupHeader}},
        {m_bandNewPage, {T::GroupHeader, T::MasterData, T::ReportSummary, T::GroupFooter}},
        {m_bandFirstPage, {T::PageHeader, T::PageFooter}}};
    m_bandCondition->setToolTip(
        tr("Gruppenkopf: Ausdruck, nach dessen Wert gruppiert wird.\n"
           "Andere Bänder: werden nur gedruckt, wenn der Ausdruck nicht leer ist."));
    m_stack->addWidget(m_bandPage);
    m_bandHeight->setObjectName(u"bandHeight"_s);

    connect(m_bandName, &QLineEdit::editingFinished, this, [this] {
        const QString name = m_bandName->text().trimmed();
        const core::ReportTemplate &t = m_document.reportTemplate();
        const int band = m_document.currentBand();
        // An empty name, or a new name already used by a band or an object, is refused, and
        // refresh puts the old name back. Keeping the band's own name passes and is written
        // unchanged.
        if (band < 0 || name.isEmpty()
            || (name != t.bands.at(band).name && (t.findBand(name) >= 0 || t.findObject(name)))) {
            refresh();
            return;
        }
        editBand([name](core::ReportBand &b) { b.name = name; }, FBandName);
    });
    connect(m_bandHeight, &QDoubleSpinBox::valueChanged, this, [this] {
        editBand([this](core::ReportBand &b) { b.height = tenths(m_bandHeight); }, FBandHeight);
    });
    // The combo box is editable, so currentTextChanged fires on every keystroke and each keystroke
    // makes a band edit.
    connect(m_bandDataSet, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        editBand([text](core::ReportBand &b) { b.dataSet = text.trimmed(); }, FBandDataSet);
    });
    connect(m_bandCondition, &QLineEdit::editingFinished, this, [this] {
        editBand([this](core::ReportBand &b) { b.condition = m_bandCondition->text().trimmed(); },
                 FBandCondition);
    });
    // A pointer to a bool member lets one connection pattern serve all six band check boxes.
    const auto check = [this](QCheckBox *box, bool core::ReportBand::*member, int field) {
        connect(box, &QCheckBox::toggled, this, [this, member, field](bool on) {
            editBand([member, on](core::ReportBand &b) { b.*member = on; }, field);
        });
    };
    check(m_bandCurrentRow, &core::ReportBand::currentRowOnly, FBandCurrentRow);
    check(m_bandAutoHeight, &core::ReportBand::autoHeight, FBandAutoHeight);
    check(m_bandKeepTogether, &core::ReportBand::keepTogether, FBandKeep);
    check(m_bandReprint, &core::ReportBand::reprintOnNewPage, FBandReprint);
    check(m_bandNewPage, &core::ReportBand::startNewPage, FBandNewPage);
    check(m_bandFirstPage, &core::ReportBand::printOnFirstPage, FBandFirstPage);
}

void PropertyPanel::buildObjectPage()
{
    QWidget *page = m_objectPage = new QWidget(this);
    m_objectForm = topForm(page);
    QFormLayout *form = m_objectForm;

    m_name = new QLineEdit(page);
    // Position and size are allowed to be negative, down to −2000 and −3000 mm.
    m_x = mmBox(page, -2000, 3000);
    m_y = mmBox(page, -2000, 3000);
    m_width = mmBox(page, -3000, 3000);
    m_height = mmBox(page, -3000, 3000);
    m_text = new QPlainTextEdit(page);
    m_text->setMaximumHeight(110);
    m_text->setToolTip(
        tr("Text mit [Ausdrücken], z. B. [frxDBDataset1.\"Artikel\"], [Auftragsnummer], "
           "[Page#], [SUM(frxDBDataset1.\"Menge\")]"));
    m_font = new QComboBox(page);
    m_font->setEditable(true);
    m_font->addItems(fontChoices());
    m_font->setItemText(0, QString());
    m_fontSize = new QDoubleSpinBox(page);
    // Zero, the minimum, is shown as "Standard" through the special value text.
    m_fontSize->setRange(0, 96);
    m_fontSize->setDecimals(1);
    m_fontSize->setSuffix(u" pt"_s);
    m_fontSize->setSpecialValueText(tr("Standard"));
    m_fontSize->setKeyboardTracking(false);
    m_bold = new QCheckBox(tr("fett"));
    m_italic = new QCheckBox(tr("kursiv"));
    m_underline = new QCheckBox(tr("unterstr."));
    QWidget *style = row(page, {m_bold, m_italic, m_underline});
    m_color = new QPushButton(page);
    m_background = new QPushButton(page);
    m_hAlign = new QComboBox;
    // The combo box index becomes the enum value directly in the handlers below, so the item order
    // must match the order of HAlign. The same holds for the vAlign, format, line style and arrow
    // combo boxes.
    m_hAlign->addItems({tr("links"), tr("zentriert"), tr("rechts")});
    m_vAlign = new QComboBox;
    m_vAlign->addItems({tr("oben"), tr("mittig"), tr("unten")});
    QWidget *align = row(page, {m_hAlign, m_vAlign});
    m_wrap = new QCheckBox(tr("Zeilenumbruch"), page);
    m_autoHeight = new QCheckBox(tr("Höhe wächst mit dem Text"), page);
    m_padding = mmBox(page, 0, 100);
    m_format = new QComboBox(page);
    m_format->addItems({tr("kein"), tr("Zahl"), tr("Währung"), tr("Datum"), tr("Uhrzeit"),
                        tr("Datum und Uhrzeit")});
    m_decimals = new QSpinBox;
    m_decimals->setRange(0, 8);
    m_decimals->setPrefix(tr("Stellen: "));
    m_pattern = new QLineEdit;
    m_pattern->setPlaceholderText(tr("Einheit / Muster"));
    m_pattern->setToolTip(tr("Zahl und Währung: Einheit hinter dem Wert (Währung: € wenn leer).\n"
                             "Datum und Uhrzeit: Muster wie dd.MM.yyyy oder HH:mm."));
    QWidget *format = row(page, {m_decimals, m_pattern});
    m_hideZero = new QCheckBox(tr("Null nicht drucken"), page);
    m_frameLeft = new QCheckBox(tr("L"));
    m_frameTop = new QCheckBox(tr("O"));
    m_frameRight = new QCheckBox(tr("R"));
    m_frameBottom = new QCheckBox(tr("U"));
    QWidget *frame = row(page, {m_frameLeft, m_frameTop, m_frameRight, m_frameBottom});
    m_lineWidth = new QDoubleSpinBox(page);
    m_lineWidth->setRange(0, 10);
    m_lineWidth->setDecimals(2);
    m_lineWidth->setSingleStep(0.05);
    m_lineWidth->setSuffix(u" mm"_s);
    m_lineWidth->setKeyboardTracking(false);
    m_lineStyle = new QComboBox(page);
    m_lineStyle->addItems({tr("durchgezogen"), tr("gestrichelt"), tr("gepunktet")});
    m_arrow = new QComboBox(page);
    m_arrow->addItems({tr("keiner"), tr("am Ende"), tr("an beiden Enden")});
    m_file = new QLineEdit;
    auto *browse = new QToolButton;
    browse->setText(u"…"_s);
    QWidget *file = row(page, {m_file, browse});
    m_keepAspect = new QCheckBox(tr("Seitenverhältnis behalten"), page);
    m_barcodeType = new QComboBox(page);
    m_barcodeType->addItems(core::BarcodeSymbol::typeNames());
    m_showText = new QCheckBox(tr("Klartext darunter"), page);

    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("X:"), m_x);
    form->addRow(tr("Y:"), m_y);
    form->addRow(tr("Breite:"), m_width);
    form->addRow(tr("Höhe:"), m_height);
    form->addRow(tr("Inhalt:"), m_text);
    form->addRow(tr("Schrift:"), m_font);
    form->addRow(tr("Größe:"), m_fontSize);
    form->addRow(tr("Stil:"), style);
    form->addRow(tr("Farbe:"), m_color);
    form->addRow(tr("Hintergrund:"), m_background);
    form->addRow(tr("Ausrichtung:"), align);
    form->addRow(QString(), m_wrap);
    form->addRow(QString(), m_autoHeight);
    form->addRow(tr("Innenabstand:"), m_padding);
    form->addRow(tr("Format:"), m_format);
    form->addRow(QString(), format);
    form->addRow(QString(), m_hideZero);
    form->addRow(tr("Rahmen:"), frame);
    form->addRow(tr("Linienbreite:"), m_lineWidth);
    form->addRow(tr("Linienart:"), m_lineStyle);
    form->addRow(tr("Pfeil:"), m_arrow);
    form->addRow(tr("Datei:"), file);
    form->addRow(QString(), m_keepAspect);
    form->addRow(tr("Barcodetyp:"), m_barcodeType);
    form->addRow(QString(), m_showText);
    m_stack->addWidget(page);
    // Names for the automated tests and for accessibility tools.
    m_name->setObjectName(u"name"_s);
    m_x->setObjectName(u"x"_s);
    m_text->setObjectName(u"text"_s);
    m_fontSize->setObjectName(u"fontSize"_s);

    const QList<K> boxes{K::Text, K::Picture};
    // Each row is shown only for the object kinds beside it, and refreshObject applies this list.
    // Name, position and size are not listed and are always shown. The frame row uses the boxes
    // list, so it appears for text and pictures only.
    m_objectRows = {
        {m_text, {K::Text, K::Picture, K::Barcode}},
        {m_font, {K::Text}},
        {m_fontSize, {K::Text}},
        {style, {K::Text}},
        {m_color, {K::Text, K::Line, K::Rectangle, K::Barcode, K::Picture}},
        {m_background, {K::Text, K::Rectangle, K::Picture, K::Barcode}},
        {align, {K::Text}},
        {m_wrap, {K::Text}},
        {m_autoHeight, {K::Text}},
        {m_padding, {K::Text}},
        {m_format, {K::Text}},
        {format, {K::Text}},
        {m_hideZero, {K::Text}},
        {frame, boxes},
        {m_lineWidth, {K::Text, K::Picture, K::Line, K::Rectangle}},
        {m_lineStyle, {K::Text, K::Picture, K::Line, K::Rectangle}},
        {m_arrow, {K::Line}},
        {file, {K::Picture}},
        {m_keepAspect, {K::Picture}},
        {m_barcodeType, {K::Barcode}},
        {m_showText, {K::Barcode}},
    };

    connect(m_name, &QLineEdit::editingFinished, this, [this] {
        const QString name = m_name->text().trimmed();
        // With more than one object selected, or with an unchanged name, there is nothing to
        // rename.
        if (m_document.selection().size() != 1 || name == m_document.selection().first())
            return;
        // The rename goes through setObject without a merge id, and its return value tells whether
        // the new name was accepted.
        core::ReportObject o = *m_document.object(m_document.selection().first());
        o.name = name;
        if (!m_document.setObject(m_document.selection().first(), o))
            refresh(); // the name is taken or empty: show the old one again
    });
    // One connection pattern serves the four geometry boxes, writing the box's value in tenths
    // into the given int member.
    const auto geometry = [this](QDoubleSpinBox *box, int core::ReportObject::*member, int field) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this, box, member, field] {
            editObject([box, member](core::ReportObject &o) { o.*member = tenths(box); }, field);
        });
    };
    geometry(m_x, &core::ReportObject::x, FX);
    geometry(m_y, &core::ReportObject::y, FY);
    geometry(m_width, &core::ReportObject::width, FWidth);
    geometry(m_height, &core::ReportObject::height, FHeight);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] {
        editObject([this](core::ReportObject &o) { o.text = m_text->toPlainText(); }, FText);
    });
    connect(m_font, &QComboBox::currentTextChanged, this, [this](const QString &family) {
        editObject([family](core::ReportObject &o) { o.fontFamily = family.trimmed(); }, FFont);
    });
    connect(m_fontSize, &QDoubleSpinBox::valueChanged, this, [this](double size) {
        editObject([size](core::ReportObject &o) { o.fontSize = size; }, FFontSize);
    });
    const auto check = [this](QCheckBox *box, bool core::ReportObject::*member, int field) {
        connect(box, &QCheckBox::toggled, this, [this, member, field](bool on) {
            editObject([member, on](core::ReportObject &o) { o.*member = on; }, field);
        });
    };
    check(m_bold, &core::ReportObject::bold, FBold);
    check(m_italic, &core::ReportObject::italic, FItalic);
    check(m_underline, &core::ReportObject::underline, FUnderline);
    check(m_wrap, &core::ReportObject::wordWrap, FWrap);
    check(m_autoHeight, &core::ReportObject::autoHeight, FAutoHeight);
    check(m_hideZero, &core::ReportObject::hideZero, FHideZero);
    check(m_keepAspect, &core::ReportObject::keepAspect, FKeepAspect);
    check(m_showText, &core::ReportObject::showText, FShowText);
    connect(m_color, &QPushButton::clicked, this, [this] { chooseColor(m_color, false); });
    connect(m_background, &QPushButton::clicked, this, [this] { chooseColor(m_background, true); });
    connect(m_hAlign, &QComboBox::currentIndexChanged, this, [this](int i) {
        editObject([i](core::ReportObject &o) { o.hAlign = core::ReportObject::HAlign(i); },
                   FHAlign);
    });
    connect(m_vAlign, &QComboBox::currentIndexChanged, this, [this](int i) {
        editObject([i](core::ReportObject &o) { o.vAlign = core::ReportObject::VAlign(i); },
                   FVAlign);
    });
    connect(m_padding, &QDoubleSpinBox::valueChanged, this, [this] {
        editObject([this](core::ReportObject &o) { o.padding = tenths(m_padding); }, FPadding);
    });
    connect(m_format, &QComboBox::currentIndexChanged, this, [this](int i) {
        editObject([i](core::ReportObject &o) { o.format = core::ReportObject::Format(i); },
                   FFormat);
    });
    connect(m_decimals, &QSpinBox::valueChanged, this, [this](int d) {
        editObject([d](core::ReportObject &o) { o.decimals = d; }, FDecimals);
    });
    // textEdited fires only for the user's typing, not for setText during refresh. Every keystroke
    // still makes one edit.
    connect(m_pattern, &QLineEdit::textEdited, this, [this](const QString &text) {
        editObject([text](core::ReportObject &o) { o.pattern = text; }, FPattern);
    });
    const auto side = [this](QCheckBox *box, int flag) {
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            editObject(
                [flag, on](core::ReportObject &o) {
                    // The flag bit is set or cleared, and the other sides of the frame stay as
                    // they are.
                    o.frame = on ? (o.frame | flag) : (o.frame & ~flag);
                },
                FFrame);
        });
    };
    side(m_frameLeft, core::ReportObject::FrameLeft);
    side(m_frameTop, core::ReportObject::FrameTop);
    side(m_frameRight, core::ReportObject::FrameRight);
    side(m_frameBottom, core::ReportObject::FrameBottom);
    connect(m_lineWidth, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        // Millimetres become tenths kept to two decimals. For example, 0.35 mm gives round(350) /
        // 100 = 3.5, and refreshObject divides by 10 to show it again.
        editObject([mm](core::ReportObject &o) { o.lineWidth = std::round(mm * 1000) / 100; },
                   FLineWidth);
    });
    connect(m_lineStyle, &QComboBox::currentIndexChanged, this, [this](int i) {
        editObject([i](core::ReportObject &o) { o.lineStyle = core::ReportObject::LineStyle(i); },
                   FLineStyle);
    });
    connect(m_arrow, &QComboBox::currentIndexChanged, this, [this](int i) {
        editObject([i](core::ReportObject &o) { o.arrow = core::ReportObject::Arrow(i); }, FArrow);
    });
    connect(m_file, &QLineEdit::editingFinished, this, [this] {
        editObject([this](core::ReportObject &o) { o.file = m_file->text().trimmed(); }, FFile);
    });
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString chosen =
            QFileDialog::getOpenFileName(this, tr("Bild wählen"), m_file->text(),
                                         tr("Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.svg)"));
        // setText does not emit editingFinished, so the chosen file is written here directly. A
        // cancelled file dialog returns an empty name and changes nothing.
        if (!chosen.isEmpty()) {
            m_file->setText(chosen);
            editObject([chosen](core::ReportObject &o) { o.file = chosen; }, FFile);
        }
    });
    // The barcode type is stored by its name, not by its index in the combo box.
    connect(m_barcodeType, &QComboBox::currentTextChanged, this, [this](const QString &type) {
        editObject([type](core::ReportObject &o) { o.barcodeType = type; }, FBarcodeType);
    });
}

void PropertyPanel::chooseColor(QPushButton *button, bool background)
{
    // Colours are picked only for a single selected object that still exists in the document.
    if (m_document.selection().size() != 1)
        return;
    const core::ReportObject *o = m_document.object(m_document.selection().first());
    if (!o)
        return;
    // Without a background, the dialog starts from white. The alpha channel is offered only for
    // the background.
    const QColor initial =
        background ? (o->background.isValid() ? o->background : QColor(Qt::white)) : o->color;
    QColorDialog dialog(initial, this);
    dialog.setOption(QColorDialog::ShowAlphaChannel, background);
    bool noFill = false;
    if (background) {
        // "Keine Füllung" takes the fill away.
        auto *none = new QPushButton(tr("Keine Füllung"), &dialog);
        // The extra button rejects the dialog but sets noFill, so that path still goes on and
        // stores an invalid colour as the background.
        connect(none, &QPushButton::clicked, &dialog, [&dialog, &noFill] {
            noFill = true;
            dialog.reject();
        });
        // The button is added only when the dialog exposes a layout. Otherwise only a choice of
        // colour is possible.
        if (auto *layout = dialog.layout())
            layout->addWidget(none);
    }
    if (dialog.exec() != QDialog::Accepted && !noFill)
        return;
    const QColor chosen = noFill ? QColor() : dialog.selectedColor();
    showColor(button, chosen);
    editObject(
        [background, chosen](core::ReportObject &obj) {
            // An invalid colour is stored only as a background. A text or line colour is kept
            // unless a valid one was picked.
            if (background)
                obj.background = chosen;
            else if (chosen.isValid())
                obj.color = chosen;
        },
        background ? FBackground : FColor);
}

void PropertyPanel::editObject(const std::function<void(core::ReportObject &)> &change, int field)
{
    // Edits are ignored while refresh fills the widgets, and also unless exactly one object is
    // selected.
    if (m_updating || m_document.selection().size() != 1)
        return;
    const QString name = m_document.selection().first();
    const core::ReportObject *current = m_document.object(name);
    if (!current)
        return;
    // The object is copied, changed by the given step, and handed back whole with an id for this
    // object and field.
    core::ReportObject o = *current;
    change(o);
    m_document.setObject(name, o, mergeId(name, field));
}

void PropertyPanel::editBand(const std::function<void(core::ReportBand &)> &change, int field)
{
    const int index = m_document.currentBand();
    if (m_updating || index < 0)
        return;
    core::ReportBand band = m_document.reportTemplate().bands.at(index);
    change(band);
    // The merge id is built from the band's position, so after bands are reordered the same band
    // gets another id.
    m_document.setBand(index, band, mergeId(u"band"_s + QString::number(index), field));
}

void PropertyPanel::editReport(int field)
{
    if (m_updating)
        return;
    // All four report values are read from the widgets and sent together, whichever field changed.
    m_document.setReportProperties(m_title->text(), m_description->toPlainText(),
                                   m_reportFont->currentText().trimmed(), m_reportFontSize->value(),
                                   mergeId(u"report"_s, field));
}

void PropertyPanel::refresh()
{
    // While m_updating is set, the widget signals fired by filling the widgets do not write back
    // to the document.
    m_updating = true;
    const QStringList selection = m_document.selection();
    // The choice goes in order: one object, then several objects, then the current band, and only
    // with no selection the report.
    if (selection.size() == 1) {
        refreshObject();
        m_stack->setCurrentWidget(m_objectPage);
    } else if (selection.size() > 1) {
        // The %n form picks the singular or plural from the selection size.
        m_heading->setText(tr("%n Objekte ausgewählt", nullptr, int(selection.size())));
        m_multiLabel->setText(
            tr("Mit den Pfeiltasten verschieben (Strg: fein), mit Umschalt + Pfeiltasten "
               "die Größe ändern, mit Entf löschen.\n\n%1")
                .arg(selection.join(u", "_s)));
        m_stack->setCurrentWidget(m_multiPage);
    } else if (m_document.currentBand() >= 0) {
        refreshBand();
        m_stack->setCurrentWidget(m_bandPage);
    } else {
        refreshReport();
        m_stack->setCurrentWidget(m_reportPage);
    }
    m_updating = false;
}

void PropertyPanel::refreshReport()
{
    const core::ReportTemplate &t = m_document.reportTemplate();
    m_heading->setText(tr("Report"));
    setText(m_title, t.title);
    setPlain(m_description, t.description);
    if (m_reportFont->currentText() != t.fontFamily)
        m_reportFont->setCurrentText(t.fontFamily);
    if (!qFuzzyCompare(m_reportFontSize->value(), t.fontSize))
        m_reportFontSize->setValue(t.fontSize);
    m_pageSummary->setText(
        tr("%1, %2; Ränder %3 / %4 / %5 / %6 mm")
            .arg(t.page.paper == u"Custom"_s
                     ? u"%1 × %2 mm"_s.arg(t.page.width / 10.0).arg(t.page.height / 10.0)
                     : t.page.paper,
                 t.page.landscape ? tr("quer") : tr("hoch"))
            .arg(t.page.marginLeft / 10.0)
            .arg(t.page.marginTop / 10.0)
            .arg(t.page.marginRight / 10.0)
            .arg(t.page.marginBottom / 10.0));
}

void PropertyPanel::refreshBand()
{
    // refresh calls this only when currentBand is not negative, so the index is valid here.
    const core::ReportBand &band = m_document.reportTemplate().bands.at(m_document.currentBand());
    m_heading->setText(tr("Band %1").arg(band.name));
    m_bandType->setText(core::ReportBand::typeName(band.type));
    setText(m_bandName, band.name);
    setMm(m_bandHeight, band.height);
    QStringList sets;
    // The report's own data sets come first, then the catalog's sets that are not already listed,
    // compared without regard to case.
    for (const auto &ds : m_report.dataSets())
        sets << ds->name();
    for (const auto &known : core::ReportCatalog::dataSets()) {
        if (!sets.contains(known.name, Qt::CaseInsensitive))
            sets << known.name;
    }
    // The list is rebuilt only when its length differs. Clearing it changes the current text,
    // which the next lines set back.
    if (m_bandDataSet->count() != sets.size()) {
        m_bandDataSet->clear();
        m_bandDataSet->addItems(sets);
    }
    if (m_bandDataSet->currentText() != band.dataSet)
        m_bandDataSet->setCurrentText(band.dataSet);
    m_bandCurrentRow->setChecked(band.currentRowOnly);
    setText(m_bandCondition, band.condition);
    m_bandAutoHeight->setChecked(band.autoHeight);
    m_bandKeepTogether->setChecked(band.keepTogether);
    m_bandReprint->setChecked(band.reprintOnNewPage);
    m_bandNewPage->setChecked(band.startNewPage);
    m_bandFirstPage->setChecked(band.printOnFirstPage);
    for (const auto &[widget, types] : std::as_const(m_bandRows))
        m_bandForm->setRowVisible(widget, types.contains(band.type));
}

void PropertyPanel::refreshObject()
{
    // refresh calls this only for a selection of exactly one, so first() exists. A name without an
    // object leaves the page as it was.
    const core::ReportObject *object = m_document.object(m_document.selection().first());
    if (!object)
        return;
    const core::ReportObject &o = *object;
    // The names are indexed by int(o.kind), so their five entries must follow the order of
    // ReportObject::Kind.
    static const char *kinds[] = {QT_TR_NOOP("Text"), QT_TR_NOOP("Linie"), QT_TR_NOOP("Rechteck"),
                                  QT_TR_NOOP("Bild"), QT_TR_NOOP("Barcode")};
    m_heading->setText(u"%1 (%2)"_s.arg(o.name, tr(kinds[int(o.kind)])));
    // The name box is not overwritten while it has focus, so a refresh caused by another edit does
    // not undo the user's typing.
    if (!m_name->hasFocus())
        setText(m_name, o.name);
    setMm(m_x, o.x);
    setMm(m_y, o.y);
    setMm(m_width, o.width);
    setMm(m_height, o.height);
    setPlain(m_text, o.text);
    if (m_font->currentText() != o.fontFamily)
        m_font->setCurrentText(o.fontFamily);
    if (!qFuzzyCompare(m_fontSize->value() + 1, o.fontSize + 1))
        m_fontSize->setValue(o.fontSize);
    m_bold->setChecked(o.bold);
    m_italic->setChecked(o.italic);
    m_underline->setChecked(o.underline);
    showColor(m_color, o.color);
    showColor(m_background, o.background);
    m_hAlign->setCurrentIndex(int(o.hAlign));
    m_vAlign->setCurrentIndex(int(o.vAlign));
    m_wrap->setChecked(o.wordWrap);
    m_autoHeight->setChecked(o.autoHeight);
    setMm(m_padding, o.padding);
    m_format->setCurrentIndex(int(o.format));
    m_decimals->setValue(o.decimals);
    setText(m_pattern, o.pattern);
    m_hideZero->setChecked(o.hideZero);
    m_frameLeft->setChecked(o.frame & core::ReportObject::FrameLeft);
    m_frameTop->setChecked(o.frame & core::ReportObject::FrameTop);
    m_frameRight->setChecked(o.frame & core::ReportObject::FrameRight);
    m_frameBottom->setChecked(o.frame & core::ReportObject::FrameBottom);
    // The object stores the line width in tenths, and the box shows millimetres.
    if (!qFuzzyCompare(m_lineWidth->value() + 1, o.lineWidth / 10 + 1))
        m_lineWidth->setValue(o.lineWidth / 10);
    m_lineStyle->setCurrentIndex(int(o.lineStyle));
    m_arrow->setCurrentIndex(int(o.arrow));
    setText(m_file, o.file);
    m_keepAspect->setChecked(o.keepAspect);
    if (m_barcodeType->currentText() != o.barcodeType)
        m_barcodeType->setCurrentText(o.barcodeType);
    m_showText->setChecked(o.showText);
    // The content row's label follows the kind: barcodes take data, pictures a field, and
    // everything else content.
    const QString format = o.kind == K::Barcode ? tr("Daten:")
        : o.kind == K::Picture                  ? tr("Feld:")
                                                : tr("Inhalt:");
    if (auto *label = qobject_cast<QLabel *>(m_objectForm->labelForField(m_text)))
        label->setText(format);
    for (const auto &[widget, shownFor] : std::as_const(m_objectRows))
        m_objectForm->setRowVisible(widget, shownFor.contains(o.kind));
}

} // namespace korvo::app
