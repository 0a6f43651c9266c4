#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;

namespace korvo::app {

// "Drucker einrichten": the choice of the program's printer among the installed ones and
// its page (paper, orientation, margins). Nothing is printed here. Without an installed
// printer it still opens and says so.
class PrinterSetupDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PrinterSetupDialog)

public:
    // Shows the printers; on OK the chosen one is set on `printer`.
    explicit PrinterSetupDialog(QPrinter &printer, QWidget *parent = nullptr);

    QComboBox *printerChoice() const { return m_choice; }
    QLabel *noPrinterNote() const { return m_note; }
    QPushButton *pageButton() const { return m_pageButton; }

    void accept() override;

private:
    void choosePage();
    void showSummary();

    QPrinter &m_printer;
    QComboBox *m_choice;
    QLabel *m_note;
    QLabel *m_page;
    QPushButton *m_pageButton;
};

} // namespace korvo::app
