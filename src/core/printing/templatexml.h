#pragma once

#include "core/printing/reporttemplate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvo::core {

// Reads and writes report templates in Korvo's XML format (docs/report-format.md).
// Attributes holding their default value are left out when writing, so a file read and
// written again without changes comes out the same.
class TemplateXml final
{
public:
    // std::nullopt when the text is not a readable template; *error then says why, with
    // the line number.
    static std::optional<ReportTemplate> read(const QByteArray &xml, QString *error = nullptr);
    static std::optional<ReportTemplate> readFile(const QString &path, QString *error = nullptr);

    static QByteArray write(const ReportTemplate &report);
    // Writes through a temporary file, so a failed save leaves the old file intact.
    static bool writeFile(const ReportTemplate &report, const QString &path,
                          QString *error = nullptr);
};

} // namespace korvo::core
