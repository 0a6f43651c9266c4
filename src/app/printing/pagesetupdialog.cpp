/*
 * Edits a page's paper, orientation and margins, which are stored in tenths of a millimetre and
 * shown in millimetres: the constructor divides each stored value by ten into its spin box, and
 * pageSetup multiplies back by ten and rounds. Choosing a paper with a known size fills in width
 * and height and locks them, so only papers without a fixed size leave those boxes editable.
 */
#include "app/printing/pagesetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

// A spin box from 0 to max millimetres, stepping by 1 mm with one decimal, and one decimal is
// exactly one stored unit of a tenth of a millimetre.
QDoubleSpinBox *millimetres(double max, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0, max);
    box->setDecimals(1);
    box->setSingleStep(1);
    box->setSuffix(u" mm"_s);
    return box;
}

} // namespace

PageSetupDialog::PageSetupDialog(const core::PageSetup &page, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Seite einrichten"));
    m_paper = new QComboBox(this);
    for (const QString &name : core::PageSetup::paperNames())
        m_paper->addItem(name == u"Custom"_s ? tr("Benutzerdefiniert") : name, name);
    m_width = millimetres(2000, this);
    m_height = millimetres(2000, this);
    m_portrait = new QRadioButton(tr("Hochformat"), this);
    m_landscape = new QRadioButton(tr("Querformat"), this);
    m_left = millimetres(500, this);
    m_top = millimetres(500, this);
    m_right = millimetres(500, this);
    m_bottom = millimetres(500, this);

    auto *paperBox = new QGroupBox(tr("Papier"), this);
    auto *paperForm = new QFormLayout(paperBox);
    paperForm->addRow(tr("Format:"), m_paper);
    paperForm->addRow(tr("Breite:"), m_width);
    paperForm->addRow(tr("Höhe:"), m_height);
    auto *orientation = new QHBoxLayout;
    orientation->addWidget(m_portrait);
    orientation->addWidget(m_landscape);
    paperForm->addRow(tr("Ausrichtung:"), orientation);

    auto *marginBox = new QGroupBox(tr("Ränder"), this);
    auto *marginForm = new QFormLayout(marginBox);
    marginForm->addRow(tr("Links:"), m_left);
    marginForm->addRow(tr("Oben:"), m_top);
    marginForm->addRow(tr("Rechts:"), m_right);
    marginForm->addRow(tr("Unten:"), m_bottom);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paperBox);
    layout->addWidget(marginBox);
    layout->addWidget(buttons);

    // A paper name that is not in the list gives -1 from findData, so qMax selects the first entry
    // instead.
    m_paper->setCurrentIndex(qMax(0, m_paper->findData(page.paper)));
    m_width->setValue(page.width / 10.0);
    m_height->setValue(page.height / 10.0);
    (page.landscape ? m_landscape : m_portrait)->setChecked(true);
    m_left->setValue(page.marginLeft / 10.0);
    m_top->setValue(page.marginTop / 10.0);
    m_right->setValue(page.marginRight / 10.0);
    m_bottom->setValue(page.marginBottom / 10.0);
    // Run once by hand before the connection below, so a known paper overrides the stored width
    // and height and locks those boxes from the start.
    paperChosen();
    connect(m_paper, &QComboBox::currentIndexChanged, this, &PageSetupDialog::paperChosen);
}

void PageSetupDialog::paperChosen()
{
    const QString paper = m_paper->currentData().toString();
    int w = 0;
    int h = 0;
    // paperSize reports whether the name has a fixed size and gives it in tenths of a millimetre,
    // so a width of 2100 shows as 210.0 mm.
    const bool known = core::PageSetup::paperSize(paper, &w, &h);
    if (known) {
        m_width->setValue(w / 10.0);
        m_height->setValue(h / 10.0);
    }
    m_width->setEnabled(!known);
    m_height->setEnabled(!known);
}

core::PageSetup PageSetupDialog::pageSetup() const
{
    core::PageSetup page;
    page.paper = m_paper->currentData().toString();
    // Width and height are at least 100 units, that is 10 mm; a typed 210.04 mm rounds to 2100.
    page.width = qMax(100, int(std::lround(m_width->value() * 10)));
    page.height = qMax(100, int(std::lround(m_height->value() * 10)));
    page.landscape = m_landscape->isChecked();
    page.marginLeft = int(std::lround(m_left->value() * 10));
    page.marginTop = int(std::lround(m_top->value() * 10));
    page.marginRight = int(std::lround(m_right->value() * 10));
    page.marginBottom = int(std::lround(m_bottom->value() * 10));
    // Margins that leave no room are cut back to a quarter of the page each.
    page.marginLeft = qMin(page.marginLeft, page.pageWidth() / 4);
    // pageWidth and pageHeight are read only after width, height and landscape are set, so the
    // caps use the final values; a 2100-unit width caps each side margin at 525.
    page.marginRight = qMin(page.marginRight, page.pageWidth() / 4);
    page.marginTop = qMin(page.marginTop, page.pageHeight() / 4);
    page.marginBottom = qMin(page.marginBottom, page.pageHeight() / 4);
    return page;
}

} // namespace korvo::app
