#pragma once

#include "core/shell/notice.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace korvo::core {

// The one door through which core code talks to the user: message boxes, yes/no
// questions, input boxes, the notification pop-up and the busy cursor. The desktop
// program implements it with real dialogs; batch mode prints.
class UserInterface
{
public:
    enum class Icon {
        None,
        Information,
        Warning,
        Critical,
        Question
    };
    // The button Enter presses: No for every question whose Yes destroys something.
    enum class DefaultAnswer {
        Yes,
        No
    };

    virtual ~UserInterface() = default;

    virtual void showMessage(const QString &caption, const QString &text, Icon icon) = 0;
    // True for "yes".
    virtual bool askYesNo(const QString &caption, const QString &text,
                          DefaultAnswer defaultAnswer) = 0;
    bool askYesNo(const QString &caption, const QString &text)
    {
        return askYesNo(caption, text, DefaultAnswer::Yes);
    }
    // std::nullopt when the user cancels.
    virtual std::optional<QString> askText(const QString &caption, const QString &prompt,
                                           const QString &initial, bool password) = 0;
    // The notification pop-up at the bottom right of the screen.
    virtual void showNotice(const Notice &notice) = 0;
    virtual void hideNotice() = 0;
    virtual void setBusy(bool busy) = 0;

    // The common "Korvo Info:" box with the warning icon.
    void showWarning(const QString &text)
    {
        showMessage(QStringLiteral("Korvo Info:"), text, Icon::Warning);
    }
};

// Shows nothing: for a run that reports its failures itself (the report batch). Questions
// take the given default answer.
class SilentUserInterface final : public UserInterface
{
public:
    explicit SilentUserInterface(bool answerYes = true)
        : m_answerYes(answerYes)
    { }

    void showMessage(const QString &, const QString &, Icon) override { }
    using UserInterface::askYesNo;
    bool askYesNo(const QString &, const QString &, DefaultAnswer) override { return m_answerYes; }
    std::optional<QString> askText(const QString &, const QString &, const QString &, bool) override
    {
        return std::nullopt;
    }
    void showNotice(const Notice &) override { }
    void hideNotice() override { }
    void setBusy(bool) override { }

private:
    bool m_answerYes;
};

// Batch mode: every message box becomes one line on the given stream (standard output by
// default); questions take their default answer.
class ConsoleUserInterface final : public UserInterface
{
public:
    explicit ConsoleUserInterface(std::FILE *out = stdout, bool answerYes = false)
        : m_out(out)
        , m_answerYes(answerYes)
    { }

    void showMessage(const QString &caption, const QString &text, Icon icon) override;
    using UserInterface::askYesNo;
    bool askYesNo(const QString &caption, const QString &text, DefaultAnswer) override;
    std::optional<QString> askText(const QString &caption, const QString &prompt,
                                   const QString &initial, bool password) override;
    void showNotice(const Notice &) override { }
    void hideNotice() override { }
    void setBusy(bool) override { }

private:
    std::FILE *m_out;
    bool m_answerYes;
};

} // namespace korvo::core
