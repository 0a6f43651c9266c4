/*
 * Reads and writes the 20 lines of Korvo.cfg as a fixed array, with typed accessors converting the
 * named lines to and from numbers.
 */
#include "core/shell/localsettings.h"

#include "core/shell/textfile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString filePath(const QString &localFolder)
{
    return QDir(localFolder).filePath(u"Korvo.cfg"_s);
}

} // namespace

void LocalSettings::read(const QString &localFolder)
{
    m_entries.fill(QString());
    const std::optional<QStringList> lines = textfile::readLines(filePath(localFolder));
    if (!lines)
        return;
    // Example: a 25-line file fills all 20 entries and drops the rest; a 3-line file leaves
    // entries 4 to 20 empty.
    const qsizetype count = std::min<qsizetype>(lines->size(), qsizetype(m_entries.size()));
    for (qsizetype i = 0; i < count; ++i)
        m_entries[std::size_t(i)] = lines->at(i);
}

bool LocalSettings::write(const QString &localFolder) const
{
    QStringList lines;
    lines.reserve(qsizetype(m_entries.size()));
    // Each entry is a copy, so the replacements below leave the stored values unchanged.
    for (QString entry : m_entries) {
        // One entry per line: a line break would shift every later entry.
        entry.replace(u'\r', u' ');
        entry.replace(u'\n', u' ');
        lines.append(entry);
    }
    return textfile::writeLines(filePath(localFolder), lines);
}

std::optional<int> LocalSettings::number(Line line) const
{
    bool ok = false;
    // " 150 " gives 150; an empty line or "150%" gives std::nullopt.
    const int value = text(line).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

void LocalSettings::setNumber(Line line, int value)
{
    setText(line, QString::number(value));
}

QString LocalSettings::entry(int n) const
{
    // n is 1-based: entry(1) is m_entries[0], and 0 or 21 gives an empty text.
    if (n < 1 || n > int(m_entries.size()))
        return QString();
    return m_entries[std::size_t(n - 1)];
}

void LocalSettings::setEntry(int n, const QString &value)
{
    if (n < 1 || n > int(m_entries.size()))
        return;
    m_entries[std::size_t(n - 1)] = value;
}

} // namespace korvo::core
