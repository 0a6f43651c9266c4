// auftrag.num: the order counter is read from it, and an unreadable one must never lower
// the counter that bank6.cfg holds (order numbers would repeat).

#include "fuzzsupport.h"

#include "core/shell/config.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"
#include "core/shell/ordercounter.h"
#include "core/shell/textfile.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace korvo::core;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QStringList lines = textfile::splitLines(textfile::decode(bytes));
    const std::optional<int> counter = ordercounter::read(lines);
    const int legible = ordercounter::highestLegible(lines);
    FUZZ_CHECK(legible >= 0);
    if (counter)
        FUZZ_CHECK(ordercounter::read({QString::number(*counter)}) == counter);
    if (!lines.isEmpty())
        (void)ordercounter::numberOf(lines.first(), QStringLiteral("EL/"));

    // The counter as the store loads it, with bank6.cfg holding 777.
    const QString home = fuzz::scratchFolder();
    QStringList cfg(186);
    cfg[19] = u"777"_s;
    textfile::writeLines(home + u"bank6.cfg"_s, cfg);
    fuzz::putFile(home, u"auftrag.num"_s, bytes);
    Language language;
    Config config;
    ConfigStore store(config, language);
    store.load(home, u"adm"_s);
    if (counter)
        FUZZ_CHECK(config.AufVar == *counter);
    else
        FUZZ_CHECK(config.AufVar >= std::max(777, legible));
    return 0;
}
