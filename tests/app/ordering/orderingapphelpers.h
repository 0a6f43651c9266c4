#pragma once

// The desktop program on a home of its own, for the ordering window tests: settings written
// before the start, rows put into its database with a plain second connection.

#include "app/shell/desktopapp.h"
#include "app/shell/mainwindow.h"
#include "core/shell/configstore.h"
#include "core/shell/language.h"
#include "core/shell/paths.h"
#include "support/databasefixture.h"
#include "support/scripteduserinterface.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace korvo::test {

class OrderingRun final
{
public:
    OrderingRun()
        : m_dir(std::make_unique<QTemporaryDir>())
        , m_home(m_dir->path() + QStringLiteral("/home/"))
    {
        QDir(core::Paths(m_home).localFolder()).removeRecursively();
    }
    ~OrderingRun()
    {
        if (m_app) {
            ui.defaultYes = true;
            m_app->mainWindow().close();
        }
        m_app.reset();
        QDir(core::Paths(m_home).localFolder()).removeRecursively();
    }
    OrderingRun(const OrderingRun &) = delete;
    OrderingRun &operator=(const OrderingRun &) = delete;

    QString home() const { return m_home; }

    // bank6.cfg with the changes, before the start.
    void writeConfig(const std::function<void(core::Config &)> &change)
    {
        QDir().mkpath(m_home);
        core::Config config;
        core::Language language;
        core::ConfigStore store(config, language);
        store.load(m_home, QStringLiteral("abc"));
        change(config);
        QVERIFY(store.save());
    }
    // Access control in force; the login dialog then asks at the start.
    void writeAccessControl()
    {
        QDir().mkpath(m_home);
        QSettings ini(m_home + QStringLiteral("korvo.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Access/Enabled"), true);
        ini.sync();
    }

    app::DesktopApp &start()
    {
        m_app = std::make_unique<app::DesktopApp>(core::Paths(m_home), &ui, QSize(1280, 900));
        m_app->start();
        return *m_app;
    }
    app::DesktopApp &app() { return *m_app; }
    app::MainWindow &window() { return m_app->mainWindow(); }

    // Statements on the started program's database, the way another workstation writes.
    bool raw(const QStringList &statements)
    {
        RawConnection r(m_home + core::Database::fileName());
        return r.exec(statements);
    }

    core::ScriptedUserInterface ui;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_home;
    std::unique_ptr<app::DesktopApp> m_app;
};

// Runs f on the next modal dialog once it is up (the caller then enters exec()).
inline void whenModal(std::function<void(QWidget *)> f, int triesLeft = 200)
{
    QTimer::singleShot(10, qApp, [f, triesLeft] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            f(modal);
            return;
        }
        if (triesLeft > 0)
            whenModal(f, triesLeft - 1);
    });
}

} // namespace korvo::test
