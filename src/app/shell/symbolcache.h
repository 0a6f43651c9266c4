#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

namespace korvo::app {

// The symbols (SVG files) as drawn at each size, kept for the run and, with a folder, in a
// file there for the next start: reading and drawing the SVG files was a good part of the
// time to the first window. An entry holds only for the file content it was drawn from, so
// another program version draws its changed symbols anew. An unreadable or foreign cache
// file is ignored and replaced.
class SymbolCache final
{
public:
    static constexpr const char *kFileName = "symbols.cache";

    // The program's cache; it writes its file when the application object goes.
    static SymbolCache &instance();

    // Without a folder the cache lives for the run only.
    explicit SymbolCache(const QString &folder = QString());

    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // The symbol of the SVG file scaled to fit side × side pixels, in its own colours;
    // null when the file is missing or not a picture.
    QImage symbol(const QString &svgPath, int side);
    // Writes the file when symbols were drawn that it lacked. False only when writing failed.
    bool save();

    // The symbol drawn from the file, without the cache.
    static QImage render(const QString &svgPath, int side);

private:
    struct Entry
    {
        quint64 fingerprint = 0;
        QImage image;
    };
    using Key = QPair<QString, int>;

    void load();

    QString m_folder;
    bool m_loaded = false;
    bool m_changed = false;
    QHash<Key, Entry> m_entries;
    QSet<Key> m_used;
    // The content of each file asked for, read once per run.
    QHash<QString, quint64> m_fingerprints;
};

} // namespace korvo::app
