#include "core/shell/configstore.h"

#include "core/shell/configcolor.h"
#include "core/shell/language.h"
#include "core/shell/ordercounter.h"
#include "core/shell/paths.h"
#include "core/shell/shellmessages.h"
#include "core/shell/textfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

constexpr int kListSize = 40;
constexpr int kListTextLength = 40;
constexpr int kLineCount = 186;
const QString kConfigFile = u"bank6.cfg"_s;
const QString kNumberFile = u"auftrag.num"_s;
const QString kVersionStamp = u"2018"_s;

// Walks the lines of bank6.cfg in file order. A missing line (the file ended) and a line
// that holds no number leave the field as it was.
class LineReader final
{
public:
    explicit LineReader(const QStringList &lines) : m_lines(lines) {}

    bool atEnd() const { return m_pos >= m_lines.size(); }

    void text(QString &field)
    {
        if (!atEnd())
            field = m_lines.at(m_pos);
        ++m_pos;
    }
    void number(int &field)
    {
        bool ok = false;
        const int value = atEnd() ? 0 : m_lines.at(m_pos).trimmed().toInt(&ok);
        if (ok)
            field = value;
        ++m_pos;
    }
    void skip(int count) { m_pos += count; }

    // One of the two 40-line lists: lines cut to 40 characters, empty lines left out. A
    // list whose lines are all missing stays as it was.
    void list(QStringList &field)
    {
        if (atEnd()) {
            m_pos += kListSize;
            return;
        }
        field.clear();
        for (int i = 0; i < kListSize && !atEnd(); ++i, ++m_pos) {
            const QString &line = m_lines.at(m_pos);
            if (!line.isEmpty())
                field.append(line.left(kListTextLength));
        }
    }

private:
    const QStringList &m_lines;
    qsizetype m_pos = 0;
};

// A text value must stay on its line: a line break would shift every later line.
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}

QStringList defaultMainGroups()
{
    return messages::defaultMainGroups();
}

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

ConfigStore::ConfigStore(Config &config, Language &language)
    : m_config(config)
    , m_language(language)
{
}

void ConfigStore::load(const QString &pfadexe, const QString &adminDefault)
{
    Config &c = m_config;
    c.Pfadexe = Paths::withTrailingSlash(pfadexe);
    m_fileFound = false;
    m_readFailed = false;
    m_unreadable.clear();

    // Defaults that come from messages are made in English while loading.
    c.Esystem = 1;
    m_language.setActive(2);
    // The stamp belongs to the file read: a file without its line leaves it empty, so that
    // the schema upgrade runs.
    c.Gversion.clear();

    // The program folder's file. An empty file holds no settings: it is a first start, not a set of blanks.
    const QString homeFile = c.Pfadexe + kConfigFile;
    std::optional<QStringList> lines;
    if (QFileInfo::exists(homeFile)) {
        m_fileFound = true;
        lines = textfile::readLines(homeFile);
        if (!lines) {
            m_readFailed = true;
            m_unreadable.append(homeFile);
        }
    }
    if (lines && !lines->isEmpty())
        readFile(*lines, adminDefault);
    else
        setDefaults(adminDefault);

    // The copy in the database folder wins.
    QString shared = sharedFolder();
    if (!shared.isEmpty()) {
        const QString sharedFile = shared + kConfigFile;
        if (QFileInfo::exists(sharedFile)) {
            const std::optional<QStringList> sharedLines = textfile::readLines(sharedFile);
            if (!sharedLines)
                m_unreadable.append(sharedFile);
            else if (!sharedLines->isEmpty())
                readFile(*sharedLines, adminDefault);
        }
    }

    // The order counter, the database folder's last.
    m_unreadableCounter.clear();
    m_legibleCounter = 0;
    readNumber(c.Pfadexe);
    shared = sharedFolder();
    if (!shared.isEmpty())
        readNumber(shared);
    // An unreadable counter continues at the highest number known, never lower.
    if (!m_unreadableCounter.isEmpty())
        c.AufVar = std::max(c.AufVar, m_legibleCounter);

    applyFont();
    c.wer = c.werS;
    c.BestellerT = c.Besteller;
    if (c.Sprache < 1 || c.Sprache > 3)
        c.Sprache = 1;
    m_language.setActive(c.Sprache);
    if (c.EFormat != "Po"_L1 && c.EFormat != "La"_L1)
        c.EFormat = u"Po"_s;

    // The database location: a server address stays as it is; a folder gets its separator.
    if (c.Pfad.isEmpty())
        c.DBPfad = c.Pfadexe;
    else if (Config::isServerAddress(c.Pfad))
        c.DBPfad = c.Pfad;
    else
        c.DBPfad = Config::withSeparator(c.Pfad);

    applyFolders();
}

void ConfigStore::setDefaults(const QString &adminDefault)
{
    const QString pfadexe = m_config.Pfadexe;
    m_config = Config();
    m_config.Pfadexe = pfadexe;
    m_config.Feld6 = messages::remarksCaption();
    m_config.Feld8 = messages::otherCaption();
    m_config.Hauptgruppen = defaultMainGroups();
    m_config.PWort3 = adminDefault;
    m_config.DrArt += u"ddddd"_s;
}

void ConfigStore::readFile(const QStringList &lines, const QString &adminDefault)
{
    Config &c = m_config;
    LineReader r(lines);

    // Lines 1-130, read whether or not the file holds them.
    for (int *field : {&c.AufX, &c.AufY, &c.BemX, &c.BemY, &c.KstX, &c.KstY, &c.DatX, &c.DatY,
                       &c.BestrX, &c.BestrY, &c.Ddif, &c.DatenY, &c.MengX, &c.ArtX, &c.BeNrX,
                       &c.PrX, &c.Dzahl, &c.Schrifth})
        r.number(*field);
    r.text(c.AufFix);
    r.number(c.AufVar);
    r.text(c.Besteller);
    r.number(c.OfX);
    r.number(c.OfY);
    r.text(c.SFont);
    r.text(c.DrArt);
    for (QString &line : c.An)
        r.text(line);
    r.text(c.werS);
    r.text(c.TF);
    r.text(c.Fx);
    r.text(c.Logo);
    r.number(c.TextH);
    r.number(c.logoH);
    r.text(c.SFfont);
    r.number(c.FilterM);
    r.number(c.Filter100);
    r.number(c.Rwarn);
    r.number(c.FirX);
    r.number(c.FirY);
    r.skip(3); // lines 44-46 repeat Rwarn; line 41 is the value
    r.text(c.gruss1);
    r.text(c.EKmail);
    r.text(c.SFarbe);
    r.text(c.Pfad);
    r.list(c.Kostenstellen);
    r.list(c.Hauptgruppen);

    // From line 131 on, each block only when the file goes on; a missing line keeps the
    // value the field had.
    if (!r.atEnd()) {
        for (int *field : {&c.FStrX, &c.FStrY, &c.FOrtX, &c.FOrtY, &c.FTelX, &c.FTelY, &c.FFaxX,
                           &c.FFaxY, &c.FKnrX, &c.FKnrY, &c.AbtX, &c.AbtY, &c.TelX, &c.TelY,
                           &c.FaxX, &c.FaxY, &c.Frei1X, &c.Frei1Y, &c.Frei2X, &c.Frei2Y})
            r.number(*field);
        for (QString *field : {&c.AbtT, &c.TelT, &c.FaxT, &c.Frei1T, &c.Frei2T})
            r.text(*field);
    }
    if (!r.atEnd()) {
        r.text(c.Zeile156);
        r.text(c.Feld6);
        r.text(c.Feld7);
    }
    if (!r.atEnd()) {
        r.number(c.PnrX);
        r.number(c.GpreisX);
        r.number(c.GpreisY);
    }
    if (!r.atEnd()) {
        r.text(c.Feld8);
        r.text(c.Feld9);
        r.text(c.Feld10);
        if (c.Feld8.isEmpty())
            c.Feld8 = messages::otherCaption();
        if (c.Feld9.isEmpty())
            c.Feld9 = u"Hersteller"_s;
        if (c.Feld10.isEmpty() || c.Feld10 == c.Feld9)
            c.Feld10 = u"Identnummer"_s;
    }
    if (!r.atEnd())
        r.text(c.Gversion);
    if (!r.atEnd()) {
        for (int &pos : c.DPos)
            r.number(pos);
    }
    if (!r.atEnd())
        r.number(c.Sprache);
    for (QString *field : {&c.Bildpfad, &c.EDrucker, &c.Etikett, &c.Epaper, &c.EFormat}) {
        if (!r.atEnd())
            r.text(*field);
    }
    for (int i = 0; i < 2; ++i) {
        if (!r.atEnd())
            r.number(c.Reserve);
    }
    for (QString *field : {&c.PWort1, &c.PWort2, &c.PWort3, &c.pfadDoc}) {
        if (!r.atEnd())
            r.text(*field);
    }
    if (!r.atEnd())
        r.number(c.Esystem);

    // An older file has no caption lines: the fields get their captions all the same.
    if (lines.size() < 157 && c.Feld6.isEmpty())
        c.Feld6 = messages::remarksCaption();
    if (lines.size() < 162 && c.Feld8.isEmpty())
        c.Feld8 = messages::otherCaption();
    if (c.PWort3.isEmpty())
        c.PWort3 = adminDefault;
    if (c.DrArt.size() < 20)
        c.DrArt += u"ddddd"_s;
}

void ConfigStore::readNumber(const QString &folder)
{
    const QString path = folder + kNumberFile;
    if (!QFileInfo::exists(path))
        return;
    const std::optional<QStringList> lines = textfile::readLines(path);
    if (!lines) {
        m_unreadable.append(path);
        return;
    }
    if (const std::optional<int> value = ordercounter::read(*lines)) {
        m_config.AufVar = *value;
        return;
    }
    // Never lowered below what the broken file still shows (see load()).
    m_unreadableCounter = path;
    m_legibleCounter = std::max(m_legibleCounter, ordercounter::highestLegible(*lines));
}

void ConfigStore::applyFont()
{
    Config &c = m_config;
    // The family need not be installed here: a shared installation keeps its font even
    // on a workstation that lacks it.
    const std::optional<QColor> color = ConfigColor::parse(c.SFarbe);
    if (color && !c.SFont.trimmed().isEmpty() && c.Schrifth > 0) {
        c.fontColor = *color;
    } else {
        c.SFont = u"Arial"_s;
        c.fontColor = QColor(Qt::black);
        c.SFarbe = ConfigColor::toText(c.fontColor);
        c.Schrifth = 10;
    }
    c.fontBold = c.DrArt.startsWith(u'F');
}

void ConfigStore::applyFolders()
{
    Config &c = m_config;
    if (c.Bildpfad.isEmpty()) {
        QString pictures = messages::picturesFolder();
        pictures.replace(u'\\', u'/');
        c.Bildpfad = c.Pfadexe + pictures;
        QDir().mkpath(c.Bildpfad);
    }
    if (c.pfadDoc.isEmpty()) {
        c.pfadDoc = c.Pfadexe + u"Dokumente"_s;
        QDir().mkpath(c.pfadDoc);
    }
    c.Bildpfad = Config::withSeparator(c.Bildpfad);
    c.pfadDoc = Config::withSeparator(c.pfadDoc);
}

QString ConfigStore::sharedFolder() const
{
    const QString &pfad = m_config.Pfad;
    // A Windows path from an old installation is not absolute here: no stray files named
    // "C:\Daten\bank6.cfg" in the working folder.
    if (pfad.isEmpty() || pfad == m_config.Pfadexe || Config::isServerAddress(pfad)
        || !QDir::isAbsolutePath(pfad))
        return QString();
    if (!QFileInfo(pfad).isDir())
        return QString();
    // "/srv/korvo" and "/srv/korvo/" are one folder: copying a file over itself would
    // destroy it.
    if (sameFolder(pfad, m_config.Pfadexe))
        return QString();
    return Paths::withTrailingSlash(pfad);
}

bool ConfigStore::save()
{
    if (m_readFailed || m_config.Pfadexe.isEmpty())
        return false;
    m_writeError.clear();
    const QStringList out = lines();
    const bool written = writeFile(m_config.Pfadexe + kConfigFile, out);
    saveNumber();
    if (!written || !m_writeError.isEmpty())
        return false;
    m_config.Gversion = kVersionStamp;

    const QString shared = sharedFolder();
    if (!shared.isEmpty()) {
        const QString copy = shared + kConfigFile;
        if (!m_unreadable.contains(copy))
            writeFile(copy, out);
    }
    // The copy wins at the next load: one that could not be written would bring old
    // values back.
    return m_writeError.isEmpty();
}

bool ConfigStore::saveNumber()
{
    if (m_config.Pfadexe.isEmpty())
        return false;
    const QStringList number{QString::number(m_config.AufVar)};
    // A counter that could not be read is not reset: that would hand out order numbers twice.
    const auto write = [&](const QString &path) {
        return !m_unreadable.contains(path) && writeFile(path, number);
    };
    const bool written = write(m_config.Pfadexe + kNumberFile);
    const QString shared = sharedFolder();
    if (!shared.isEmpty())
        write(shared + kNumberFile);
    return written;
}

bool ConfigStore::writeFile(const QString &path, const QStringList &fileLines)
{
    QString problem;
    if (textfile::writeLines(path, fileLines, &problem))
        return true;
    if (m_writeError.isEmpty())
        m_writeError = u"%1 cannot be written (%2); the file was left as it was."_s.arg(
            QDir::toNativeSeparators(path), problem);
    return false;
}

QStringList ConfigStore::lines() const
{
    const Config &c = m_config;
    QStringList out;
    out.reserve(kLineCount);
    const auto number = [&out](int value) { out.append(QString::number(value)); };
    const auto text = [&out](const QString &value) { out.append(oneLine(value)); };
    const auto list = [&text](const QStringList &entries) {
        for (int i = 0; i < kListSize; ++i)
            text(entries.value(i));
    };

    for (int value : {c.AufX, c.AufY, c.BemX, c.BemY, c.KstX, c.KstY, c.DatX, c.DatY, c.BestrX,
                      c.BestrY, c.Ddif, c.DatenY, c.MengX, c.ArtX, c.BeNrX, c.PrX, c.Dzahl,
                      c.Schrifth})
        number(value);
    text(c.AufFix);
    number(c.AufVar);
    text(c.Besteller);
    number(c.OfX);
    number(c.OfY);
    text(c.SFont);
    text(c.DrArt);
    for (const QString &line : c.An)
        text(line);
    text(c.werS);
    text(c.TF);
    text(c.Fx);
    text(c.Logo);
    number(c.TextH);
    number(c.logoH);
    text(c.SFfont);
    number(c.FilterM);
    number(c.Filter100);
    number(c.Rwarn);
    number(c.FirX);
    number(c.FirY);
    for (int i = 0; i < 3; ++i)
        number(c.Rwarn);
    text(c.gruss1);
    text(c.EKmail);
    text(c.SFarbe);
    text(c.Pfad);
    list(c.Kostenstellen);
    list(c.Hauptgruppen);
    for (int value : {c.FStrX, c.FStrY, c.FOrtX, c.FOrtY, c.FTelX, c.FTelY, c.FFaxX, c.FFaxY,
                      c.FKnrX, c.FKnrY, c.AbtX, c.AbtY, c.TelX, c.TelY, c.FaxX, c.FaxY,
                      c.Frei1X, c.Frei1Y, c.Frei2X, c.Frei2Y})
        number(value);
    for (const QString *value : {&c.AbtT, &c.TelT, &c.FaxT, &c.Frei1T, &c.Frei2T, &c.Zeile156,
                                 &c.Feld6, &c.Feld7})
        text(*value);
    number(c.PnrX);
    number(c.GpreisX);
    number(c.GpreisY);
    text(c.Feld8);
    text(c.Feld9);
    text(c.Feld10);
    text(kVersionStamp);
    for (int value : c.DPos)
        number(value);
    number(c.Sprache);
    for (const QString *value : {&c.Bildpfad, &c.EDrucker, &c.Etikett, &c.Epaper, &c.EFormat})
        text(*value);
    number(c.Reserve);
    number(c.Reserve);
    for (const QString *value : {&c.PWort1, &c.PWort2, &c.PWort3, &c.pfadDoc})
        text(*value);
    number(c.Esystem);
    Q_ASSERT(out.size() == kLineCount);
    return out;
}

} // namespace korvo::core
