#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvo::app {

// What the command line asks for. No arguments start the desktop program.
struct CommandLine
{
    enum class Command {
        Desktop,
        Help,
        Version,
        DbInfo,
        Upgrade,
        Demo,
        ExportAddresses,
        ListArticles,
        Report,
        CheckReorder,
        Order,
        CopyDatabase,
        Receive,
        Withdraw,
    };

    Command command = Command::Desktop;
    QString home;      // --home DIR, empty for the default home
    QString firstTerm; // --list-articles TERM [TERM2]
    QString secondTerm;
    QString reportName; // --report NAME --pdf FILE
    QString pdfFile;    // also the order letter of --order
    QString supplier;   // --order SUPPLIER
    std::optional<QString> requester; // --requester NAME (default: the setting werS)
    QString costCentre;               // --cost-centre TEXT, as typed
    QString remark;                   // --remark TEXT
    QString copyTarget; // --copy-database TARGET [--replace]
    bool replace = false;
    QString orderNumber;  // --receive ORDER ARTICLE QUANTITY
    QString articleName;
    QString quantity;     // also --withdraw CODE QUANTITY; "all" and "cancel" for --receive
    QString articleCode;  // --withdraw CODE
    QString error; // set when the arguments cannot be used (exit code 2)

    static CommandLine parse(const QStringList &arguments);
    static QString helpText();
};

} // namespace korvo::app
