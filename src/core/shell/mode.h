#pragma once

namespace korvo::core {

// What the main window's current page was opened for.
enum class Mode {
    Idle,                    // the desktop
    ArticleSearch,           // an article list from a search (the editor returns to the grid)
    NewArticle,              // the article editor on a new article
    Backlog,                 // the order-form window on the backlog
    Archive,                 // the archive query and its list
    Ordering,                // the order page
    AddressBook,             // the address book on its own
    WithdrawalSearch,        // the article list of the material withdrawal
    DatabaseInfo,            // the database information window is shown
    ArchiveInfo,             // the archive information window is shown
    NewArticleAddressPicker, // the address list picks the supplier of a new article
    SupplierLookup,          // the supplier's address page, opened from the article editor
    TurnoverPerSupplier,     // evaluation "Umsatz / Lieferant"
    DeliveryTimePerArticle,  // evaluation "Lieferzeit / Artikel"
    PricePerArticle,         // evaluation "Preise / Artikel"
    SupplierBacklog,         // the backlog of one supplier, opened from the desktop
};

// The data checks that replace a search dialog: the articles, or the archive lines, without
// a price or with an implausible one.
enum class DataCheck {
    None,
    ArticlesWithoutPrice,
    ArticlePricePlausibility,
    ArchiveWithoutPrice,
    ArchivePricePlausibility,
};

// The number the mode had in the old program. It is part of stored names (the order-form
// window's layout file "grid5" + number + ".ini") and of the help contexts; nothing else
// may depend on it.
int modeNumber(Mode mode);

} // namespace korvo::core
