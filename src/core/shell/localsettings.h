#pragma once

#include <QString>

#include <array>
#include <optional>

namespace korvo::core {

// The workstation's local settings file Korvo.cfg in the local folder: 20 text lines. The
// lines with a meaning are named below and read through their typed accessors; the others
// are carried unchanged.
class LocalSettings final
{
public:
    // The named lines of Korvo.cfg, by their line number.
    enum class Line {
        OrderTemplate = 1,    // order report template last chosen on the order page
        LabelPrinter = 2,     // this workstation's label printer
        LabelTemplate = 3,    // this workstation's label template
        LabelOrientation = 4, // this workstation's label orientation
        MaxScaling = 6,       // "Max. Bildschirmskalierung" in per cent; empty: 175
        FontIncrease = 7,     // "Schrift erhöhen um:"; empty: from the screen scaling
        ScannerFile = 11,     // path of the scanner file last read
    };

    // Clears all entries, then reads the first 20 lines if the file can be opened.
    void read(const QString &localFolder);
    // Creates the file anew with the 20 entries; failures are silent (returns false).
    bool write(const QString &localFolder) const;

    QString text(Line line) const { return entry(int(line)); }
    void setText(Line line, const QString &value) { setEntry(int(line), value); }
    // A line that holds a whole number (blanks around it allowed); std::nullopt otherwise.
    std::optional<int> number(Line line) const;
    void setNumber(Line line, int value);

    QString orderTemplate() const { return text(Line::OrderTemplate); }
    void setOrderTemplate(const QString &name) { setText(Line::OrderTemplate, name); }
    QString labelPrinter() const { return text(Line::LabelPrinter); }
    QString labelTemplate() const { return text(Line::LabelTemplate); }
    QString labelOrientation() const { return text(Line::LabelOrientation); }
    std::optional<int> maxScaling() const { return number(Line::MaxScaling); }
    void setMaxScaling(int percent) { setNumber(Line::MaxScaling, percent); }
    std::optional<int> fontIncrease() const { return number(Line::FontIncrease); }
    void setFontIncrease(int steps) { setNumber(Line::FontIncrease, steps); }
    QString scannerFile() const { return text(Line::ScannerFile); }
    void setScannerFile(const QString &path) { setText(Line::ScannerFile, path); }

    // Any line by its number, 1..20, the carried ones included.
    QString entry(int n) const;
    void setEntry(int n, const QString &value);

private:
    std::array<QString, 20> m_entries;
};

} // namespace korvo::core
