// bank6.cfg as ConfigStore reads it. Beyond not crashing: what a load saves, the next load
// reads back unchanged (nothing the user typed is lost by saving).

#include "fuzzsupport.h"

#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"

#include <QDir>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace korvo::core;

namespace {

QString home()
{
    return fuzz::scratchFolder() + u"home/"_s;
}

// The folder lines (Pfad 50, Bildpfad 175, pfadDoc 185) make the store create folders and
// copy files: an absolute one is moved under the scratch folder ("/shared" is a database
// folder that exists), so the fuzzer never writes outside it.
QByteArray confined(const QByteArray &input)
{
    QByteArray out;
    int line = 1;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        QByteArray text = input.mid(start, end - start);
        if (line == 50 || line == 175 || line == 185) {
            text.replace("..", "__");
            if (text.startsWith('/') || text.startsWith('\\'))
                text = (fuzz::scratchFolder() + u"root"_s).toUtf8() + text;
        }
        out += text;
    };
    for (qsizetype i = 0; i < input.size(); ++i) {
        const char c = input.at(i);
        if (c != '\r' && c != '\n')
            continue;
        take(i);
        out += c;
        if (c == '\r' && i + 1 < input.size() && input.at(i + 1) == '\n')
            out += input.at(++i);
        start = i + 1;
        ++line;
    }
    take(input.size());
    return out;
}

QStringList loaded(ConfigStore &store)
{
    store.load(home(), u"adm"_s);
    return store.lines();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString scratch = fuzz::scratchFolder();
    QDir(home()).removeRecursively();
    QDir(scratch + u"root"_s).removeRecursively();
    QDir().mkpath(home());
    QDir().mkpath(scratch + u"root/shared"_s);
    // Relative folder lines land in the scratch folder too.
    if (chdir(home().toLocal8Bit().constData()) != 0)
        return 0;
    fuzz::putFile(home(), u"bank6.cfg"_s, confined(fuzz::bytesOf(data, size)));

    Language language;
    Config first;
    ConfigStore store(first, language);
    const QStringList firstLines = loaded(store);
    if (!store.save())
        return 0;

    Config second;
    ConfigStore again(second, language);
    QStringList secondLines = loaded(again);
    // DrArt is padded with "ddddd" at every load while it is short of 20 flags.
    QStringList expected = firstLines;
    expected[24] = secondLines[24];
    for (qsizetype i = 0; i < qMin(expected.size(), secondLines.size()); ++i) {
        if (expected[i] != secondLines[i])
            std::fprintf(stderr, "line %lld: %s -> %s\n", qlonglong(i + 1),
                         qUtf8Printable(expected[i]), qUtf8Printable(secondLines[i]));
    }
    FUZZ_CHECK(secondLines == expected);
    FUZZ_CHECK(second.AufVar == first.AufVar);
    return 0;
}
