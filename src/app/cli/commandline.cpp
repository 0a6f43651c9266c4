/*
 * Turns the program's arguments into a CommandLine and supplies the usage text. parse reads the
 * arguments once, after the program name. It records each command and the values that command
 * takes, and it stops at the first argument it cannot use, with error set. After the loop it
 * checks how the parts combine: only one command, and each option only with the command it belongs
 * to. helpText returns fixed text and reads nothing.
 */
#include "app/cli/commandline.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace korvo::app {

// An early return leaves the remaining arguments unread and skips the combination checks at the
// end. The CommandLine is still returned, with whatever was stored before the error.
CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine cl;
    // Counts every command option seen, repeats included, so "--db-info --db-info" counts 2 and is
    // refused at the end.
    int commands = 0;
    // Set by --requester, --cost-centre or --remark, so the final check can refuse them without
    // --order.
    bool orderOptions = false;
    // The last command given wins in cl.command. The count lets the end refuse more than one,
    // except when the last is --help.
    auto setCommand = [&](Command c) {
        cl.command = c;
        ++commands;
    };

    // Starts at 1 because index 0 is the program name. Options that take values advance i with
    // ++i, so their values are never read as options themselves.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == "--home"_L1) {
            // A missing or empty folder is refused, e.g. --home "" or --home as the last argument.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()) {
                cl.error = u"korvo: --home needs a folder"_s;
                return cl;
            }
            // Unlike the command values, the next argument is taken even when it starts with "--".
            cl.home = arguments.at(++i);
        } else if (arg.startsWith("--home="_L1)) {
            // Drops the seven characters of "--home=", so "--home=/srv/k" gives "/srv/k".
            cl.home = arg.mid(7);
            if (cl.home.isEmpty()) {
                cl.error = u"korvo: --home needs a folder"_s;
                return cl;
            }
        } else if (arg == "--help"_L1 || arg == "-h"_L1) {
            setCommand(Command::Help);
        } else if (arg == "--version"_L1 || arg == "-v"_L1) {
            setCommand(Command::Version);
        } else if (arg == "--db-info"_L1) {
            setCommand(Command::DbInfo);
        } else if (arg == "--upgrade"_L1) {
            setCommand(Command::Upgrade);
        } else if (arg == "--demo"_L1) {
            setCommand(Command::Demo);
        } else if (arg == "--export-addresses"_L1) {
            setCommand(Command::ExportAddresses);
        } else if (arg == "--list-articles"_L1) {
            setCommand(Command::ListArticles);
            // TERM is required ("*" or "" for all); TERM2 is optional.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith("--"_L1)) {
                // An empty TERM passes this test. Only a missing argument or one starting with
                // "--" is refused.
                cl.error = u"korvo: --list-articles needs a search term ('*' for all articles)"_s;
                return cl;
            }
            // TERM2 is taken only when the next argument is not an option. In "--list-articles
            // pump --db-info" it stays empty, and --db-info then makes two commands, which the end
            // refuses.
            cl.firstTerm = arguments.at(++i);
            if (i + 1 < arguments.size() && !arguments.at(i + 1).startsWith("--"_L1))
                cl.secondTerm = arguments.at(++i);
        } else if (arg == "--report"_L1) {
            setCommand(Command::Report);
            // Unlike --order's supplier, an empty name is refused here as well as a missing one or
            // an option.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()
                || arguments.at(i + 1).startsWith("--"_L1)) {
                cl.error = u"korvo: --report needs a template name, e.g. frVorschlag.fr3"_s;
                return cl;
            }
            cl.reportName = arguments.at(++i);
        } else if (arg == "--check-reorder"_L1) {
            setCommand(Command::CheckReorder);
        } else if (arg == "--order"_L1) {
            setCommand(Command::Order);
            // An empty supplier is passed on: the order refuses it with its own message.
            if (i + 1 >= arguments.size() || arguments.at(i + 1).startsWith("--"_L1)) {
                // Only a missing argument or a following option is refused here.
                cl.error = u"korvo: --order needs a supplier"_s;
                return cl;
            }
            cl.supplier = arguments.at(++i);
        } else if (arg == "--receive"_L1) {
            setCommand(Command::Receive);
            // Values are taken as they stand: a quantity may be negative ("-2").
            if (i + 3 >= arguments.size()) {
                cl.error = u"korvo: --receive needs ORDER ARTICLE QUANTITY (a number, all or "
                           "cancel)"_s;
                return cl;
            }
            // Three values are read in a fixed order, ORDER, ARTICLE then QUANTITY, whatever they
            // look like.
            cl.orderNumber = arguments.at(++i);
            cl.articleName = arguments.at(++i);
            cl.quantity = arguments.at(++i);
        } else if (arg == "--withdraw"_L1) {
            setCommand(Command::Withdraw);
            // Two values, CODE then QUANTITY. quantity is the same field --receive fills.
            if (i + 2 >= arguments.size()) {
                cl.error = u"korvo: --withdraw needs CODE QUANTITY"_s;
                return cl;
            }
            cl.articleCode = arguments.at(++i);
            cl.quantity = arguments.at(++i);
        } else if (arg == "--requester"_L1 || arg == "--cost-centre"_L1 || arg == "--remark"_L1) {
            // Only a missing value is refused, so an empty text or one starting with "--" is
            // taken.
            if (i + 1 >= arguments.size()) {
                cl.error = u"korvo: %1 needs a text"_s.arg(arg);
                return cl;
            }
            // requester is optional, so "--requester ''" (given, empty) stays distinct from not
            // given, where the setting applies.
            const QString value = arguments.at(++i);
            if (arg == "--requester"_L1)
                cl.requester = value;
            else if (arg == "--cost-centre"_L1)
                cl.costCentre = value;
            else
                cl.remark = value;
            // Recorded for all three options, so the end check ties any of them to --order.
            orderOptions = true;
        } else if (arg == "--copy-database"_L1) {
            setCommand(Command::CopyDatabase);
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()
                || arguments.at(i + 1).startsWith("--"_L1)) {
                cl.error = u"korvo: --copy-database needs a target: a folder or a "
                           "postgresql:// address"_s;
                return cl;
            }
            cl.copyTarget = arguments.at(++i);
        } else if (arg == "--replace"_L1) {
            // Only a flag here. Whether a copy command goes with it is checked after the loop.
            cl.replace = true;
        } else if (arg == "--pdf"_L1) {
            if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty()
                || arguments.at(i + 1).startsWith("--"_L1)) {
                cl.error = u"korvo: --pdf needs a file name"_s;
                return cl;
            }
            // Taken with Report or Order. The end check refuses it with any other command.
            cl.pdfFile = arguments.at(++i);
        } else {
            // The first argument that is neither an option nor a value of one ends the parse.
            cl.error =
                u"korvo: unknown option '%1'\nTry 'korvo --help' for the options."_s.arg(arg);
            return cl;
        }
    }
    // The checks run in this order and only the first that applies sets error. When the last
    // command is Help, every check is skipped, so "--db-info --help" parses cleanly while "--help
    // --db-info" is refused. With no command given (Desktop), "--replace" or "--pdf x" alone is
    // refused.
    if (commands > 1 && cl.command != Command::Help) {
        cl.error = u"korvo: give only one of --db-info, --upgrade, --demo, --export-addresses, "
                   "--list-articles, --report, --check-reorder, --order, --receive, --withdraw, "
                   "--copy-database, --help, --version"_s;
    } else if (cl.replace && cl.command != Command::CopyDatabase && cl.command != Command::Help) {
        // "--copy-database dir --replace" passes, and "--replace" with no command fails.
        cl.error = u"korvo: --replace belongs to --copy-database TARGET"_s;
    } else if (cl.command == Command::Report && cl.pdfFile.isEmpty()) {
        // The name alone is not enough: --report always writes a PDF.
        cl.error = u"korvo: --report needs --pdf FILE, the PDF file to write"_s;
    } else if (cl.command != Command::Report && cl.command != Command::Order
               && cl.command != Command::Help && !cl.pdfFile.isEmpty()) {
        // --order may take --pdf for its letter, so only other commands are refused.
        cl.error = u"korvo: --pdf belongs to --report NAME"_s;
    } else if (orderOptions && cl.command != Command::Order && cl.command != Command::Help) {
        // Any of the three options without --order is refused, even when an empty value was given.
        cl.error = u"korvo: --requester, --cost-centre and --remark belong to --order SUPPLIER"_s;
    }
    // An empty error means the arguments can be used.
    return cl;
}

// Fixed text, independent of the installation and the parsed arguments.
QString CommandLine::helpText()
{
    return u"Usage: korvo [--home DIR] [COMMAND]\n"
           "\n"
           "Material and spare-part management for maintenance workshops.\n"
           "Without a command the desktop program starts.\n"
           "\n"
           "Options:\n"
           "  --home DIR      use DIR as the Korvo home (program folder with bank6.cfg and,\n"
           "                  unless configured otherwise, the database korvo.sqlite);\n"
           "                  default: ~/.local/share/korvo\n"
           "  --help          show this text\n"
           "  --version       show the version\n"
           "\n"
           "Commands (no window opens):\n"
           "  --db-info       print the database information (record counts)\n"
           "  --upgrade       run the database update and print its messages\n"
           "  --demo          fill a new, empty installation with a sample workshop\n"
           "  --export-addresses\n"
           "                  print the address book as tab-separated text (UTF-8, lines\n"
           "                  ended by a carriage return), as \"Adressdatei exportieren\"\n"
           "                  puts it on the clipboard\n"
           "  --list-articles TERM [TERM2]\n"
           "                  print the articles that the article search finds for TERM\n"
           "                  (and TERM2) as tab-separated text (UTF-8, lines ended by a\n"
           "                  carriage return), as \"In Zwischenablage kopieren\" puts it on\n"
           "                  the clipboard; TERM \"*\" or \"\" lists every article\n"
           "  --report NAME --pdf FILE\n"
           "                  write the list report NAME as the PDF file FILE, for\n"
           "                  scheduled printing and mailing: frVorschlag.fr3 (the order\n"
           "                  proposals), frRueckstandG.fr3 (all backlog lines) or\n"
           "                  frInventurliste.fr3 (the articles in stock); an own template\n"
           "                  of that name in DIR, DIR/Report/ or the local folder is used\n"
           "                  as by the desktop program, else the built-in one; FILE \"-\"\n"
           "                  writes the PDF to standard output\n"
           "  --check-reorder apply the order-proposal rule to every article (stock plus\n"
           "                  quantity on order below the minimum puts the reorder quantity\n"
           "                  into the basket) and print how many articles entered it\n"
           "  --order SUPPLIER [--requester NAME] [--cost-centre TEXT] [--remark TEXT]\n"
           "                  [--pdf FILE]\n"
           "                  execute the order of the supplier's basket lines as the order\n"
           "                  form does and print the order number; --pdf first writes the\n"
           "                  order letter (the order page's template) to FILE (\"-\":\n"
           "                  standard output, the number then goes to standard error);\n"
           "                  the requester defaults to the settings' requester, the cost\n"
           "                  centre is cut at \"(\" or \"-\"\n"
           "  --copy-database TARGET [--replace]\n"
           "                  copy every table of the installation's database to TARGET, a\n"
           "                  folder (korvo.sqlite) or a postgresql://[user@]host[:port]/db\n"
           "                  address, in one transaction; a target that already holds\n"
           "                  tables is only overwritten with --replace\n"
           "  --receive ORDER ARTICLE QUANTITY|all|cancel\n"
           "                  book a goods receipt of the open backlog line of order number\n"
           "                  ORDER and article name ARTICLE (both exactly as stored) as the\n"
           "                  receipt window's \"OK\" (QUANTITY, a whole number; a negative\n"
           "                  one takes back at most what was received), \"Alles\" (all) or\n"
           "                  \"Storno\" (cancel: the open rest; what was received stays) do,\n"
           "                  then archive the complete lines as closing the backlog list\n"
           "                  does; print what was booked. Exit 1 with nothing booked when the\n"
           "                  received stock has no article to go to\n"
           "  --withdraw CODE QUANTITY\n"
           "                  withdraw QUANTITY from the article with the barcode CODE, or\n"
           "                  else the one article that CODE (5 to 13 characters) finds as a\n"
           "                  search term, with the withdrawal window's rules and the\n"
           "                  order-proposal rule; a negative QUANTITY returns material;\n"
           "                  print the new stock and whether the article entered the basket\n"
           "\n"
           "Exit codes: 0 done, 1 the command failed, 2 wrong arguments.\n"_s;
}

} // namespace korvo::app
