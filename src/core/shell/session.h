#pragma once

#include "core/shell/accesslevel.h"
#include "core/shell/mode.h"
#include "core/shell/page.h"
#include "core/shell/scaling.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace korvo::core {

// The article-list filter state. Set by the command that starts a listing and kept until
// the next one overwrites it.
struct FilterState
{
    QString firstTerm;                      // first search term, normalised
    std::optional<QString> secondTerm;      // second search term, normalised; none: no second term
    bool searchCancelled = false;           // the search dialog was cancelled
    bool technicalSearch = false;           // technical-data search instead of text search
    std::array<QString, 5> technicalValues; // wanted values of Data1..Data5
    bool inventoryView = false;             // the grid lists the inventory
    // The inventory terms, normalised.
    QString inventorySupplier, inventoryRemark, inventoryPlace, inventoryGroup, inventoryMachine;
    bool inventoryWithZeroStock = false; // inventory view: "Auch 0-Bestände anzeigen" ticked
    bool issueList = false;              // the grid lists the articles issued and not back

    // A new first term; it ends a cancelled search.
    void setFirstTerm(const QString &term)
    {
        firstTerm = term;
        searchCancelled = false;
    }
};

// The state that the main window's pages share during one run of the desktop program.
// Windows get it passed in; nothing reaches for it globally.
class Session final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)

public:
    explicit Session(QObject *parent = nullptr);

    // What the current page was opened for; Idle on the desktop.
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    // The data check that "Artikel suchen" (or the archive) runs instead of its dialog.
    DataCheck dataCheck() const { return m_dataCheck; }
    void setDataCheck(DataCheck check) { m_dataCheck = check; }
    // The page "zurück" leads to, and where a company picked in the address list goes.
    Page returnPage() const { return m_returnPage; }
    void setReturnPage(Page page) { m_returnPage = page; }
    PickerReturn pickerReturn() const { return m_pickerReturn; }
    void setPickerReturn(PickerReturn target) { m_pickerReturn = target; }

    // The desktop's order-proposal list and backlog list need a rebuild.
    bool basketListStale() const { return m_basketListStale; }
    bool backlogListStale() const { return m_backlogListStale; }
    void setBasketListStale(bool stale) { m_basketListStale = stale; }
    void setBacklogListStale(bool stale) { m_backlogListStale = stale; }

    // Access level of the logged-in user.
    AccessLevel accessLevel() const { return m_accessLevel; }
    void setAccessLevel(AccessLevel level);
    // Access control in force.
    bool accessControlEnabled() const { return m_accessControlEnabled; }
    void setAccessControlEnabled(bool inForce) { m_accessControlEnabled = inForce; }

    // Active language: 1 German, 2 English, 3 the user's own; follows the Language object.
    int languageId() const { return m_languageId; }
    void setLanguageId(int id) { m_languageId = id; }

    // Screen scaling and the three font sizes.
    const ScreenScaling &scaling() const { return m_scaling; }
    void setScaling(const ScreenScaling &scaling) { m_scaling = scaling; }
    int fontSizeSmall() const { return m_scaling.fontSizeSmall; }
    int fontSizeMedium() const { return m_scaling.fontSizeMedium; }
    int fontSizeLarge() const { return m_scaling.fontSizeLarge; }
    // Screen size relative to 800 x 600.
    double formFactor() const { return m_scaling.formFactor; }
    // Scale percentage applied to the windows.
    int scalePercent() const { return m_scaling.scalePercent; }

    // The Korvo home, with a trailing '/'.
    QString homeFolder() const { return m_homeFolder; }
    void setHomeFolder(const QString &folder) { m_homeFolder = folder; }

    // Message texts in the active language (see updateStrings()).
    QString programName() const { return m_programName; }
    QString questionCaption() const { return m_questionCaption; }
    QString deleteQuestion() const { return m_deleteQuestion; }
    QString problemCaption() const { return m_problemCaption; }
    QString noPermissionText() const { return m_noPermissionText; }
    // The quantity-unit list: BE 1..10 are entries 0..9.
    QStringList units() const { return m_units; }
    // The unit text of BE code be (1..10); empty for any other code.
    QString unit(int be) const;

    // The database engine has been prepared for the database folder.
    bool databaseReady() const { return m_databaseReady; }
    void setDatabaseReady(bool ready) { m_databaseReady = ready; }

    FilterState &filter() { return m_filter; }
    const FilterState &filter() const { return m_filter; }

    // Re-reads the program name, captions and texts and rebuilds the unit list from the
    // active translation. Called at start and after every language change.
    void updateStrings();

signals:
    void modeChanged(korvo::core::Mode mode);
    void accessLevelChanged(korvo::core::AccessLevel level);
    void stringsUpdated();

private:
    Mode m_mode = Mode::Idle;
    DataCheck m_dataCheck = DataCheck::None;
    Page m_returnPage = Page::Desktop;
    PickerReturn m_pickerReturn = PickerReturn::None;
    bool m_basketListStale = true;
    bool m_backlogListStale = true;
    AccessLevel m_accessLevel = AccessLevel::None;
    bool m_accessControlEnabled = false;
    int m_languageId = 1;
    ScreenScaling m_scaling;
    QString m_homeFolder;
    QString m_programName;
    QString m_questionCaption;
    QString m_deleteQuestion;
    QString m_problemCaption;
    QString m_noPermissionText;
    QStringList m_units;
    bool m_databaseReady = false;
    FilterState m_filter;
};

} // namespace korvo::core
