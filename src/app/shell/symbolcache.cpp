/*
 * Keeps SVG symbols rendered at a given side, keyed by path and side, and saves them to a file
 * between runs. symbol() loads the file on first use and fingerprints each path's content once. It
 * returns a stored image only when its fingerprint matches the file's current content; otherwise
 * it renders the symbol and records it. save() runs when the application object goes away, through
 * the post routine that instance() registers. The file holds a magic number, version and count,
 * then for each entry its path, side, fingerprint, width, height and raw premultiplied ARGB rows.
 */
#include "app/shell/symbolcache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QtEndian>

namespace korvo::app {

namespace {

// If the magic or version in the header differs, load() ignores the file, and the next save()
// replaces it.
constexpr quint32 kMagic = 0x4b535943; // "KSYC"
constexpr quint32 kVersion = 1;
// Symbols up to this side are kept (the program draws them at 48 pixels at most, more on a
// screen that scales); bigger ones are drawn each time. With the number of entries this
// bounds the file, also against a damaged one.
constexpr int kLargestSide = 128;
constexpr qsizetype kMostEntries = 512;

quint64 fingerprintOf(const QString &svgPath)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // The same in every process: Qt's own hashes are seeded anew in each. An empty file
    // gets a fingerprint as well, and only a missing one none.
    const QByteArray digest =
        QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    // The first eight digest bytes, read big-endian, with the low bit set so that a readable file
    // never gets 0. The value 0 is reserved for a file that cannot be opened.
    return qFromBigEndian<quint64>(digest.constData()) | 1;
}

void saveAtExit()
{
    SymbolCache::instance().save();
}

} // namespace

SymbolCache &SymbolCache::instance()
{
    static SymbolCache cache;
    // A static local's initializer runs once, so the post routine is registered once, on the first
    // call to instance().
    static const bool registered = [] {
        qAddPostRoutine(saveAtExit);
        return true;
    }();
    Q_UNUSED(registered);
    return cache;
}

SymbolCache::SymbolCache(const QString &folder)
    : m_folder(folder)
{ }

void SymbolCache::setFolder(const QString &folder)
{
    // Switching to another folder drops the loaded entries. The next symbol() call then reads the
    // new folder's file.
    if (folder == m_folder)
        return;
    m_folder = folder;
    m_loaded = false;
    m_entries.clear();
}

QImage SymbolCache::render(const QString &svgPath, int side)
{
    if (side <= 0)
        return QImage();
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return QImage();
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return QImage();
    // Example: a default size of 24 × 12 at side 48 becomes 48 × 24.
    size.scale(side, side, Qt::KeepAspectRatio);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The new image's pixels are not initialised, so it is cleared to transparent before drawing.
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage SymbolCache::symbol(const QString &svgPath, int side)
{
    // Sides outside 1 to 128 are never stored. Any side of 0 or less leads to a null image from
    // render().
    if (side <= 0 || side > kLargestSide)
        return render(svgPath, side);
    if (!m_loaded)
        load();
    auto fingerprint = m_fingerprints.constFind(svgPath);
    if (fingerprint == m_fingerprints.cend())
        fingerprint = m_fingerprints.insert(svgPath, fingerprintOf(svgPath));
    const Key key(svgPath, side);
    // Records every key asked for in this run. save() keeps only these keys when the total grows
    // too large.
    m_used.insert(key);
    if (const auto found = m_entries.constFind(key);
        found != m_entries.cend() && found->fingerprint == *fingerprint) {
        return found->image;
    }
    QImage image = render(svgPath, side);
    // Missing files (fingerprint 0) and failed renders are returned but never stored.
    if (*fingerprint != 0 && !image.isNull()) {
        m_entries.insert(key, Entry{*fingerprint, image});
        m_changed = true;
    }
    return image;
}

void SymbolCache::load()
{
    // This is set first so that a missing or damaged file is not read again on every call.
    m_loaded = true;
    if (m_folder.isEmpty())
        return;
    QFile file(QDir(m_folder).filePath(QLatin1String(kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    // A fixed stream version makes load() and save() use the same encoding.
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, count = 0;
    in >> magic >> version >> count;
    // The count is checked before the loop, so a damaged header cannot cause a huge read.
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion
        || count > kMostEntries)
        return;
    QHash<Key, Entry> entries;
    for (quint32 i = 0; i < count; ++i) {
        QString path;
        qint32 side = 0, width = 0, height = 0;
        quint64 fingerprint = 0;
        in >> path >> side >> fingerprint >> width >> height;
        // render() scales each symbol to fit side × side, so a stored size larger than its side
        // marks the file as damaged.
        if (in.status() != QDataStream::Ok || side <= 0 || side > kLargestSide || width <= 0
            || height <= 0 || width > side || height > side)
            return;
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        const int rowBytes = width * 4;
        for (int y = 0; y < height; ++y) {
            if (in.readRawData(reinterpret_cast<char *>(image.scanLine(y)), rowBytes)
                != rowBytes)
                return;
        }
        // Entries are gathered in a local hash. Any early return leaves m_entries untouched, so a
        // file is taken whole or not at all.
        entries.insert(Key(path, side), Entry{fingerprint, std::move(image)});
    }
    m_entries = std::move(entries);
}

bool SymbolCache::save()
{
    // When nothing was added since the last load or save, or there is no folder, the method
    // succeeds without writing.
    if (!m_changed || m_folder.isEmpty())
        return true;
    if (!QDir().mkpath(m_folder))
        return false;
    // QSaveFile writes to a temporary file and replaces the old one only on commit(). A failed
    // write therefore leaves the previous cache file in place.
    QSaveFile file(QDir(m_folder).filePath(QLatin1String(kFileName)));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    // Symbols of other sizes stay for a screen of other scaling, unless they crowd out
    // those of this run.
    QList<Key> keys = m_entries.keys();
    // Above 512 entries, only the keys asked for in this run are kept, and at most 512 of them.
    if (keys.size() > kMostEntries)
        keys = QList<Key>(m_used.cbegin(), m_used.cend()).mid(0, kMostEntries);
    out << kMagic << kVersion << quint32(keys.size());
    for (const Key &key : std::as_const(keys)) {
        const Entry &entry = m_entries[key];
        // load() reads 4 bytes per pixel in this format, so images in any other format are
        // converted first.
        const QImage image = entry.image.format() == QImage::Format_ARGB32_Premultiplied
            ? entry.image
            : entry.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out << key.first << qint32(key.second) << entry.fingerprint << qint32(image.width())
            << qint32(image.height());
        for (int y = 0; y < image.height(); ++y)
            out.writeRawData(reinterpret_cast<const char *>(image.constScanLine(y)),
                             image.width() * 4);
    }
    // When the stream failed, commit() is not called, and QSaveFile discards the temporary file on
    // destruction.
    if (out.status() != QDataStream::Ok || !file.commit())
        return false;
    m_changed = false;
    return true;
}

} // namespace korvo::app
