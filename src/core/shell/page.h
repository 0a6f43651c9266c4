#pragma once

namespace korvo::core {

// The twelve pages of the main window, in the order of its page stack. Pages have no tabs;
// only the program switches them.
enum class Page {
    Desktop,         // the overview with the three lists
    InventoryQuery,  // the inventory query
    ArticleGrid,     // the article hit list, inventory view and issue list
    ArticleEditor,   // one article with its fields
    AddressList,     // "Adressen"
    AddressDetail,   // one address
    Order,           // the order being written
    Archive,         // the backlog and archive query
    History,         // an article's order history
    Documents,       // an article's documents
    Labels,          // label printing
    EvaluationQuery, // the limits of an evaluation
};
inline constexpr int kPageCount = 12;

// The place in the page stack.
constexpr int pageIndex(Page page)
{
    return static_cast<int>(page);
}
constexpr Page pageAt(int index)
{
    return static_cast<Page>(index);
}

// Where the address list returns to after a company was picked, and which field receives it.
enum class PickerReturn {
    None,                  // no caller: the desktop
    ArticleEditorSupplier, // the article editor's "Lieferant:"
    OrderSupplier,         // the order page's supplier
    QuerySupplier,         // the backlog and archive query's supplier
};

// The page a pick returns to; Desktop for None.
constexpr Page returnPage(PickerReturn target)
{
    switch (target) {
    case PickerReturn::ArticleEditorSupplier:
        return Page::ArticleEditor;
    case PickerReturn::OrderSupplier:
        return Page::Order;
    case PickerReturn::QuerySupplier:
        return Page::Archive;
    case PickerReturn::None:
        break;
    }
    return Page::Desktop;
}

} // namespace korvo::core
