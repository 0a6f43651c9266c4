#pragma once

#include "core/shell/scaling.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>

namespace korvo::core {

// The article-list filter state. Set by the command that starts a listing and kept until
// the next one overwrites it.
struct FilterState
{
    QString GFilter1;                // first search term, normalised; ESC = search cancelled
    QString GFilter2;                // second search term; "fxh23hd" = none
    bool Datenfilter = false;        // technical-data search instead of text search
    std::array<QString, 5> DF;       // DF1..DF5: wanted values of Data1..Data5
    bool Inventurzeigen = false;     // inventory view
    QString LFilter, BFilter, OFilter, GrFilter, MFilter; // inventory terms
    bool AuchNullBestaende = false;  // inventory view: "Auch 0-Bestände anzeigen" ticked
    bool Ali = false;                // issue list
};

// The state that the main window's pages share during one run of the desktop program.
// Windows get it passed in; nothing reaches for it globally.
class Session final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Session)

public:
    explicit Session(QObject *parent = nullptr);

    // What the current page was opened for; 0 = the desktop is idle.
    int modus() const { return m_modus; }
    void setModus(int modus);
    // Sub-mode of the data-check searches (811, 812, 821, 822).
    int modus2() const { return m_modus2; }
    void setModus2(int modus2) { m_modus2 = modus2; }
    // Page to return to with "zurück", and the return target of pages entered from the editor.
    int Seite() const { return m_seite; }
    void setSeite(int seite) { m_seite = seite; }
    int Rsprung() const { return m_rsprung; }
    void setRsprung(int rsprung) { m_rsprung = rsprung; }

    // The desktop's order-proposal list (MBflag) and backlog list (VRflag) need a rebuild.
    bool MBflag() const { return m_mbFlag; }
    bool VRflag() const { return m_vrFlag; }
    void setMBflag(bool dirty) { m_mbFlag = dirty; }
    void setVRflag(bool dirty) { m_vrFlag = dirty; }

    // Access level of the logged-in user: 0 nobody, 1, 5, 9.
    int PWlevel() const { return m_pwLevel; }
    void setPWlevel(int level);
    // Access control in force.
    bool BKS() const { return m_bks; }
    void setBKS(bool inForce) { m_bks = inForce; }

    // Active language 1..3; follows the Language object.
    int Sprache() const { return m_sprache; }
    void setSprache(int sprache) { m_sprache = sprache; }

    // Screen scaling and the three font sizes.
    const ScreenScaling &scaling() const { return m_scaling; }
    void setScaling(const ScreenScaling &scaling) { m_scaling = scaling; }
    int Sgr1() const { return m_scaling.Sgr1; }
    int Sgr2() const { return m_scaling.Sgr2; }
    int Sgr3() const { return m_scaling.Sgr3; }
    double Formfaktor() const { return m_scaling.Formfaktor; }
    int FF1() const { return m_scaling.FF1; }

    // The Korvo home, with a trailing '/'.
    QString StartPfad() const { return m_startPfad; }
    void setStartPfad(const QString &folder) { m_startPfad = folder; }

    // Message texts in the active language (see updateStrings()).
    QString Prg_name() const { return m_prgName; }
    QString Frage() const { return m_frage; }
    QString Loeschfrage() const { return m_loeschfrage; }
    QString FehlerS() const { return m_fehlerS; }
    QString RechtS() const { return m_rechtS; }
    // The quantity-unit list: BE 1..10 are entries 0..9.
    QStringList units() const { return m_units; }
    // The unit text of BE code be (1..10); empty for any other code.
    QString unit(int be) const;

    // The database engine has been prepared for the database folder.
    bool cfgOK() const { return m_cfgOK; }
    void setCfgOK(bool ok) { m_cfgOK = ok; }

    FilterState &filter() { return m_filter; }
    const FilterState &filter() const { return m_filter; }

    // Re-reads Prg_name, Frage, Loeschfrage, FehlerS, RechtS and rebuilds the unit list
    // from the active translation. Called at start and after every language change.
    void updateStrings();

signals:
    void modusChanged(int modus);
    void pwLevelChanged(int level);
    void stringsUpdated();

private:
    int m_modus = 0;
    int m_modus2 = 0;
    int m_seite = 0;
    int m_rsprung = 0;
    bool m_mbFlag = true;
    bool m_vrFlag = true;
    int m_pwLevel = 0;
    bool m_bks = false;
    int m_sprache = 1;
    ScreenScaling m_scaling;
    QString m_startPfad;
    QString m_prgName;
    QString m_frage;
    QString m_loeschfrage;
    QString m_fehlerS;
    QString m_rechtS;
    QStringList m_units;
    bool m_cfgOK = false;
    FilterState m_filter;
};

} // namespace korvo::core
