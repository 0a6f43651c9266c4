// korvo.ini, read through QSettings from the home and the database folder.

#include "fuzzsupport.h"

#include "core/shell/korvoini.h"

using namespace Qt::StringLiterals;
using namespace korvo::core;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = fuzz::scratchFolder();
    fuzz::putFile(folder, u"korvo.ini"_s, fuzz::bytesOf(data, size));
    KorvoIni ini;
    ini.read(folder);
    // An empty default admin password would let anyone in as Admin.
    FUZZ_CHECK(!ini.adminPassword.isEmpty());
    return 0;
}
