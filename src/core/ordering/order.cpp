#include "core/ordering/order.h"

namespace korvo::core {

QString requesterFor(OrderOutput output, const QString &wer, const QString &bestellerT)
{
    const bool formRequester = output == OrderOutput::Form || output == OrderOutput::Customer;
    return (formRequester ? bestellerT : wer).left(50);
}

QString cutCostCentre(const QString &costCentre)
{
    qsizetype end = costCentre.size();
    for (qsizetype i = 0; i < costCentre.size(); ++i) {
        if (costCentre.at(i) == u'(' || costCentre.at(i) == u'-') {
            end = i;
            break;
        }
    }
    return costCentre.left(end);
}

QString orderNumber(const QString &prefix, int counter)
{
    return QString(prefix + QString::number(counter)).left(15);
}

} // namespace korvo::core
