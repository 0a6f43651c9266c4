#pragma once

#include "core/printing/reportfonts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QIODevice;
class QImage;
class QRawFont;
struct z_stream_s;

namespace korvo::core {

class PdfFont;
struct PreparedItem;
struct PreparedPage;

// Appends PDF tokens to a content stream or dictionary: numbers without exponent and
// with at most three decimals, which is finer than a thousandth of a millimetre.
namespace pdf {
void appendNumber(QByteArray &out, double value);
void appendInt(QByteArray &out, qint64 value);
QByteArray number(double value);
// A text string (UTF-16 with byte order mark when it is not plain ASCII).
QByteArray textString(const QString &text);
} // namespace pdf

// A PDF file written page by page onto a device: each page's content goes out as soon as
// it is painted, and only object offsets, the fonts' glyph usage and the page object ids
// stay in memory. Fonts are embedded (subset) when the document is finished.
// Objects are compressed and written in their order by a thread of their own, while the
// next page is laid out and painted; the device is only used by that thread until finish()
// has waited for it.
class PdfDocument final
{
public:
    explicit PdfDocument(QIODevice &device);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    void addPage(const PreparedPage &page);
    // Writes the fonts, the page tree, the document information and the cross-reference
    // table; false when the device refused data.
    bool finish(const QString &title, const QString &creator);

    int pageCount() const { return int(m_pages.size()); }
    bool failed() const { return m_failed.load(std::memory_order_relaxed); }

    // Resources for page content: the font for a raw font (one per family, style and
    // weight, whatever the size) and an image XObject, written at once.
    PdfFont &font(const QRawFont &raw);
    // The same for a measure's raw font, found without building its key.
    PdfFont &font(const ReportFonts::Measure &measure);
    // A text item that holds the mark of the page count (see ReportLayouter): its text is
    // painted into a form when the document is finished and the count is known. Gives the
    // form's object id, for the page to draw it where the text goes.
    int pageCountForm(const PreparedItem &item, const QSizeF &pageSize);
    // The index of an image (written on first use); -1 when it cannot be stored.
    int imageIndex(const QImage &image);
    int imageObject(int index) const { return m_images.value(index); }

    // Objects: an id reserved now, its body written later.
    int reserveObject();
    void writeObject(int id, const QByteArray &body);
    // A stream object; `dictionary` holds the entries besides /Length and /Filter.
    void writeStream(int id, const QByteArray &dictionary, const QByteArray &data,
                     bool compress = true);

private:
    struct Job
    {
        int id = 0;
        QByteArray dictionary; // of a stream
        QByteArray data;       // an object's body or a stream's data
        bool stream = false;
        bool compress = false;
    };
    void enqueue(Job &&job);
    void writeObjects(); // the writing thread
    void stopWriting();
    // On the writing thread (or after it has stopped):
    void store(const Job &job);
    void write(const QByteArray &bytes);
    QByteArray deflated(const QByteArray &data);
    void beginObject(int id);

    QIODevice &m_device;
    qint64 m_offset = 0;
    std::atomic<bool> m_failed = false;
    QByteArray m_buffer;
    int m_objectCount = 0;
    std::vector<qint64> m_objectOffsets; // index = object id - 1; the writing thread's
    QList<int> m_pages;                  // page object ids
    std::mutex m_queueLock;
    std::condition_variable m_queueChanged;
    std::deque<Job> m_queue;
    bool m_queueClosed = false;
    std::thread m_writer;
    int m_pagesId = 0;
    std::vector<std::unique_ptr<PdfFont>> m_fonts;
    QHash<QString, PdfFont *> m_fontsByKey;
    QHash<const ReportFonts::Measure *, PdfFont *> m_fontsByMeasure;
    struct PageCountForm
    {
        int id = 0;
        QSizeF pageSize;
        std::shared_ptr<PreparedItem> item;
    };
    QList<PageCountForm> m_pageCountForms;
    void writePageCountForms();
    QHash<qint64, int> m_imagesByKey; // image cache key -> index in m_images
    QList<int> m_images;              // image object ids
    std::unique_ptr<z_stream_s> m_deflater;
};

} // namespace korvo::core
