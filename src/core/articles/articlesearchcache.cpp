// The search index's cache file: the entries, their text buffer and the article log's
// position when they were read, so that another process starts from it instead of
// reading the whole table. The file is never trusted: anything that does not fit its
// own sizes, its checksum or the database means the table is read again.

#include "core/articles/articlesearchindex.h"

#include "core/data/articlelog.h"
#include "core/data/database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstring>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

// Beyond this many articles logged since the file was saved, loading it saves it anew.
constexpr qsizetype kResaveAfter = 500;

constexpr char kMagic[8] = {'K', 'o', 'r', 'v', 'o', 'S', 'I', 'x'};
// Raised whenever the layout below or the facts' normalisation changes.
constexpr quint32 kFormatVersion = 1;

// The fixed part of the file; then the identity (idLength bytes of UTF-8, padded to 8),
// entryCount records, the text buffer, and the strings of the records.
struct FileHeader
{
    char magic[8];
    quint32 version;
    quint32 flags; // 1: without specials
    quint64 entryCount;
    quint64 textSize;
    quint64 stringsSize;
    qint64 logId;
    quint64 checksum; // of everything after the identity
    quint32 idLength;
    quint32 reserved;
};
static_assert(sizeof(FileHeader) == 64);

struct FileEntry
{
    qint64 key;
    qint64 bestand;
    quint32 textLength;    // bytes in the text buffer
    quint32 orderLength;   // bytes of the strings
    quint32 barcodeLength; // UTF-16 units of the strings
    quint32 dataLength;    // UTF-16 units of the strings
    quint8 artikelNull;
    quint8 marker;
    quint8 priceZero;
    quint8 issued;
    quint32 reserved;
};
static_assert(sizeof(FileEntry) == 40);

constexpr qsizetype padded(qsizetype n)
{
    return (n + 7) / 8 * 8;
}

// A 64-bit checksum in four lanes of eight bytes (the rounds of xxHash64), so that a
// damaged byte anywhere makes the file fail.
quint64 checksum(const char *data, qsizetype size, quint64 seed)
{
    constexpr quint64 p1 = 0x9E3779B185EBCA87ULL, p2 = 0xC2B2AE3D27D4EB4FULL;
    const auto round = [](quint64 acc, quint64 word) {
        acc += word * p2;
        acc = (acc << 31) | (acc >> 33);
        return acc * p1;
    };
    quint64 lane[4] = {seed + p1 + p2, seed + p2, seed, seed - p1};
    qsizetype i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int l = 0; l < 4; ++l) {
            quint64 word;
            std::memcpy(&word, data + i + 8 * l, 8);
            lane[l] = round(lane[l], word);
        }
    }
    quint64 h = quint64(size);
    for (const quint64 l : lane)
        h = round(h ^ l, l) * p1;
    for (; i < size; ++i)
        h = round(h, quint64(quint8(data[i])));
    return h ^ (h >> 29);
}

// The checksum of the three parts after the identity.
quint64 checksumOf(const char *records, qsizetype recordsSize, const char *text,
                   qsizetype textSize, const char *strings, qsizetype stringsSize)
{
    quint64 h = checksum(records, recordsSize, 1);
    h = checksum(text, textSize, h);
    return checksum(strings, stringsSize, h);
}

QString &folderSetting()
{
    static QString folder;
    return folder;
}

} // namespace

void ArticleSearchIndex::setCacheFolder(const QString &folder)
{
    folderSetting() = folder;
}

QString ArticleSearchIndex::cacheFolder()
{
    return folderSetting();
}

QString ArticleSearchIndex::cacheFile(const QString &databaseId)
{
    const QByteArray hash =
        QCryptographicHash::hash(databaseId.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return cacheFolder() + u"/articles-"_s + QString::fromLatin1(hash) + u".index"_s;
}

bool ArticleSearchIndex::readAll(Database &db, bool withoutSpecials, Prepared *out,
                                 QString *error, const std::atomic<bool> *cancel)
{
    out->withoutSpecials = withoutSpecials;
    // The log's position before the table: a change committing in between is read again
    // next time, at worst.
    const std::optional<articlelog::State> log = articlelog::state(db);
    std::vector<Fresh> fresh;
    if (!readRows(db, withoutSpecials, QString(), {}, &fresh, true, error, cancel))
        return false;
    mergeInto(&out->entries, &out->text, std::move(fresh));
    out->ok = true;
    if (log) {
        out->databaseId = log->databaseId;
        out->logId = log->lastId;
        if (!cacheFolder().isEmpty() && saveCache(*out)
            && log->lastId - log->firstId > articlelog::kKeptEntries) {
            articlelog::prune(db);
        }
    }
    return true;
}

bool ArticleSearchIndex::readCache(Database &db, bool withoutSpecials, Prepared *out)
{
    if (cacheFolder().isEmpty())
        return false;
    const std::optional<articlelog::State> log = articlelog::state(db);
    if (!log)
        return false;
    QFile file(cacheFile(log->databaseId));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return false;
    std::optional<Prepared> p =
        parseCache(QByteArrayView(reinterpret_cast<const char *>(mapped), qsizetype(size)),
                   log->databaseId, withoutSpecials);
    file.unmap(const_cast<uchar *>(mapped));
    file.close();
    // Entries pruned past the file's position may have named any article.
    if (!p || p->logId > log->lastId || p->logId < log->firstId - 1)
        return false;
    const std::optional<articlelog::Changes> changes = articlelog::changesSince(db, p->logId);
    if (!changes || changes->keys.size() > kMaxIncremental)
        return false;
    QString error;
    if (!changes->keys.isEmpty()
        && !reread(db, withoutSpecials, changes->keys, &p->entries, &p->text, &error)) {
        return false;
    }
    p->logId = changes->lastId;
    p->ok = true;
    p->fromCache = true;
    if (changes->keys.size() > kResaveAfter)
        saveCache(*p);
    *out = std::move(*p);
    return true;
}

std::optional<ArticleSearchIndex::Prepared>
ArticleSearchIndex::parseCache(QByteArrayView file, const QString &databaseId, bool withoutSpecials)
{
    FileHeader h;
    if (file.size() < qsizetype(sizeof h))
        return std::nullopt;
    std::memcpy(&h, file.data(), sizeof h);
    const QByteArray id = databaseId.toUtf8();
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.version != kFormatVersion
        || h.flags != (withoutSpecials ? 1U : 0U) || h.idLength != quint32(id.size())) {
        return std::nullopt;
    }
    // Each size checked against what is left before it is multiplied or added.
    const quint64 total = quint64(file.size());
    quint64 at = sizeof h + quint64(padded(h.idLength));
    if (at > total || QByteArrayView(file.data() + sizeof h, h.idLength) != id)
        return std::nullopt;
    if (h.entryCount > (total - at) / sizeof(FileEntry))
        return std::nullopt;
    const quint64 recordsSize = h.entryCount * sizeof(FileEntry);
    const quint64 left = total - at - recordsSize;
    if (h.textSize > left || h.stringsSize != left - h.textSize || h.logId < 0)
        return std::nullopt;
    const char *records = file.data() + at;
    const char *text = records + recordsSize;
    const char *strings = text + h.textSize;
    if (checksumOf(records, qsizetype(recordsSize), text, qsizetype(h.textSize), strings,
                   qsizetype(h.stringsSize))
        != h.checksum) {
        return std::nullopt;
    }

    Prepared p;
    p.withoutSpecials = withoutSpecials;
    p.databaseId = databaseId;
    p.logId = h.logId;
    p.text.assign(text, h.textSize);
    p.entries.resize(h.entryCount);
    quint64 textAt = 0, stringAt = 0;
    // Most articles have the same technical data (none): they share one string.
    QString lastData;
    for (quint64 i = 0; i < h.entryCount; ++i) {
        FileEntry r;
        std::memcpy(&r, records + i * sizeof r, sizeof r);
        const quint64 stringBytes =
            quint64(r.orderLength) + 2 * (quint64(r.barcodeLength) + quint64(r.dataLength));
        if (r.textLength > h.textSize - textAt || stringBytes > h.stringsSize - stringAt
            || r.artikelNull > 1 || r.marker > quint8(ArticleFacts::Marker::PriceCheck)
            || r.priceZero > 1 || r.issued > 1) {
            return std::nullopt;
        }
        Entry &e = p.entries[i];
        e.key = r.key;
        e.artikelNull = r.artikelNull != 0;
        e.start = qsizetype(textAt);
        textAt += r.textLength;
        e.end = qsizetype(textAt);
        const char *s = strings + stringAt;
        stringAt += stringBytes;
        e.order = QByteArray(s, r.orderLength);
        s += r.orderLength;
        if (r.barcodeLength > 0) {
            e.facts.barcode = QString(qsizetype(r.barcodeLength), Qt::Uninitialized);
            std::memcpy(e.facts.barcode.data(), s, 2 * size_t(r.barcodeLength));
            s += 2 * size_t(r.barcodeLength);
        }
        if (r.dataLength > 0) {
            const size_t bytes = 2 * size_t(r.dataLength);
            if (lastData.size() != qsizetype(r.dataLength)
                || std::memcmp(lastData.constData(), s, bytes) != 0) {
                lastData = QString(qsizetype(r.dataLength), Qt::Uninitialized);
                std::memcpy(lastData.data(), s, bytes);
            }
            e.facts.data = lastData;
        }
        e.facts.bestand = r.bestand;
        e.facts.marker = ArticleFacts::Marker(r.marker);
        e.facts.priceZero = r.priceZero != 0;
        e.facts.issued = r.issued != 0;
        // Merging relies on the list order.
        if (i > 0 && !before(p.entries[i - 1], e))
            return std::nullopt;
    }
    if (textAt != h.textSize || stringAt != h.stringsSize)
        return std::nullopt;
    return p;
}

bool ArticleSearchIndex::saveCache(const Prepared &p)
{
    if (cacheFolder().isEmpty() || p.databaseId.isEmpty() || p.logId < 0
        || !QDir().mkpath(cacheFolder())) {
        return false;
    }
    QByteArray records(qsizetype(p.entries.size() * sizeof(FileEntry)), Qt::Uninitialized);
    QByteArray strings;
    for (std::size_t i = 0; i < p.entries.size(); ++i) {
        const Entry &e = p.entries[i];
        FileEntry r{};
        r.key = e.key;
        r.bestand = e.facts.bestand;
        r.textLength = quint32(e.end - e.start);
        r.orderLength = quint32(e.order.size());
        r.barcodeLength = quint32(e.facts.barcode.size());
        r.dataLength = quint32(e.facts.data.size());
        r.artikelNull = e.artikelNull;
        r.marker = quint8(e.facts.marker);
        r.priceZero = e.facts.priceZero;
        r.issued = e.facts.issued;
        std::memcpy(records.data() + i * sizeof r, &r, sizeof r);
        strings.append(e.order);
        strings.append(reinterpret_cast<const char *>(e.facts.barcode.constData()),
                       2 * e.facts.barcode.size());
        strings.append(reinterpret_cast<const char *>(e.facts.data.constData()),
                       2 * e.facts.data.size());
    }
    const QByteArray id = p.databaseId.toUtf8();
    FileHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.version = kFormatVersion;
    h.flags = p.withoutSpecials ? 1 : 0;
    h.entryCount = p.entries.size();
    h.textSize = p.text.size();
    h.stringsSize = quint64(strings.size());
    h.logId = p.logId;
    h.checksum = checksumOf(records.constData(), records.size(), p.text.data(),
                            qsizetype(p.text.size()), strings.constData(), strings.size());
    h.idLength = quint32(id.size());

    QSaveFile file(cacheFile(p.databaseId));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray idPadded = id + QByteArray(padded(id.size()) - id.size(), '\0');
    file.write(reinterpret_cast<const char *>(&h), sizeof h);
    file.write(idPadded);
    file.write(records);
    file.write(p.text.data(), qint64(p.text.size()));
    file.write(strings);
    return file.commit();
}

} // namespace korvo::core
