/*
 * Turns a prepared report into semicolon-separated text lines and writes them to a file. toBytes
 * first scans every page for a master data band. If it finds one, it keeps only the first column
 * header band and each master data band; otherwise it keeps every band that yields a non-empty
 * line. line() turns a band into one line by ordering its text items and escaping each through
 * cell(). The joined text is encoded by textfile::encodeCp1252, and write stores it through
 * QSaveFile.
 */
#include "core/printing/csvexporter.h"

#include "core/shell/textfile.h"

#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

QString cell(QString text)
{
    // Line breaks become spaces so a cell never spans two rows. CR LF is replaced first so that it
    // yields one space, not two.
    text.replace(u"\r\n"_s, u" "_s).replace(u'\n', u' ').replace(u'\r', u' ');
    // Only cells holding the separator or a quote are quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    if (text.contains(u';') || text.contains(u'"'))
        return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
    return text;
}

QString line(const PreparedBand &band)
{
    QList<const PreparedItem *> texts;
    for (const PreparedItem &item : band.items) {
        if (item.kind == PreparedItem::Kind::Text)
            texts << &item;
    }
    // Orders items by left edge. Edges within 0.5 of each other count as one column and are
    // ordered top to bottom; stable_sort keeps band order for items that tie on both.
    std::stable_sort(texts.begin(), texts.end(), [](const PreparedItem *a, const PreparedItem *b) {
        if (qAbs(a->rect.left() - b->rect.left()) > 0.5)
            return a->rect.left() < b->rect.left();
        return a->rect.top() < b->rect.top();
    });
    QStringList cells;
    for (const PreparedItem *item : texts)
        cells << cell(item->text);
    // A band without text items gives an empty string.
    return cells.join(u';');
}

} // namespace

QByteArray CsvExporter::toBytes(const PreparedReport &report)
{
    // One master data band anywhere switches the whole report to data mode.
    bool hasData = false;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedBand &band : page.bands)
            hasData = hasData || band.type == ReportBand::Type::MasterData;
    }

    QStringList lines;
    bool headerDone = false;
    for (const PreparedPage &page : report.pages) {
        for (const PreparedBand &band : page.bands) {
            if (hasData) {
                // headerDone drops the column header repeated on later pages.
                if (band.type == ReportBand::Type::ColumnHeader && !headerDone) {
                    lines << line(band);
                    headerDone = true;
                } else if (band.type == ReportBand::Type::MasterData) {
                    lines << line(band);
                }
            } else {
                const QString l = line(band);
                // Only this mode drops empty lines; in data mode a master band without texts still
                // gives an empty line.
                if (!l.isEmpty())
                    lines << l;
            }
        }
    }
    QString text;
    for (const QString &l : lines)
        text += l + u"\r\n"_s;
    return textfile::encodeCp1252(text);
}

bool CsvExporter::write(const PreparedReport &report, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    // Stops at the first failing step. Without commit(), QSaveFile discards what was written and
    // leaves fileName as it was.
    if (!file.open(QIODevice::WriteOnly) || !textfile::writeAll(file, toBytes(report))
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace korvo::core
