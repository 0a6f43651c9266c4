/*
 * Lets the user pick the program's printer from the installed ones and set that printer's page,
 * writing both into the QPrinter passed in. The constructor fills the combo box, preselects the
 * printer's own name or else the system default, and adapts the dialog when no printer is
 * installed. choosePage first names the chosen printer on the QPrinter and then runs the standard
 * page dialog on it. showSummary reads the page size and orientation back from the QPrinter, and
 * accept stores the chosen name.
 */
#include "app/printing/printersetupdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvo::app {

PrinterSetupDialog::PrinterSetupDialog(QPrinter &printer, QWidget *parent)
    : QDialog(parent)
    , m_printer(printer)
    , m_choice(new QComboBox(this))
    , m_note(new QLabel(this))
    , m_page(new QLabel(this))
    , m_pageButton(new QPushButton(tr("Seite einrichten…"), this))
{
    setWindowTitle(tr("Drucker einrichten"));
    setMinimumWidth(460);

    const QStringList names = QPrinterInfo::availablePrinterNames();
    m_choice->addItems(names);
    const QString current = m_printer.printerName().isEmpty() ? QPrinterInfo::defaultPrinterName()
                                                              : m_printer.printerName();
    // When the name is not in the list, the combo box keeps the first entry that addItems
    // selected.
    if (const int at = int(names.indexOf(current)); at >= 0)
        m_choice->setCurrentIndex(at);
    m_choice->setEnabled(!names.isEmpty());
    m_choice->setMinimumContentsLength(24);
    m_note->setText(
        tr("Auf diesem Rechner ist kein Drucker eingerichtet. Richten Sie einen Drucker im "
           "Betriebssystem ein; bis dahin lassen sich Berichte als PDF speichern."));
    m_note->setWordWrap(true);
    // Without printers the note is shown and the combo box and page button are disabled, so
    // nothing can be changed.
    m_note->setVisible(names.isEmpty());
    m_pageButton->setEnabled(!names.isEmpty());
    connect(m_pageButton, &QPushButton::clicked, this, &PrinterSetupDialog::choosePage);

    auto *form = new QFormLayout;
    form->addRow(tr("Drucker:"), m_choice);
    form->addRow(tr("Seite:"), m_page);
    form->addRow(QString(), m_pageButton);

    // Close has the reject role, so accept, which writes the printer name, cannot run when no
    // printer exists.
    auto *buttons = new QDialogButtonBox(
        names.isEmpty() ? QDialogButtonBox::Close : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
        this);
    if (auto *ok = buttons->button(QDialogButtonBox::Ok))
        ok->setText(tr("OK"));
    if (auto *cancel = buttons->button(QDialogButtonBox::Cancel))
        cancel->setText(tr("Abbrechen"));
    if (auto *close = buttons->button(QDialogButtonBox::Close))
        close->setText(tr("Schließen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(buttons);
    showSummary();
}

void PrinterSetupDialog::showSummary()
{
    // An empty combo box means there is no printer, so a dash is shown instead of the page of an
    // unset printer.
    if (m_choice->count() == 0) {
        m_page->setText(tr("–"));
        return;
    }
    const QPageLayout page = m_printer.pageLayout();
    m_page->setText(tr("%1, %2").arg(
        page.pageSize().name(),
        page.orientation() == QPageLayout::Landscape ? tr("Querformat") : tr("Hochformat")));
}

void PrinterSetupDialog::choosePage()
{
    // The page dialog should offer the paper of the printer chosen in the combo box, so that name
    // is set first. The page dialog edits m_printer itself, so the name and page stay set even if
    // this dialog is cancelled afterwards.
    if (m_choice->currentText() != m_printer.printerName())
        m_printer.setPrinterName(m_choice->currentText());
    QPageSetupDialog dialog(&m_printer, this);
    dialog.setWindowTitle(tr("Seite einrichten"));
    dialog.exec();
    showSummary();
}

void PrinterSetupDialog::accept()
{
    // Setting an empty name would drop the printer's current one.
    if (m_choice->count() > 0)
        m_printer.setPrinterName(m_choice->currentText());
    QDialog::accept();
}

} // namespace korvo::app
