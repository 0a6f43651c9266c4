#pragma once

#include <QString>

namespace korvo::core {

class Report;

// The windows of the report engine as core code sees them: the desktop program supplies
// the preview window, the printer and the designer; tests supply a recorder.
class ReportFrontend
{
public:
    virtual ~ReportFrontend() = default;

    // Prepares the loaded report and shows it in the preview window (modal).
    virtual void showPreview(Report &report) = 0;
    // Prepares and prints it on the report's printer; the print dialog first when asked.
    // False when the user cancelled or printing failed.
    virtual bool print(Report &report, bool withDialog) = 0;
    // Opens the designer on the loaded template (modal); saving writes to savePath.
    virtual void design(Report &report, const QString &savePath) = 0;
};

} // namespace korvo::core
