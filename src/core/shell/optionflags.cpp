/*
 * Translates between the DrArt character string and OptionFlags through one table, kFlags, which
 * pairs each boolean member with its 1-based position and its on and off characters. fromText
 * reads each position through charAt, and writeTo writes through setCharAt, so both directions use
 * the same positions. Position 7 holds the three-valued default output and is handled outside the
 * table. Characters at positions the table does not list are neither read nor changed.
 */
#include "core/shell/optionflags.h"

#include <array>

namespace korvo::core {

namespace {

// One table entry: a flag's position, its two characters, and the OptionFlags member it fills.
struct FlagChar
{
    int position; // 1-based, as the file's users count
    char on;      // the character that sets the flag
    char off;     // the character written when the flag is cleared
    // A pointer to member, applied with .* and ->* so the loops need no code per flag.
    bool OptionFlags::*flag;
};

// Positions 2, 8, 9, 11 and those past 16 have no entry and keep their characters when writing.
constexpr std::array kFlags = {
    FlagChar{1, 'F', 'x', &OptionFlags::boldOrderFont},
    FlagChar{3, 'P', 'x', &OptionFlags::printPrices},
    FlagChar{4, 'F', 'x', &OptionFlags::printAddress},
    FlagChar{5, 'A', 'x', &OptionFlags::printOrderNumber},
    FlagChar{6, 'B', 'x', &OptionFlags::printOrderer},
    FlagChar{10, '1', '0', &OptionFlags::emailOrderKeepsOrderOpen},
    FlagChar{12, '1', '0', &OptionFlags::demandNoteKeepsOrderOpen},
    FlagChar{13, 'G', 'x', &OptionFlags::printTotalPrice},
    FlagChar{14, 'J', 'x', &OptionFlags::readFormImage},
    FlagChar{15, 'J', 'x', &OptionFlags::searchWithoutSpecials},
    FlagChar{16, 'J', 'n', &OptionFlags::maintenanceMayOrder},
};
constexpr int kOutputPosition = 7;

QChar charAt(const QString &text, int position)
{
    // A position beyond the text gives a null QChar, which matches no on character, so the flag
    // reads as off.
    return position <= text.size() ? text.at(position - 1) : QChar();
}

void setCharAt(QString &text, int position, QChar c)
{
    // A short text is padded with 'x' up to the position first: "FxP" with position 5 becomes
    // "FxPxx", then index 4 is set.
    if (text.size() < position)
        text = text.leftJustified(position, u'x');
    text[position - 1] = c;
}

} // namespace

OptionFlags OptionFlags::fromText(const QString &drArt)
{
    OptionFlags flags;
    for (const FlagChar &f : kFlags)
        flags.*f.flag = charAt(drArt, f.position) == QLatin1Char(f.on);
    const QChar output = charAt(drArt, kOutputPosition);
    // '1' gives FormPrint and '2' CustomerSpecific; '0', a missing position or any other character
    // gives Standard.
    flags.defaultOutput = output == u'1' ? PrintOutput::FormPrint
        : output == u'2'                 ? PrintOutput::CustomerSpecific
                                         : PrintOutput::Standard;
    return flags;
}

void OptionFlags::writeTo(QString &drArt) const
{
    for (const FlagChar &f : kFlags)
        setCharAt(drArt, f.position, QLatin1Char(this->*f.flag ? f.on : f.off));
    // The inverse of the mapping in fromText, so a round trip keeps the output choice.
    const char output = defaultOutput == PrintOutput::FormPrint ? '1'
        : defaultOutput == PrintOutput::CustomerSpecific        ? '2'
                                                                : '0';
    setCharAt(drArt, kOutputPosition, QLatin1Char(output));
}

} // namespace korvo::core
