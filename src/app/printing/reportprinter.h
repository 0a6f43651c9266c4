#pragma once

#include "core/printing/preparedreport.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace korvo::core {
class UserInterface;
}

namespace korvo::app {

// The program's current printer and the printing of prepared reports on it. A report may
// ask for a printer by name (label printers); a name that is not installed falls back to
// the default printer with a message.
class ReportPrinter final
{
public:
    explicit ReportPrinter(core::UserInterface &ui);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter &) = delete;
    ReportPrinter &operator=(const ReportPrinter &) = delete;

    QPrinter &printer() { return *m_printer; }

    // Chooses the printer by name; empty keeps the current one. False (and the default
    // printer, with a message) when no printer of that name is installed.
    bool selectPrinter(const QString &name);

    // Prints, after the print dialog when asked. False when cancelled or failed (a
    // message says why).
    bool print(const core::PreparedReport &report, bool withDialog, QWidget *parent);
    // Paints the pages the printer's range selects; false when the printer cannot start.
    bool printTo(QPrinter &printer, const core::PreparedReport &report) const;

    // "D&rucker einrichten": the printer set-up dialog for the current printer.
    void setupDialog(QWidget *parent);

private:
    core::UserInterface &m_ui;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace korvo::app
