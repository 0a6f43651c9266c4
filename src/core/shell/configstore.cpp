#include "core/shell/configstore.h"

#include "core/shell/configcolor.h"
#include "core/shell/language.h"
#include "core/shell/ordercounter.h"
#include "core/shell/paths.h"
#include "core/shell/shellmessages.h"
#include "core/shell/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

using namespace Qt::StringLiterals;

namespace korvo::core {

namespace {

constexpr int kListSize = 40;
constexpr int kListTextLength = 40;
constexpr int kLineCount = 186;
const QString kConfigFile = u"bank6.cfg"_s;
const QString kNumberFile = u"auftrag.num"_s;
const QString kVersionStamp = u"2018"_s;

// The lines of bank6.cfg, each declared once with the Config member it holds: reading and
// writing both walk this table. A member's type says how many lines it takes (a list 40,
// An 6, DPos 8, everything else one); defaults are the members' initial values.
using ConfigField = std::variant<int Config::*, QString Config::*, QStringList Config::*,
                                 std::array<QString, 6> Config::*, std::array<int, 8> Config::*>;

struct ConfigLine
{
    enum class Written {
        AsHeld,
        VersionStamp
    };

    int first; // 1-based line number
    ConfigField field;
    Written written = Written::AsHeld;
};

using C = Config;
const ConfigLine kConfigLines[] = {
    {1, &C::AufX},
    {2, &C::AufY},
    {3, &C::BemX},
    {4, &C::BemY},
    {5, &C::KstX},
    {6, &C::KstY},
    {7, &C::DatX},
    {8, &C::DatY},
    {9, &C::BestrX},
    {10, &C::BestrY},
    {11, &C::Ddif},
    {12, &C::DatenY},
    {13, &C::MengX},
    {14, &C::ArtX},
    {15, &C::BeNrX},
    {16, &C::PrX},
    {17, &C::Dzahl},
    {18, &C::Schrifth},
    {19, &C::AufFix},
    {20, &C::AufVar},
    {21, &C::Besteller},
    {22, &C::OfX},
    {23, &C::OfY},
    {24, &C::SFont},
    {25, &C::DrArt},
    {26, &C::An},
    {32, &C::werS},
    {33, &C::TF},
    {34, &C::Fx},
    {35, &C::Logo},
    {36, &C::TextH},
    {37, &C::logoH},
    {38, &C::SFfont},
    {39, &C::FilterM},
    {40, &C::Filter100},
    {41, &C::Rwarn},
    {42, &C::FirX},
    {43, &C::FirY},
    // Rwarn three more times; the last one read wins.
    {44, &C::Rwarn},
    {45, &C::Rwarn},
    {46, &C::Rwarn},
    {47, &C::gruss1},
    {48, &C::EKmail},
    {49, &C::SFarbe},
    {50, &C::Pfad},
    {51, &C::Kostenstellen},
    {91, &C::Hauptgruppen},
    {131, &C::FStrX},
    {132, &C::FStrY},
    {133, &C::FOrtX},
    {134, &C::FOrtY},
    {135, &C::FTelX},
    {136, &C::FTelY},
    {137, &C::FFaxX},
    {138, &C::FFaxY},
    {139, &C::FKnrX},
    {140, &C::FKnrY},
    {141, &C::AbtX},
    {142, &C::AbtY},
    {143, &C::TelX},
    {144, &C::TelY},
    {145, &C::FaxX},
    {146, &C::FaxY},
    {147, &C::Frei1X},
    {148, &C::Frei1Y},
    {149, &C::Frei2X},
    {150, &C::Frei2Y},
    {151, &C::AbtT},
    {152, &C::TelT},
    {153, &C::FaxT},
    {154, &C::Frei1T},
    {155, &C::Frei2T},
    {156, &C::Zeile156},
    {157, &C::Feld6},
    {158, &C::Feld7},
    {159, &C::PnrX},
    {160, &C::GpreisX},
    {161, &C::GpreisY},
    {162, &C::Feld8},
    {163, &C::Feld9},
    {164, &C::Feld10},
    {165, &C::Gversion, ConfigLine::Written::VersionStamp},
    {166, &C::DPos},
    {174, &C::Sprache},
    {175, &C::Bildpfad},
    {176, &C::EDrucker},
    {177, &C::Etikett},
    {178, &C::Epaper},
    {179, &C::EFormat},
    {180, &C::Reserve},
    {181, &C::Reserve},
    {182, &C::PWort1},
    {183, &C::PWort2},
    {184, &C::PWort3},
    {185, &C::pfadDoc},
    {186, &C::Esystem},
};

// Reads the lines of bank6.cfg into Config members. A missing line (the file ended) and a
// line that holds no number leave the member as it was.
class LineReader final
{
public:
    explicit LineReader(const QStringList &lines)
        : m_lines(lines)
    { }

    void read(Config &c, const ConfigLine &line)
    {
        std::visit([&](auto member) { take(line.first - 1, c.*member); }, line.field);
    }

private:
    bool has(qsizetype index) const { return index < m_lines.size(); }

    void take(qsizetype index, QString &field)
    {
        if (has(index))
            field = m_lines.at(index);
    }
    void take(qsizetype index, int &field)
    {
        bool ok = false;
        const int value = has(index) ? m_lines.at(index).trimmed().toInt(&ok) : 0;
        if (ok)
            field = value;
    }
    template<typename T, std::size_t N>
    void take(qsizetype index, std::array<T, N> &fields)
    {
        for (T &field : fields)
            take(index++, field);
    }
    // One of the two 40-line lists: lines cut to 40 characters, empty lines left out. A
    // list whose lines are all missing stays as it was.
    void take(qsizetype index, QStringList &field)
    {
        if (!has(index))
            return;
        field.clear();
        for (qsizetype end = index + kListSize; index < end && has(index); ++index) {
            const QString &line = m_lines.at(index);
            if (!line.isEmpty())
                field.append(line.left(kListTextLength));
        }
    }

    const QStringList &m_lines;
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

// What makes an existing bank6.cfg unfit to be replaced by a save: empty, binary (a NUL
// byte) or cut short (fewer lines than a whole file and no line break at its end, which
// every writer puts there). Empty when the file looks whole.
QString damageOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return u"cannot be read"_s;
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return u"is empty"_s;
    if (bytes.contains('\0'))
        return u"holds binary data"_s;
    if (!bytes.endsWith('\n') && !bytes.endsWith('\r') && bytes.count('\n') < kLineCount - 1)
        return u"ends in the middle of a line (it was cut short)"_s;
    return QString();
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
{ }

void ConfigStore::load(const QString &programFolder, const QString &adminDefault)
{
    Config &c = m_config;
    c.Pfadexe = Paths::withTrailingSlash(programFolder);
    m_fileFound = false;
    m_readFailed = false;
    m_unreadable.clear();

    // Defaults that come from messages are made in the language the program runs in.
    c.Esystem = 1;
    // The stamp belongs to the file read: a file without its line leaves it empty, so that
    // the schema upgrade runs.
    c.Gversion.clear();

    // The program folder's file. An empty file holds no settings: it is a first start, not a set of blanks.
    const QString homeFile = c.Pfadexe + kConfigFile;
    std::optional<QStringList> lines;
    m_readProblem.clear();
    if (QFileInfo::exists(homeFile)) {
        m_fileFound = true;
        lines = textfile::readLines(homeFile);
        if (!lines) {
            m_readFailed = true;
            m_unreadable.append(homeFile);
        }
        const QString damage = lines ? damageOf(homeFile) : u"cannot be read"_s;
        if (!damage.isEmpty())
            m_readProblem =
                u"%1 %2; it was left as it is. Restore it from a backup, or remove it to start "
                "with the default settings."_s.arg(QDir::toNativeSeparators(homeFile), damage);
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
    const QString programFolder = m_config.Pfadexe;
    m_config = Config();
    m_config.Pfadexe = programFolder;
    m_config.Feld6 = messages::remarksCaption();
    m_config.Feld8 = messages::otherCaption();
    m_config.Hauptgruppen = defaultMainGroups();
    m_config.PWort3 = adminDefault;
    m_config.DrArt += u"ddddd"_s;
}

void ConfigStore::readFile(const QStringList &lines, const QString &adminDefault)
{
    Config &c = m_config;
    const int counterBefore = c.AufVar;
    LineReader r(lines);
    for (const ConfigLine &line : kConfigLines)
        r.read(c, line);
    // A negative order counter is no counter: auftrag.num would refuse it at the next start
    // and the number would jump. The line is ignored like any other unreadable number.
    if (c.AufVar < 0)
        c.AufVar = counterBefore;
    // A file that holds the caption lines 162-164 gets their defaults for empty ones.
    if (lines.size() >= 162) {
        if (c.Feld8.isEmpty())
            c.Feld8 = messages::otherCaption();
        if (c.Feld9.isEmpty())
            c.Feld9 = u"Hersteller"_s;
        if (c.Feld10.isEmpty() || c.Feld10 == c.Feld9)
            c.Feld10 = u"Identnummer"_s;
    }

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
    c.fontBold = c.optionFlags().boldOrderFont;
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
    const QString &folder = m_config.Pfad;
    // A Windows path from an old installation is not absolute here: no stray files named
    // "C:\Daten\bank6.cfg" in the working folder.
    if (folder.isEmpty() || folder == m_config.Pfadexe || Config::isServerAddress(folder)
        || !QDir::isAbsolutePath(folder))
        return QString();
    if (!QFileInfo(folder).isDir())
        return QString();
    // "/srv/korvo" and "/srv/korvo/" are one folder: copying a file over itself would
    // destroy it.
    if (sameFolder(folder, m_config.Pfadexe))
        return QString();
    return Paths::withTrailingSlash(folder);
}

bool ConfigStore::save()
{
    m_writeError.clear();
    if (m_readFailed) {
        m_writeError = m_readProblem;
        return false;
    }
    if (m_config.Pfadexe.isEmpty())
        return false;
    const QStringList out = lines();
    const bool written = writeFile(m_config.Pfadexe + kConfigFile, out);
    saveOrderNumber();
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

bool ConfigStore::saveOrderNumber()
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
    const auto put = [&out](const auto &value) {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) {
            out.append(QString::number(value));
        } else if constexpr (std::is_same_v<T, QString>) {
            out.append(oneLine(value));
        } else if constexpr (std::is_same_v<T, QStringList>) {
            for (int i = 0; i < kListSize; ++i)
                out.append(oneLine(value.value(i)));
        } else {
            for (const auto &element : value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(element)>, int>)
                    out.append(QString::number(element));
                else
                    out.append(oneLine(element));
            }
        }
    };
    for (const ConfigLine &line : kConfigLines) {
        Q_ASSERT(out.size() == line.first - 1);
        if (line.written == ConfigLine::Written::VersionStamp)
            out.append(kVersionStamp);
        else
            std::visit([&](auto member) { put(c.*member); }, line.field);
    }
    Q_ASSERT(out.size() == kLineCount);
    return out;
}

} // namespace korvo::core
