#pragma once

// The batch bookings the kill test interrupts. Each scenario builds a seeded random
// starting home and names the command that changes it; the test then checks that a killed
// run left the home as it was or as a complete run leaves it, never in between.
// A later booking (--order, --receive, --withdraw, ...) is one more entry in scenarios().

#include "homestate.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvo::reliability {

// Runs korvo with a home; the exit code, or -1 when it did not end normally.
using KorvoRunner = std::function<int(const QString &home, const QStringList &arguments)>;

// In a booking's arguments: the home the run works in (its copy of the prepared one).
inline const QString kHomePlaceholder = QStringLiteral("{home}");

struct Scenario
{
    QString name;
    QStringList arguments; // the booking, after --home DIR
    // Whether the database must be exactly as before or as after. A booking on a new home
    // first creates the empty tables, as any start does: its check() judges the database.
    bool databaseBeforeOrAfter = true;
    // Builds the starting home in the empty folder home; false (and *error) when it cannot.
    std::function<bool(const QString &home, QRandomGenerator &random, const KorvoRunner &korvo,
                       QString *error)>
        prepare;
    // Invariants of this booking beyond "whole or not at all" (stock, basket, backlog):
    // an empty list when they hold for state after a run that started from before.
    std::function<QStringList(const HomeState &before, const HomeState &after)> check;
    // Whether a second run on the result changes nothing more; then the run after a kill
    // must complete it. A booking that adds up (an order, a withdrawal) is only run again
    // when the kill left the database as before, and together runs leave it to the
    // concurrency test.
    bool repeatable = true;
    // The booking for the prepared home when it depends on it (an order number, an
    // article); it may mark what it picks (a barcode). Empty (and *error): cannot.
    std::function<QStringList(const QString &home, QRandomGenerator &random, QString *error)>
        bookingFor;
    // Checks on a home the kill left booked, by going on working in it (the next order
    // gets a new number); the broken invariants.
    std::function<QStringList(const QString &home, const HomeState &state,
                              const KorvoRunner &korvo)>
        afterKill;
};

QList<Scenario> scenarios();

// Whether the scenario runs on a PostgreSQL server too. The new installation and the
// upgrade make or alter the schema of a file: the server's own tests cover those.
bool runsOnServer(const Scenario &scenario);

} // namespace korvo::reliability
