#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QFileDevice;

namespace korvo::core {

// Line-oriented text files in the workstation's 8-bit code page (bank6.cfg, auftrag.num,
// Korvo.cfg, scanner files, the mail text). Written as Windows-1252 with CR LF, or as UTF-8
// when Windows-1252 cannot hold the text; read as UTF-8 when the file has a UTF-8
// byte-order mark or is valid UTF-8 containing non-ASCII bytes, otherwise as Windows-1252.
namespace textfile {

QString decodeCp1252(const QByteArray &bytes);
// Characters without a Windows-1252 code become '?'.
QByteArray encodeCp1252(const QString &text);
QString decode(const QByteArray &bytes);

// Splits on CR LF, LF or a lone CR. A final line break does not start another line.
QStringList splitLines(const QString &text);

// Reads all lines; std::nullopt when the file cannot be opened.
std::optional<QStringList> readLines(const QString &path);

// Each line followed by CR LF, as Windows-1252 when that reads back as the same text, else
// as UTF-8 (characters outside Windows-1252, or bytes that would read as UTF-8).
QByteArray encodeLines(const QStringList &lines);

// Creates the file anew and writes each line followed by CR LF (encodeLines). False when it cannot be
// written. The file is replaced as a whole (a failed write leaves the old file), except in
// a folder where only the file itself is writable: there it is overwritten in place.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Writes data to an open file and pushes it out of the file's buffer. False when any of it
// could not be written: a full disk often shows only when the buffer is flushed.
bool writeAll(QFileDevice &file, const QByteArray &data);
// Writes data as the whole new content of path (replaced as writeLines does). On failure
// the old file stays and *error says why.
bool replaceFile(const QString &path, const QByteArray &data, QString *error = nullptr);

// A value as one cell of tab-separated text: a tab or line break inside it would break the
// spreadsheet's columns and rows, and a NUL would end the text for many readers, so each
// control character (below U+0020) becomes a blank.
QString tabCell(QString value);

} // namespace textfile
} // namespace korvo::core
