// Korvo.cfg, the workstation's local settings: read, written and read again unchanged.

#include "fuzzsupport.h"

#include "core/shell/localsettings.h"

using namespace Qt::StringLiterals;
using namespace korvo::core;

// Fuzzes Korvo.cfg: each input is read as the local settings, written back and read again, and the
// twenty entries must survive that round trip.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = fuzz::scratchFolder();
    fuzz::putFile(folder, u"Korvo.cfg"_s, fuzz::bytesOf(data, size));
    LocalSettings first;
    first.read(folder);
    // Asking for the numeric lines converts whatever text the input put on them.
    for (const auto line : {LocalSettings::Line::MaxScaling, LocalSettings::Line::FontIncrease})
        (void)first.number(line);
    FUZZ_CHECK(first.write(folder));
    LocalSettings second;
    second.read(folder);
    for (int n = 1; n <= 20; ++n) {
        QString expected = first.entry(n);
        // An entry is expected back with each carriage return and line feed of the first read
        // turned into a blank.
        expected.replace(u'\r', u' ');
        expected.replace(u'\n', u' ');
        FUZZ_CHECK(second.entry(n) == expected);
    }
    return 0;
}
