#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace korvo::core {

// Paper and margins of a report page, tenths of a millimetre. width and height are those
// of the portrait sheet; landscape swaps them when laid out.
struct PageSetup
{
    QString paper = QStringLiteral("A4"); // a name from paperNames() or "Custom"
    int width = 2100;
    int height = 2970;
    bool landscape = false;
    int marginLeft = 100;
    int marginTop = 100;
    int marginRight = 100;
    int marginBottom = 100;

    // The sheet as printed: width and height swapped for landscape.
    int pageWidth() const { return landscape ? height : width; }
    int pageHeight() const { return landscape ? width : height; }
    int contentWidth() const { return pageWidth() - marginLeft - marginRight; }

    // Known paper names; "Custom" keeps its own width and height.
    static QStringList paperNames();
    // Portrait size of a known paper, tenths of a millimetre; false for unknown names.
    static bool paperSize(const QString &paper, int *width, int *height);
    // Sets paper and its size; an unknown name becomes "Custom" with the size kept.
    void setPaper(const QString &name);

    bool operator==(const PageSetup &other) const = default;
};

} // namespace korvo::core
