#pragma once

// The main window as far as a group of pages sees it: twelve pages in a stack, the page
// title and the title bar. Tests place their real pages at their indexes; the other places
// hold empty widgets.

#include "app/shell/pagehost.h"
#include "core/shell/session.h"

#include <QFile>
#include <QHBoxLayout>
#include <QMap>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace korvo::test {

// In test mode the local folder lies under HOME: a HOME of our own keeps a test's layout
// files apart from other tests running at the same time.
inline void useOwnHome(const QTemporaryDir &home)
{
    QVERIFY(home.isValid());
    qputenv("HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(true);
}

class StackPageHost final : public app::PageHost
{
public:
    explicit StackPageHost(core::Session &session)
        : m_session(session)
    {
        window.resize(1000, 640);
        auto *layout = new QHBoxLayout(&titleBar);
        layout->setContentsMargins(0, 0, 0, 0);
    }

    // Fills the stack, shows the window and calls pageShown on every page change.
    void place(const QMap<core::Page, QWidget *> &pages, std::function<void(core::Page)> pageShown)
    {
        m_pageShown = std::move(pageShown);
        for (int i = 0; i < core::kPageCount; ++i) {
            QWidget *page = pages.value(core::pageAt(i), nullptr);
            if (!page) {
                page = new QWidget;
                page->setObjectName(QStringLiteral("page") + QString::number(i));
            }
            stack.addWidget(page);
        }
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(&titleBar);
        layout->addWidget(&stack, 1);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void showPage(core::Page page) override
    {
        stack.setCurrentIndex(core::pageIndex(page));
        shown.append(page);
        if (m_pageShown)
            m_pageShown(page);
    }
    core::Page currentPage() const override { return core::pageAt(stack.currentIndex()); }
    void backToDesktop() override
    {
        m_session.setMode(korvo::core::Mode::Idle);
        showPage(core::Page::Desktop);
    }
    void setPageTitle(const QString &text) override { title = text; }
    void addTitleBarWidget(QWidget *widget) override { titleBar.layout()->addWidget(widget); }
    void showStatusMessage(const QString &text) override { statusMessages.append(text); }

    QWidget window;
    QStackedWidget stack;
    QWidget titleBar;
    QString title;
    QList<core::Page> shown;
    QStringList statusMessages;

private:
    core::Session &m_session;
    std::function<void(core::Page)> m_pageShown;
};

} // namespace korvo::test
