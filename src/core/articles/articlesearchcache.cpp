// The search index's cache file: the entries, their text buffer and the article log's
// position when they were read, so that another process starts from it instead of
// reading the whole table. The file is never trusted: anything that does not fit its
// own sizes, its checksum or the database means the table is read again.

#include "core/articles/articlesearchindex.h"
#include "core/articles/textscan.h"

#include "core/data/articlelog.h"
#include "core/data/database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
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
quint64 checksumOf(const char *records, qsizetype recordsSize, const char *text, qsizetype textSize,
                   const char *strings, qsizetype stringsSize)
{
    quint64 h = checksum(records, recordsSize, 1);
    h = checksum(text, textSize, h);
    return checksum(strings, stringsSize, h);
}

// A cache file whose header, sizes and checksum fit: where its parts lie.
struct CheckedFile
{
    FileHeader header;
    const char *records = nullptr;
    const char *text = nullptr;
    const char *strings = nullptr;
};

std::optional<CheckedFile> checkedFile(QByteArrayView file, const QString &databaseId,
                                       bool withoutSpecials)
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
    CheckedFile f{h, file.data() + at, file.data() + at + recordsSize,
                  file.data() + at + recordsSize + h.textSize};
    if (checksumOf(f.records, qsizetype(recordsSize), f.text, qsizetype(h.textSize), f.strings,
                   qsizetype(h.stringsSize))
        != h.checksum) {
        return std::nullopt;
    }
    return f;
}

bool recordFits(const FileEntry &r, const FileHeader &h, quint64 textAt, quint64 stringAt,
                quint64 stringBytes)
{
    return r.textLength <= h.textSize - textAt && stringBytes <= h.stringsSize - stringAt
        && r.artikelNull <= 1 && r.marker <= quint8(ArticleFacts::Marker::PriceCheck)
        && r.priceZero <= 1 && r.issued <= 1;
}

quint64 stringBytesOf(const FileEntry &r)
{
    return quint64(r.orderLength) + 2 * (quint64(r.barcodeLength) + quint64(r.dataLength));
}

// An entry's facts from its record and strings (s: its order bytes, then barcode and data).
// Articles with the same technical data as the last one share its string.
template<typename E>
void fillEntry(E *e, const FileEntry &r, const char *s, QString *lastData)
{
    e->key = r.key;
    e->artikelNull = r.artikelNull != 0;
    e->order = QByteArray(s, r.orderLength);
    s += r.orderLength;
    if (r.barcodeLength > 0) {
        e->facts.barcode = QString(qsizetype(r.barcodeLength), Qt::Uninitialized);
        std::memcpy(e->facts.barcode.data(), s, 2 * size_t(r.barcodeLength));
        s += 2 * size_t(r.barcodeLength);
    }
    if (r.dataLength > 0) {
        const size_t bytes = 2 * size_t(r.dataLength);
        if (lastData->size() != qsizetype(r.dataLength)
            || std::memcmp(lastData->constData(), s, bytes) != 0) {
            *lastData = QString(qsizetype(r.dataLength), Qt::Uninitialized);
            std::memcpy(lastData->data(), s, bytes);
        }
        e->facts.data = *lastData;
    }
    e->facts.bestand = r.bestand;
    e->facts.marker = ArticleFacts::Marker(r.marker);
    e->facts.priceZero = r.priceZero != 0;
    e->facts.issued = r.issued != 0;
}

// A mapped cache file, unmapped with the object.
class MappedFile
{
public:
    explicit MappedFile(const QString &path)
        : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly) || m_file.size() <= 0)
            return;
        m_data = m_file.map(0, m_file.size());
    }
    ~MappedFile()
    {
        if (m_data)
            m_file.unmap(m_data);
    }
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    QByteArrayView bytes() const
    {
        return m_data ? QByteArrayView(reinterpret_cast<const char *>(m_data), m_file.size())
                      : QByteArrayView();
    }

private:
    QFile m_file;
    uchar *m_data = nullptr;
};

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

bool ArticleSearchIndex::readAll(Database &db, bool withoutSpecials, Prepared *out, QString *error,
                                 const std::atomic<bool> *cancel)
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
    std::optional<Prepared> p;
    {
        const MappedFile file(cacheFile(log->databaseId));
        p = parseCache(file.bytes(), log->databaseId, withoutSpecials);
    }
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

std::optional<ArticleSearchIndex::Prepared> ArticleSearchIndex::parseCache(
    QByteArrayView file, const QString &databaseId, bool withoutSpecials)
{
    const std::optional<CheckedFile> checked = checkedFile(file, databaseId, withoutSpecials);
    if (!checked)
        return std::nullopt;
    const FileHeader &h = checked->header;
    const char *records = checked->records;
    const char *text = checked->text;
    const char *strings = checked->strings;

    Prepared p;
    p.withoutSpecials = withoutSpecials;
    p.databaseId = databaseId;
    p.logId = h.logId;
    p.text.assign(text, h.textSize);
    p.entries.resize(h.entryCount);
    quint64 textAt = 0, stringAt = 0;
    QString lastData;
    for (quint64 i = 0; i < h.entryCount; ++i) {
        FileEntry r;
        std::memcpy(&r, records + i * sizeof r, sizeof r);
        const quint64 stringBytes = stringBytesOf(r);
        if (!recordFits(r, h, textAt, stringAt, stringBytes))
            return std::nullopt;
        Entry &e = p.entries[i];
        fillEntry(&e, r, strings + stringAt, &lastData);
        e.start = qsizetype(textAt);
        textAt += r.textLength;
        e.end = qsizetype(textAt);
        stringAt += stringBytes;
        // Merging relies on the list order.
        if (i > 0 && !before(p.entries[i - 1], e))
            return std::nullopt;
    }
    if (textAt != h.textSize || stringAt != h.stringsSize)
        return std::nullopt;
    return p;
}

std::optional<QList<qint64>> ArticleSearchIndex::keysFromCache(const ArticleFilter &filter)
{
    if (cacheFolder().isEmpty() || !matchesArtiklOrder()
        || m_db.dialect().engine() != Dialect::Engine::Sqlite) {
        return std::nullopt;
    }
    const bool withoutSpecials = filter.withoutSpecials();
    const std::optional<articlelog::State> log = articlelog::state(m_db);
    if (!log)
        return std::nullopt;
    const MappedFile file(cacheFile(log->databaseId));
    const std::optional<CheckedFile> checked =
        checkedFile(file.bytes(), log->databaseId, withoutSpecials);
    if (!checked)
        return std::nullopt;
    const FileHeader &h = checked->header;
    if (h.logId > log->lastId || h.logId < log->firstId - 1)
        return std::nullopt;
    const std::optional<articlelog::Changes> changes = articlelog::changesSince(m_db, h.logId);
    if (!changes || changes->keys.size() > kMaxIncremental)
        return std::nullopt;
    const QSet<qint64> changed(changes->keys.cbegin(), changes->keys.cend());

    // Where each entry's text ends and its strings start; the barcode compared on the way.
    const QString &first = filter.state().firstTerm;
    const quint64 n = h.entryCount;
    std::vector<quint64> ends(n), stringStarts(n);
    std::vector<char> candidate(n, 0);
    quint64 textAt = 0, stringAt = 0;
    for (quint64 i = 0; i < n; ++i) {
        FileEntry r;
        std::memcpy(&r, checked->records + i * sizeof r, sizeof r);
        const quint64 stringBytes = stringBytesOf(r);
        if (!recordFits(r, h, textAt, stringAt, stringBytes))
            return std::nullopt;
        textAt += r.textLength;
        ends[i] = textAt;
        stringStarts[i] = stringAt;
        if (r.barcodeLength == quint32(first.size()) && !first.isEmpty()
            && std::memcmp(checked->strings + stringAt + r.orderLength, first.constData(),
                           2 * size_t(first.size()))
                == 0) {
            candidate[i] = 1;
        }
        stringAt += stringBytes;
    }
    if (textAt != h.textSize || stringAt != h.stringsSize)
        return std::nullopt;
    // The articles whose text holds the first term.
    const QByteArray term = first.toUtf8();
    forEachEntryHolding(
        checked->text, size_t(h.textSize), term.constData(), size_t(term.size()), size_t(n),
        [&](size_t i) { return ends[i]; }, [&](size_t i) { candidate[i] = 1; });

    // The candidates as entries, with the articles logged since read anew; the filter then
    // decides on them as on the whole index.
    std::vector<Fresh> fresh;
    QString lastData;
    for (quint64 i = 0; i < n; ++i) {
        if (!candidate[i])
            continue;
        FileEntry r;
        std::memcpy(&r, checked->records + i * sizeof r, sizeof r);
        if (changed.contains(r.key))
            continue;
        Fresh f;
        fillEntry(&f.entry, r, checked->strings + stringStarts[i], &lastData);
        f.text = QByteArray(checked->text + (ends[i] - r.textLength), r.textLength);
        fresh.push_back(std::move(f));
    }
    QString error;
    if (!readKeys(m_db, withoutSpecials, changes->keys, &fresh, &error))
        return std::nullopt;
    ++m_cacheLoads;
    ArticleSearchIndex candidates(m_db);
    candidates.m_withoutSpecials = withoutSpecials;
    mergeInto(&candidates.m_entries, &candidates.m_text, std::move(fresh));
    candidates.m_valid = true;
    return candidates.keys(filter);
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
