/*
 * Small rules for the order header: which requester applies for an output, how the cost centre is
 * cut, and how the order number is built and checked against the stored width.
 */
#include "core/ordering/order.h"

#include "core/ordering/orderingmessages.h"

namespace korvo::core {

QString requesterFor(OrderOutput output, const QString &wer, const QString &bestellerT)
{
    const bool formRequester = output == OrderOutput::Form || output == OrderOutput::Customer;
    // The 50-character cut is applied after the choice, to whichever text was chosen.
    return (formRequester ? bestellerT : wer).left(50);
}

QString cutCostCentre(const QString &costCentre)
{
    qsizetype end = costCentre.size();
    for (qsizetype i = 0; i < costCentre.size(); ++i) {
        // The stop is whichever of the two characters comes first. Without either, the whole text
        // stays.
        if (costCentre.at(i) == u'(' || costCentre.at(i) == u'-') {
            end = i;
            break;
        }
    }
    return costCentre.left(end);
}

QString orderNumber(const QString &prefix, int counter)
{
    // Prefix "AB" with counter 1234 gives "AB1234". A longer result is cut to 15;
    // orderNumberFits() tells whether that cut happens.
    return QString(prefix + QString::number(counter)).left(kOrderNumberWidth);
}

bool orderNumberFits(const QString &prefix, int counter)
{
    // An 11-character prefix with counter 9999 gives 15 and fits; with counter 10000 it gives 16
    // and does not.
    return prefix.size() + QString::number(counter).size() <= kOrderNumberWidth;
}

std::optional<QString> orderPrefixProblem(const QString &prefix)
{
    if (prefix.size() <= kLongestOrderPrefix)
        return std::nullopt;
    return messages::orderPrefixTooLong(prefix, kLongestOrderPrefix);
}

} // namespace korvo::core
