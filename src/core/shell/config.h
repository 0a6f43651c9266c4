#pragma once

#include "core/shell/optionflags.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>

namespace korvo::core {

class Language;

// The installation configuration bank6.cfg (186 lines, CR LF, Windows-1252) and the
// order-number counter auftrag.num. Field names are those of the file's lines.
class Config final
{
public:
    // Order form positions, tenths of a millimetre (lines 1-18).
    int AufX = 1500, AufY = 250, BemX = 1600, BemY = 1200, KstX = 1000, KstY = 1200;
    int DatX = 200, DatY = 1200, BestrX = 600, BestrY = 1200;
    int Ddif = 100, DatenY = 450, MengX = 200, ArtX = 350, BeNrX = 950, PrX = 1350;
    int Dzahl = 10, Schrifth = 10;
    QString AufFix = QStringLiteral("EL/");             // 19
    int AufVar = 1000;                                  // 20
    QString Besteller = QStringLiteral("Elektro");      // 21
    int OfX = 20, OfY = 20;                             // lines 22, 23
    QString SFont = QStringLiteral("Arial");            // 24
    QString DrArt = QStringLiteral("FAPFAB1FA001xxxx"); // 25; read through optionFlags()
    std::array<QString, 6> An;                          // 26-31 (An1..An6)
    QString werS, TF, Fx, Logo;                         // 32-35
    int TextH = 40, logoH = 70;                         // lines 36, 37
    QString SFfont = QStringLiteral("Arial");           // 38
    int FilterM = 2000, Filter100 = 50, Rwarn = 30;     // 39-41 (Rwarn again as 44-46)
    int FirX = 1650, FirY = 450;                        // lines 42, 43
    QString gruss1, EKmail;                             // lines 47, 48
    QString SFarbe = QStringLiteral("clblack");         // 49
    QString Pfad;                                       // 50
    QStringList Kostenstellen;                          // 51-90, non-empty lines, max 40
    QStringList Hauptgruppen;                           // 91-130, non-empty lines, max 40
    // 131-150
    int FStrX = 0, FStrY = 0, FOrtX = 0, FOrtY = 0, FTelX = 0, FTelY = 0, FFaxX = 0, FFaxY = 0;
    int FKnrX = 0, FKnrY = 0, AbtX = 0, AbtY = 0, TelX = 0, TelY = 0, FaxX = 0, FaxY = 0;
    int Frei1X = 0, Frei1Y = 0, Frei2X = 0, Frei2Y = 0;
    QString AbtT, TelT, FaxT, Frei1T, Frei2T;            // 151-155
    QString Zeile156;                                    // 156; carried unchanged
    QString Feld6, Feld7 = QStringLiteral("Lagerplatz"); // lines 157, 158
    int PnrX = 0, GpreisX = 0, GpreisY = 0;              // 159-161
    QString Feld8, Feld9 = QStringLiteral("Hersteller"),
                   Feld10 = QStringLiteral("Identnummer");    // 162-164
    QString Gversion = QStringLiteral("2018");                // 165
    std::array<int, 8> DPos = {1280, 0, 0, 2050, 0, 0, 0, 0}; // 166-173
    int Sprache = 1;                                          // 174
    QString Bildpfad;                                         // 175
    QString EDrucker, Etikett, Epaper;                        // 176-178
    QString EFormat = QStringLiteral("Po");                   // 179
    int Reserve = 0;                                          // lines 180, 181
    QString PWort1, PWort2, PWort3;                           // 182-184
    QString pfadDoc;                                          // 185
    int Esystem = 1;                                          // 186

    // Working state derived at load time.
    QString Pfadexe;    // the Korvo home, trailing '/'
    QString DBPfad;     // database folder in effect, trailing '/' unless a server address
    QString wer;        // working copy of werS
    QString BestellerT; // working copy of Besteller
    // The order form font in effect (name SFont, size Schrifth): its colour from SFarbe and
    // bold from DrArt position 1.
    QColor fontColor = Qt::black;
    bool fontBold = true;

    // The named flags of DrArt; setting them keeps the characters no flag owns.
    OptionFlags optionFlags() const { return OptionFlags::fromText(DrArt); }
    void setOptionFlags(const OptionFlags &flags) { flags.writeTo(DrArt); }

    // Pfad holds a database server address (postgresql://host/dbname), not a folder.
    static bool isServerAddress(const QString &path);
    // The folder with a trailing separator; a Windows path from an old installation
    // ("C:\Daten") gets a backslash, any other a '/'. Empty stays empty.
    static QString withSeparator(const QString &folder);
};

} // namespace korvo::core
