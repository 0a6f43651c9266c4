// Opening an article in the editor on a database of 100,000 articles: from the row click
// (the article cursor moves to the row) to the editor page filled and painted.
// Goal: under 30 ms.
//
//   bench_editor [opens]
//
// Without a display it runs offscreen.

#include "app/articles/articleeditorpage.h"
#include "app/shell/pagehost.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/data/transaction.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "benchdata.h"

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;
using namespace korvo;

namespace {

using bench::kArticles;

// Page host over a bare QStackedWidget: switching a page changes the stack's index, while titles,
// title-bar widgets and status messages are dropped, so only the editor's own work is timed.
class BenchHost final : public app::PageHost
{
public:
    explicit BenchHost(QStackedWidget &stack)
        : m_stack(stack)
    { }
    void showPage(core::Page page) override
    {
        // The stack holds two widgets (desktop at 0, editor at 1), so any page index past the last
        // widget is clamped to the editor: with count 2, the highest index is 1.
        m_stack.setCurrentIndex(std::min(core::pageIndex(page), m_stack.count() - 1));
    }
    core::Page currentPage() const override { return core::pageAt(m_stack.currentIndex()); }
    void backToDesktop() override { showPage(korvo::core::Page::Desktop); }
    void setPageTitle(const QString &) override { }
    void addTitleBarWidget(QWidget *) override { }
    void showStatusMessage(const QString &) override { }

private:
    QStackedWidget &m_stack;
};

// Sorts a copy; for an even count it takes the upper middle value, and an empty list gives 0.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    // QT_QPA_PLATFORM must be set before QApplication is created, or it has no effect.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Test mode points the standard paths away from the user's real configuration and cache
    // folders.
    QStandardPaths::setTestModeEnabled(true);
    const int opens = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    if (!bench::buildArticleDatabase(dir.path()))
        return 1;
    std::printf("database with %d articles built in %lld ms\n", kArticles, timer.elapsed());

    core::ScriptedUserInterface ui;
    core::Language language;
    core::Installation installation(core::Paths(dir.path()), ui, language);
    installation.loadConfiguration(core::Installation::Upgrade::Never);
    core::Session session;
    session.updateStrings();
    if (!installation.openArticleTable())
        return 1;

    QStackedWidget stack;
    stack.resize(1280, 800);
    BenchHost host(stack);
    // Index 0 has to exist so that backToDesktop and the clamp in showPage have a desktop to show.
    stack.addWidget(new QWidget); // the desktop
    auto *page = new app::ArticleEditorPage(installation, session, ui, host);
    stack.addWidget(page);
    stack.setCurrentWidget(page);
    stack.show();
    // Lets the first show and layout happen before any timing starts.
    QCoreApplication::processEvents();

    core::Cursor &articles = installation.articles();
    const int count = articles.count();
    // The fixed seed makes every run open the same sequence of rows.
    std::mt19937 rnd(7);
    QList<double> times, moves, fills, paints;
    for (int i = 0; i < opens; ++i) {
        const int row = int(rnd() % count);
        timer.restart();
        articles.moveTo(row);
        const qint64 moved = timer.nsecsElapsed();
        // Each open sets the mode and calls pageShown as a page switch would; repaint paints
        // synchronously, so painting falls inside the measured time.
        session.setMode(korvo::core::Mode::ArticleSearch);
        page->pageShown(korvo::core::Page::ArticleEditor);
        const qint64 filled = timer.nsecsElapsed();
        page->repaint();
        const qint64 painted = timer.nsecsElapsed();
        // Splits one open into three parts: with moved 1.2, filled 5.0 and painted 8.0 ms, the
        // parts are move 1.2, fill 3.8 and paint 3.0, and the total is 8.0.
        times.append(painted / 1e6);
        moves.append(moved / 1e6);
        fills.append((filled - moved) / 1e6);
        paints.append((painted - filled) / 1e6);
    }
    // The first opening reads the address table and fills the caches.
    std::printf("open an article in the editor (%d opens over %d articles): first %.2f ms, "
                "median %.2f ms, max %.2f ms (goal < 30 ms)\n",
                opens, count, times.first(), median(times),
                *std::max_element(times.cbegin(), times.cend()));
    std::printf("  median: cursor move %.2f ms, page filled %.2f ms, painted %.2f ms\n",
                median(moves), median(fills), median(paints));
    // The 30 ms goal is only printed; the exit code is 0 whatever the times.
    return 0;
}
