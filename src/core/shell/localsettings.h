#pragma once

#include <QString>

#include <array>

namespace korvo::core {

// The workstation's local settings file Korvo.cfg in the local folder: 20 text lines,
// lokalVar entries 1..20.
class LocalSettings final
{
public:
    // Clears all entries, then reads the first 20 lines if the file can be opened.
    void read(const QString &localFolder);
    // Creates the file anew with the 20 entries; failures are silent (returns false).
    bool write(const QString &localFolder) const;

    // 1-based as in the file.
    QString entry(int n) const;
    void setEntry(int n, const QString &value);

private:
    std::array<QString, 20> m_entries;
};

} // namespace korvo::core
