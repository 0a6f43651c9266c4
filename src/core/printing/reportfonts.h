#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace korvo::core {

// Fonts of reports and the measuring of their texts in tenths of a millimetre.
// Windows font names in templates map onto metric-compatible families that Debian ships
// (Arial -> Liberation Sans, else DejaVu Sans), so that layouts keep their line breaks.
class ReportFonts final
{
public:
    static QString resolveFamily(const QString &family);
    static QFont font(const QString &family, double pointSize, bool bold = false, bool italic = false,
                      bool underline = false);

    struct Lines
    {
        QStringList lines;
        QList<double> widths;  // of each line, tenths of a mm
        double lineHeight = 0; // distance of two baselines
        double ascent = 0;
    };
    // Breaks the text at its line feeds and, with wrap, at word boundaries to fit `width`.
    static Lines layout(const QString &text, const QFont &font, double width, bool wrap);
    static double textWidth(const QString &text, const QFont &font);
    static double lineHeight(const QFont &font);

    // The point size to give a painter's font so that it prints at `pointSize` on a painter
    // whose coordinates are tenths of a millimetre, whatever the device's resolution.
    static double devicePointSize(double pointSize, int deviceDpiY);
};

} // namespace korvo::core
