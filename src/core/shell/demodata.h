#pragma once

#include <QDate>
#include <QList>
#include <QVariantMap>

namespace korvo::core {

// A small, realistic sample workshop for newcomers: suppliers and service partners, about
// 200 articles over the main groups, a few basket lines, open backlog lines of several
// ages, a loan with its history and last year's archive. Records are field-name maps in
// the layout of the tables; dates are relative to `today` so the sample never ages.
struct DemoData
{
    QList<QVariantMap> addresses;  // adress
    QList<QVariantMap> articles;   // bank1 (without Nr)
    QList<QVariantMap> backlog;    // rstand
    QList<QVariantMap> archive;    // arv<year of today - 1>
    QList<QVariantMap> history;    // historie; DSnr holds the index into articles
    QList<QVariantMap> techGroups; // tdata

    int archiveYear = 0;

    static DemoData build(const QDate &today);
};

} // namespace korvo::core
