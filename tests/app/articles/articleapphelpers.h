#pragma once

// An installation in a temporary folder with an article browser on a stand-in main window,
// for the article window tests.

#include "../support/stackpagehost.h"
#include "app/articles/articlebrowser.h"
#include "app/articles/articlegridpage.h"
#include "core/data/cursor.h"
#include "core/data/database.h"
#include "core/shell/installation.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "core/shell/session.h"
#include "support/scripteduserinterface.h"

#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantMap>

#include <memory>

namespace korvo::test {

// One run of the program on an installation folder: installation, session, host, browser.
class ArticleRun final
{
public:
    explicit ArticleRun(const QString &folder)
    {
        language = std::make_unique<core::Language>();
        inst = std::make_unique<core::Installation>(core::Paths(folder), ui, *language);
        inst->loadConfiguration(core::Installation::Upgrade::Never);
        session = std::make_unique<core::Session>();
        session->updateStrings();
        host = std::make_unique<StackPageHost>(*session);
        browser = std::make_unique<app::ArticleBrowser>(*inst, *session, ui, *host);
        host->place({{korvo::core::Page::ArticleGrid, browser->gridPage()}},
                    [b = browser.get()](korvo::core::Page page) { b->pageShown(page); });
    }
    ~ArticleRun()
    {
        browser.reset();
        host.reset();
        session.reset();
        inst.reset();
        language.reset();
    }

    bool isOk() const { return inst->databaseOpen(); }

    // A new article with the given fields; its Nr, or -1.
    qint64 add(const QVariantMap &fields)
    {
        core::Cursor c(inst->database(), QStringLiteral("bank1"));
        if (!c.open() || !c.append())
            return -1;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
            if (!c.setValue(it.key(), it.value()))
                return -1;
        }
        return c.post() ? c.currentKey() : -1;
    }

    app::ArticleGridPage &grid() { return *browser->gridPage(); }

    core::ScriptedUserInterface ui;
    std::unique_ptr<core::Language> language;
    std::unique_ptr<core::Installation> inst;
    std::unique_ptr<core::Session> session;
    std::unique_ptr<StackPageHost> host;
    std::unique_ptr<app::ArticleBrowser> browser;
};

} // namespace korvo::test
