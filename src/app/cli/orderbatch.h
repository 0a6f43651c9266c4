#pragma once

#include "app/cli/commandline.h"

namespace korvo::core {
class Installation;
}

namespace korvo::app {

// `korvo --check-reorder`: the order-proposal rule over every article; prints how many
// articles entered the basket. Returns the exit code.
int checkReorder(core::Installation &inst);

// `korvo --order SUPPLIER ...`: executes the order of the supplier's basket lines as the
// order form does after "Ausdruck OK ?", the order letter first when --pdf is given; prints
// the order number. No basket line for the supplier: a message, exit 1, nothing changed.
int executeOrderBatch(core::Installation &inst, const CommandLine &cl);

} // namespace korvo::app
