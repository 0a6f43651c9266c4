/*
 * Writes a PDF file to a device incrementally. addPage paints a page, reserves ids for its content
 * stream and page object and queues both; the thread started in the constructor takes queued jobs
 * in order, compresses streams with zlib, records each object's byte offset and gathers the output
 * into large device writes. Ids come from reserveObject on the calling thread, and their bodies
 * may follow much later. finish queues the page-count forms, fonts, page tree, catalog and
 * information, closes the queue, joins the thread and appends the cross-reference table built from
 * the recorded offsets. The pdf helpers format integers, decimals and text strings as PDF tokens.
 */
#include "core/printing/pdfdocument.h"

#include "core/printing/pdffont.h"
#include "core/printing/pdfpagepainter.h"
#include "core/printing/preparedpage.h"
#include "core/printing/reportlayouter.h"

#include <QIODevice>
#include <QImage>
#include <QRawFont>

#include <cmath>
#include <cstring>

#include <zlib.h>

namespace korvo::core {

namespace pdf {

namespace {

// Digits of a number into the end of `buffer`, returning where they start.
char *formatUnsigned(char *end, quint64 v)
{
    // A do-while, so zero still yields the digit "0".
    do {
        *--end = char('0' + v % 10);
        v /= 10;
    } while (v);
    return end;
}

} // namespace

// Numbers are formatted into a small buffer and appended at once: appending characters
// one by one costs more than the formatting.
void appendInt(QByteArray &out, qint64 value)
{
    // Enough for the 20 digits of a quint64 plus a sign.
    char buffer[24];
    char *end = buffer + sizeof buffer;
    char *start = formatUnsigned(end, value < 0 ? quint64(-value) : quint64(value));
    if (value < 0)
        *--start = '-';
    out.append(start, end - start);
}

void appendNumber(QByteArray &out, double value)
{
    // NaN and infinity have no PDF form and are written as 0.
    if (!std::isfinite(value)) {
        out.append("0", 1);
        return;
    }
    // Rounding to thousandths first gives integer part and fraction from one integer. 12.3456
    // becomes 12346, written "12.346"; 2.5 becomes 2500, whose fraction 500 trims to "5", giving
    // "2.5"; 3.0 gives "3" with no point.
    const qint64 thousandths = std::llround(value * 1000.0);
    const quint64 magnitude = thousandths < 0 ? quint64(-thousandths) : quint64(thousandths);
    char buffer[32];
    char *end = buffer + sizeof buffer;
    int fraction = int(magnitude % 1000);
    // Three decimals at most, without trailing zeros.
    int decimals = 3;
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    for (int i = 0; i < decimals; ++i) {
        *--end = char('0' + fraction % 10);
        fraction /= 10;
    }
    if (decimals > 0)
        *--end = '.';
    char *start = formatUnsigned(end, magnitude / 1000);
    // The sign follows the rounded value, so -0.0004 becomes 0 and prints "0", not "-0".
    if (thousandths < 0)
        *--start = '-';
    out.append(start, buffer + sizeof buffer - start);
}

QByteArray number(double value)
{
    QByteArray out;
    appendNumber(out, value);
    return out;
}

QByteArray textString(const QString &text)
{
    // Only printable ASCII 32..126 may go into a literal string; any other character turns the
    // whole string into hex.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    QByteArray out;
    if (ascii) {
        out += '(';
        for (QChar c : text) {
            // Parentheses and backslash are escaped so they neither end the string nor start an
            // escape.
            if (c == u'(' || c == u')' || c == u'\\')
                out += '\\';
            out += char(c.unicode());
        }
        out += ')';
        return out;
    }
    static const char digits[] = "0123456789ABCDEF";
    // FEFF is the byte order mark of UTF-16BE; each QChar adds four hex digits, 'ä' (U+00E4)
    // giving "00E4".
    out += "<FEFF";
    for (QChar c : text) {
        const ushort u = c.unicode();
        out += digits[u >> 12];
        out += digits[(u >> 8) & 0xf];
        out += digits[(u >> 4) & 0xf];
        out += digits[u & 0xf];
    }
    out += '>';
    return out;
}

} // namespace pdf

namespace {

// Pages are written in pieces of this size, so that a long report does not go to the
// device in many small writes.
constexpr qsizetype kWriteChunk = 256 * 1024;

// Objects waiting for the writing thread at most: a few pages, so that memory stays small
// when painting is faster than compressing.
constexpr size_t kQueueLimit = 8;

} // namespace

PdfDocument::PdfDocument(QIODevice &device)
    : m_device(device)
{
    // Binary bytes in the comment tell transfer programs that the file is not text.
    write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    // The first id reserved is 1, so pages can refer to their parent before the page tree is
    // written.
    m_pagesId = reserveObject();
    // Started in the body, so every member is constructed before the thread reads it.
    m_writer = std::thread([this] { writeObjects(); });
}

PdfDocument::~PdfDocument()
{
    // Drains and joins the writer before deflateEnd, since that thread uses the deflater.
    stopWriting();
    if (m_deflater)
        deflateEnd(m_deflater.get());
}

void PdfDocument::enqueue(Job &&job)
{
    std::unique_lock lock(m_queueLock);
    // Blocks the painting thread while kQueueLimit jobs wait; the writer notifies after each job
    // it takes.
    m_queueChanged.wait(lock, [this] { return m_queue.size() < kQueueLimit; });
    m_queue.push_back(std::move(job));
    // The writing thread is woken for half the queue at a time (two pages' content and page
    // objects), not for each object: it spends less time going to sleep and waking up.
    // finish() wakes it for the last ones.
    if (m_queue.size() >= kQueueLimit / 2)
        m_queueChanged.notify_all();
}

void PdfDocument::writeObjects()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_queueLock);
            // On close the remaining jobs are still taken; the thread ends only once the queue is
            // empty.
            m_queueChanged.wait(lock, [this] { return !m_queue.empty() || m_queueClosed; });
            if (m_queue.empty())
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
            // Wakes an enqueue waiting for room.
            m_queueChanged.notify_all();
        }
        // Compression and writing run outside the lock, so the painting thread can queue
        // meanwhile.
        store(job);
    }
}

void PdfDocument::stopWriting()
{
    // After the first join the thread is not joinable, so finish and the destructor may both call
    // this.
    if (!m_writer.joinable())
        return;
    {
        const std::lock_guard lock(m_queueLock);
        // Set under the lock so the writer's wait predicate cannot miss it.
        m_queueClosed = true;
    }
    m_queueChanged.notify_all();
    m_writer.join();
}

QByteArray PdfDocument::deflated(const QByteArray &data)
{
    // One compressor for all streams spares setting up its tables for every page.
    if (!m_deflater) {
        m_deflater = std::make_unique<z_stream>();
        // The fastest level: page content is repetitive and compresses well even so.
        if (deflateInit(m_deflater.get(), Z_BEST_SPEED) != Z_OK) {
            // Without a deflater the empty result makes store write data uncompressed; the next
            // stream tries setting it up again.
            m_deflater.reset();
            return {};
        }
    } else if (deflateReset(m_deflater.get()) != Z_OK) {
        return {};
    }
    z_stream &z = *m_deflater;
    // deflateBound is the largest possible output, so one deflate with Z_FINISH fits; any result
    // other than Z_STREAM_END gives an empty array.
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size()))), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END)
        return {};
    out.truncate(qsizetype(z.total_out));
    return out;
}

void PdfDocument::write(const QByteArray &bytes)
{
    m_buffer += bytes;
    // Counts every byte passed in, buffered or not, so it is always the file offset of the next
    // byte, which beginObject and the cross-reference table use.
    m_offset += bytes.size();
    // After a failure offsets still advance, but buffered bytes are dropped instead of written.
    if (m_buffer.size() >= kWriteChunk && !failed()) {
        if (m_device.write(m_buffer) != m_buffer.size())
            m_failed = true;
        m_buffer.clear();
    }
}

int PdfDocument::reserveObject()
{
    return ++m_objectCount;
}

void PdfDocument::beginObject(int id)
{
    // Ids are written out of order (font ids are reserved during painting, their objects at
    // finish), so the vector grows up to the id and -1 marks slots still unwritten.
    if (m_objectOffsets.size() < size_t(id))
        m_objectOffsets.resize(size_t(id), -1);
    m_objectOffsets[size_t(id - 1)] = m_offset;
    QByteArray start;
    pdf::appendInt(start, id);
    start += " 0 obj\n";
    write(start);
}

void PdfDocument::writeObject(int id, const QByteArray &body)
{
    enqueue({id, QByteArray(), body, false, false});
}

void PdfDocument::writeStream(int id, const QByteArray &dictionary, const QByteArray &data,
                              bool compress)
{
    enqueue({id, dictionary, data, true, compress});
}

void PdfDocument::store(const Job &job)
{
    const int id = job.id;
    if (!job.stream) {
        beginObject(id);
        write(job.data);
        write("\nendobj\n");
        return;
    }
    const QByteArray &data = job.data;
    const QByteArray &dictionary = job.dictionary;
    const bool compress = job.compress;
    const QByteArray packed = compress ? deflated(data) : QByteArray();
    // A failed deflate of non-empty data leaves packed empty, and the stream then goes out
    // uncompressed with no /Filter.
    const bool deflate = compress && (!packed.isEmpty() || data.isEmpty());
    const QByteArray &body = deflate ? packed : data;
    beginObject(id);
    QByteArray head = "<< /Length ";
    pdf::appendInt(head, body.size());
    if (deflate)
        head += " /Filter /FlateDecode";
    if (!dictionary.isEmpty())
        head += ' ' + dictionary;
    head += " >>\nstream\n";
    write(head);
    write(body);
    write("\nendstream\nendobj\n");
}

void PdfDocument::addPage(const PreparedPage &page)
{
    PdfPagePainter painter(*this, page);
    painter.paint();
    // Both ids are reserved after painting, so fonts and images first used on this page have lower
    // ids.
    const int contents = reserveObject();
    writeStream(contents, QByteArray(), painter.content());
    const int pageId = reserveObject();
    QByteArray body = "<< /Type /Page /Parent ";
    pdf::appendInt(body, m_pagesId);
    body += " 0 R /MediaBox [0 0 ";
    // 254 tenths of a millimetre per inch, 72 points per inch: A4's 2100 gives 595.276.
    pdf::appendNumber(body, page.width * 72.0 / 254.0);
    body += ' ';
    pdf::appendNumber(body, page.height * 72.0 / 254.0);
    body += "] /Resources " + painter.resources() + " /Contents ";
    pdf::appendInt(body, contents);
    body += " 0 R >>";
    writeObject(pageId, body);
    m_pages << pageId;
}

PdfFont &PdfDocument::font(const QRawFont &raw)
{
    const QString key = PdfFont::key(raw);
    PdfFont *found = m_fontsByKey.value(key);
    if (found)
        return *found;
    // The second argument numbers fonts from 1 in creation order; the third is the id its object
    // will be written under.
    m_fonts.push_back(std::make_unique<PdfFont>(raw, int(m_fonts.size()) + 1, reserveObject()));
    m_fontsByKey.insert(key, m_fonts.back().get());
    return *m_fonts.back();
}

PdfFont &PdfDocument::font(const ReportFonts::Measure &measure)
{
    // Keyed by the Measure's address, so a different Measure for the same font is matched through
    // its key once and cached again.
    PdfFont *found = m_fontsByMeasure.value(&measure);
    if (!found) {
        found = &font(measure.rawFont());
        m_fontsByMeasure.insert(&measure, found);
    }
    return *found;
}

int PdfDocument::pageCountForm(const PreparedItem &item, const QSizeF &pageSize)
{
    const int id = reserveObject();
    // The item is copied because it is painted at finish, after its page has been written.
    m_pageCountForms.append({id, pageSize, std::make_shared<PreparedItem>(item)});
    return id;
}

void PdfDocument::writePageCountForms()
{
    const QString count = QString::number(pageCount());
    // An empty page for the painter, since a form belongs to no page.
    const PreparedPage none;
    for (const PageCountForm &form : std::as_const(m_pageCountForms)) {
        PreparedItem &item = *form.item;
        ReportLayouter::fillInPageCount(item, count);
        PdfPagePainter painter(*this, none);
        painter.paintFormText(item);
        QByteArray dictionary = "/Type /XObject /Subtype /Form /BBox [0 0 ";
        pdf::appendNumber(dictionary, form.pageSize.width());
        dictionary += ' ';
        pdf::appendNumber(dictionary, form.pageSize.height());
        dictionary += "] /Resources " + painter.resources();
        writeStream(form.id, dictionary, painter.content());
    }
    // Cleared so a second call writes no form twice.
    m_pageCountForms.clear();
}

int PdfDocument::imageIndex(const QImage &image)
{
    // Keyed by QImage::cacheKey, so an image and its shallow copies share one object. A null image
    // is never inserted and gives -1 each time.
    const auto known = m_imagesByKey.constFind(image.cacheKey());
    if (known != m_imagesByKey.constEnd())
        return known.value();
    if (image.isNull())
        return -1;
    const bool alpha = image.hasAlphaChannel();
    // ARGB32 lets alpha be read per pixel; RGB888 already has the byte layout of the stream.
    const QImage source =
        image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    const int w = source.width();
    const int h = source.height();
    QByteArray rgb(qsizetype(w) * h * 3, Qt::Uninitialized);
    QByteArray opacity;
    if (alpha) {
        opacity.resize(qsizetype(w) * h);
        char *c = rgb.data();
        char *a = opacity.data();
        for (int y = 0; y < h; ++y) {
            // The alpha channel goes into a separate grayscale soft-mask image, the colours into
            // the RGB stream.
            const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                *c++ = char(qRed(line[x]));
                *c++ = char(qGreen(line[x]));
                *c++ = char(qBlue(line[x]));
                *a++ = char(qAlpha(line[x]));
            }
        }
    } else {
        for (int y = 0; y < h; ++y)
            memcpy(rgb.data() + qsizetype(y) * w * 3, source.constScanLine(y), size_t(w) * 3);
    }
    QByteArray size = "/Width ";
    pdf::appendInt(size, w);
    size += " /Height ";
    pdf::appendInt(size, h);
    size += " /BitsPerComponent 8 /Interpolate true";
    QByteArray dictionary = "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceRGB";
    if (alpha) {
        // The mask is queued first so the image dictionary can name its id.
        const int mask = reserveObject();
        writeStream(mask, "/Type /XObject /Subtype /Image " + size + " /ColorSpace /DeviceGray",
                    opacity);
        dictionary += " /SMask " + QByteArray::number(mask) + " 0 R";
    }
    const int id = reserveObject();
    writeStream(id, dictionary, rgb);
    // An index into m_images rather than an object id; imageObject maps it back.
    const int index = int(m_images.size());
    m_images << id;
    m_imagesByKey.insert(image.cacheKey(), index);
    return index;
}

bool PdfDocument::finish(const QString &title, const QString &creator)
{
    // Before the fonts: the forms' texts use glyphs too.
    writePageCountForms();
    // Written after every page and form, so each font's subset covers all glyphs used.
    for (const auto &font : m_fonts)
        font->write(*this);

    QByteArray kids = "<< /Type /Pages /Kids [";
    for (int page : m_pages) {
        pdf::appendInt(kids, page);
        kids += " 0 R ";
    }
    kids += "] /Count ";
    pdf::appendInt(kids, m_pages.size());
    kids += " >>";
    // The page tree goes into the id reserved in the constructor, now that all page ids are known.
    writeObject(m_pagesId, kids);

    const int catalog = reserveObject();
    writeObject(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(m_pagesId) + " 0 R >>");
    const int info = reserveObject();
    QByteArray infoBody = "<< /Creator " + pdf::textString(creator);
    if (!title.isEmpty())
        infoBody += " /Title " + pdf::textString(title);
    infoBody += " >>";
    writeObject(info, infoBody);

    // Every object is written: the offsets are complete.
    stopWriting();
    // From here only this thread touches the buffer and offsets. A reserved id never written gets
    // -1, which the table writes as offset 0.
    m_objectOffsets.resize(size_t(m_objectCount), -1);
    const qint64 xref = m_offset;
    QByteArray table = "xref\n0 ";
    // One more than the objects, for the free entry of object 0.
    pdf::appendInt(table, qint64(m_objectOffsets.size()) + 1);
    table += "\n0000000000 65535 f \n";
    for (qint64 offset : m_objectOffsets) {
        const QByteArray digits = QByteArray::number(qMax<qint64>(offset, 0));
        // Each entry has a ten-digit offset padded with zeros, so 15 becomes "0000000015 00000 n".
        table += QByteArray(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    table += "trailer\n<< /Size ";
    pdf::appendInt(table, qint64(m_objectOffsets.size()) + 1);
    table += " /Root " + QByteArray::number(catalog) + " 0 R /Info " + QByteArray::number(info)
        + " 0 R >>\nstartxref\n";
    pdf::appendInt(table, xref);
    table += "\n%%EOF\n";
    write(table);
    // Writes the rest below kWriteChunk, which write() kept in the buffer.
    if (!failed() && !m_buffer.isEmpty() && m_device.write(m_buffer) != m_buffer.size())
        m_failed = true;
    m_buffer.clear();
    return !failed();
}

} // namespace korvo::core
