#pragma once

#include "app/cli/commandline.h"

namespace korvo::core {
class Installation;
}

namespace korvo::app {

// `korvo --receive ORDER ARTICLE QUANTITY|all|cancel`: the receipt of one open backlog line
// as "OK", "Alles" or "Storno" book it, then the archiving of closing the backlog list.
// Prints what was booked. Unknown line, a quantity too large or not a whole number: the
// message on standard error, exit 1, nothing changed.
int receiveBatch(core::Installation &inst, const CommandLine &cl);

// `korvo --withdraw CODE QUANTITY`: the withdrawal window's "OK" on the article with that
// barcode, or else the one article the code finds as a search term. Prints the new stock
// and whether the article entered the basket.
int withdrawBatch(core::Installation &inst, const CommandLine &cl);

} // namespace korvo::app
