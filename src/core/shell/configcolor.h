#pragma once

#include <QColor>
#include <QString>

#include <optional>

namespace korvo::core {

// The order form font colour as bank6.cfg stores it (SFarbe): a Delphi colour name such as
// "clBlack" or "clNavy" (any letter case), or a TColor number in decimal or "$" hex, whose
// bytes are $00BBGGRR. Files written by older installations use the same forms.
class ConfigColor final
{
public:
    // std::nullopt when the text is no colour.
    static std::optional<QColor> parse(const QString &text);
    // The colour name when the colour has one ("clBlack"), else "$00BBGGRR".
    static QString toText(const QColor &color);
};

} // namespace korvo::core
