// The column-state text of a grid layout ([GRID] SETTINGS): only complete, consistent
// layouts are taken, and a taken layout is written back as it was read.

#include "fuzzsupport.h"

#include "core/shell/columnstate.h"

using namespace korvo::core;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
    const std::optional<ColumnState> state = ColumnState::parse(text);
    if (!state)
        return 0;
    FUZZ_CHECK(state->isValid());
    FUZZ_CHECK(state->fits(state->count()));
    FUZZ_CHECK(ColumnState::parse(state->toText()) == state);
    return 0;
}
