#include "app/cli/batch.h"
#include "app/cli/batchoutput.h"

#include "app/cli/orderbatch.h"
#include "app/cli/stockbatch.h"

#include "core/addresses/addressexport.h"
#include "core/articles/articleclipboard.h"
#include "core/articles/articlesearch.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/databasecopy.h"
#include "core/data/datamessages.h"
#include "core/printing/reportbatch.h"
#include "core/shell/demofiller.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "core/shell/userinterface.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace korvo::app {

namespace {

int printDatabaseInfo(core::Installation &inst)
{
    // Opening already said why; the missing tables would only repeat it.
    if (!inst.databaseOpen())
        return 1;
    const QStringList lines = inst.databaseInfoLines();
    printLine(stdout, core::messages::databaseInformation());
    for (const QString &line : lines)
        printLine(stdout, line);
    return 0;
}

int upgrade(core::Installation &inst)
{
    // Opening already said why it failed; trying again would only repeat it.
    if (!inst.databaseOpen())
        return 1;
    // A damaged bank6.cfg is kept for the user to restore: nothing is changed.
    if (!inst.configStore().readProblem().isEmpty()) {
        printLine(stderr, u"korvo: "_s + inst.configStore().readProblem());
        return 1;
    }
    if (inst.runUpgrade())
        return 0;
    if (!inst.configStore().writeError().isEmpty())
        printLine(stderr, u"korvo: "_s + inst.configStore().writeError());
    return 1;
}

int demo(core::Installation &inst)
{
    if (!inst.databaseOpen()) {
        printLine(stderr, u"korvo: the database cannot be opened; nothing was written."_s);
        return 1;
    }
    // A first start has no bank6.cfg yet: write one so the installation is complete. It
    // comes first, so that a run stopped after the sample was written still leaves it, and
    // a later run completes an installation that lacks it.
    if (!inst.configStore().fileFound() && !inst.configStore().save()) {
        printLine(stderr, u"korvo: "_s + inst.configStore().writeError());
        return 1;
    }
    // A run stopped between the two files left bank6.cfg without the order counter.
    if (!QFileInfo::exists(inst.config().Pfadexe + u"auftrag.num"_s)
        && !inst.configStore().saveOrderNumber()) {
        printLine(stderr, u"korvo: "_s + inst.configStore().writeError());
        return 1;
    }
    core::DemoFiller filler(inst.database());
    switch (filler.fill(QDate::currentDate())) {
    case core::DemoFiller::Result::Written:
        break;
    case core::DemoFiller::Result::HoldsData:
        printLine(
            stderr,
            u"korvo: %1 already holds data; the sample workshop is only written into a new, empty installation."_s
                .arg(inst.database().location()));
        return 1;
    case core::DemoFiller::Result::Failed:
        printLine(stderr,
                  u"korvo: the sample workshop could not be written: %1"_s.arg(filler.lastError()));
        return 1;
    }
    printLine(stdout, u"Sample workshop written to %1"_s.arg(inst.database().location()));
    return 0;
}

int exportAddresses(core::Installation &inst)
{
    if (!inst.databaseOpen())
        return 1;
    // Every address: the batch run has no list filter.
    const std::optional<QString> text = core::addressexport::run(
        inst.addresses(), inst.ui(), core::AddressCaptions::current(), true);
    if (!text)
        return 1;
    print(stdout, *text);
    return 0;
}

// The articles the text search lists, as "In Zwischenablage kopieren" would copy them.
int listArticles(core::Installation &inst, const CommandLine &cl)
{
    if (!inst.databaseOpen())
        return 1;
    core::Session session;
    core::ArticleSearch search(inst.articles(), inst.config(), session, inst.ui());
    search.setSingleSearch(true);
    if (!search.begin())
        return 1;
    if (search.textSearch(cl.firstTerm, cl.secondTerm)
        == core::ArticleSearch::Terms::OnlySpecials) {
        printLine(stderr, u"korvo: "_s + core::ArticleSearch::onlySpecialsMessage());
        return 2;
    }
    core::Cursor &articles = inst.articles();
    const core::ArticleClipboard clipboard(core::ArticleClipboard::Captions::current(inst.config()),
                                           QLocale::system().decimalPoint());
    if (!articles.isOpen() || !clipboard.writeInOnePass(articles, [](const QString &piece) {
            print(stdout, piece);
        })) {
        printLine(stderr, u"korvo: "_s + articles.lastError());
        return 1;
    }
    return 0;
}

} // namespace

int copyDatabase(core::Installation &inst, const CommandLine &cl)
{
    if (!inst.databaseOpen())
        return 1;
    core::Database target;
    if (!target.open(cl.copyTarget)) {
        printLine(stderr, u"korvo: "_s + target.lastError());
        return 1;
    }
    const bool newFile =
        target.isNew() && target.dialect().engine() == core::Dialect::Engine::Sqlite;
    core::DatabaseCopy copy(inst.database(), target);
    QString shownTable;
    qint64 shownRows = 0;
    const bool ok = copy.run(
        cl.replace ? core::DatabaseCopy::Existing::Replace : core::DatabaseCopy::Existing::Refuse,
        [&](const QString &table, qint64 done, qint64 total) {
            // One line that is rewritten: the table and how far it is.
            if (table == shownTable && done != total && done - shownRows < 5000)
                return;
            shownTable = table;
            shownRows = done;
            print(stderr, u"\r%1: %2 / %3 "_s.arg(table).arg(done).arg(total));
        });
    if (!shownTable.isEmpty())
        print(stderr, u"\n"_s);
    if (!ok) {
        const QString file = target.location();
        target.close();
        // A database file this command made and could not fill goes again.
        if (newFile)
            QFile::remove(file);
        printLine(stderr, u"korvo: "_s + copy.lastError());
        return 1;
    }
    printLine(stdout,
              u"%1 tables, %2 rows copied to %3"_s.arg(copy.tablesCopied().size())
                  .arg(copy.rowsCopied())
                  .arg(target.displayName()));
    return 0;
}

bool needsGuiApplication(const CommandLine &cl)
{
    return cl.command == CommandLine::Command::Report
        || (cl.command == CommandLine::Command::Order && !cl.pdfFile.isEmpty());
}

void useOffscreenPlatformWithoutDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runBatch(const CommandLine &cl)
{
    // A mistyped --home must not become a new, empty installation that reports success.
    // Only --demo sets up an installation in a folder of its own; an existing empty folder
    // is a new installation for every command.
    if (!cl.home.isEmpty() && cl.command != CommandLine::Command::Demo
        && !QFileInfo(cl.home).isDir()) {
        printLine(stderr,
                  u"korvo: the Korvo home %1 does not exist."_s.arg(
                      QDir::toNativeSeparators(QFileInfo(cl.home).absoluteFilePath())));
        return 1;
    }

    // The report batch opens the installation itself.
    if (cl.command == CommandLine::Command::Report)
        return core::runReportBatch(cl.home, cl.reportName, cl.pdfFile);

    core::Language language;
    const core::Paths paths(cl.home);
    // Messages of a command that only reads go to stderr; the upgrade's messages are its
    // output.
    core::ConsoleUserInterface ui(cl.command == CommandLine::Command::Upgrade ? stdout : stderr);
    core::Installation inst(paths, ui, language);
    inst.setReadOnlyRun(cl.command == CommandLine::Command::DbInfo
                        || cl.command == CommandLine::Command::CopyDatabase
                        || cl.command == CommandLine::Command::ExportAddresses
                        || cl.command == CommandLine::Command::ListArticles);
    inst.loadConfiguration(core::Installation::Upgrade::Never);
    if (!inst.counterNote().isEmpty())
        printLine(stderr, u"korvo: "_s + inst.counterNote());

    switch (cl.command) {
    case CommandLine::Command::DbInfo:
        return printDatabaseInfo(inst);
    case CommandLine::Command::Upgrade:
        return upgrade(inst);
    case CommandLine::Command::Demo:
        return demo(inst);
    case CommandLine::Command::ExportAddresses:
        return exportAddresses(inst);
    case CommandLine::Command::ListArticles:
        return listArticles(inst, cl);
    case CommandLine::Command::CheckReorder:
        return checkReorder(inst);
    case CommandLine::Command::Order:
        return executeOrderBatch(inst, cl);
    case CommandLine::Command::CopyDatabase:
        return copyDatabase(inst, cl);
    case CommandLine::Command::Receive:
        return receiveBatch(inst, cl);
    case CommandLine::Command::Withdraw:
        return withdrawBatch(inst, cl);
    default:
        return 2;
    }
}

} // namespace korvo::app
