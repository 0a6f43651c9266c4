#pragma once

// A user interface for tests: answers from a script and records what was shown.

#include "core/shell/userinterface.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace korvo::core {

class ScriptedUserInterface final : public UserInterface
{
public:
    struct Shown
    {
        QString caption;
        QString text;
        Icon icon;
    };

    void showMessage(const QString &caption, const QString &text, Icon icon) override
    {
        messages.append({caption, text, icon});
    }
    using UserInterface::askYesNo;
    bool askYesNo(const QString &, const QString &text, DefaultAnswer defaultAnswer) override
    {
        questions.append(text);
        defaultAnswers.append(defaultAnswer);
        if (yesNoAnswers.empty())
            return defaultYes;
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    std::optional<QString> askText(const QString &, const QString &prompt, const QString &,
                                   bool) override
    {
        questions.append(prompt);
        if (textAnswers.empty() || !textAnswers.front()) {
            if (!textAnswers.empty())
                textAnswers.pop_front();
            return std::nullopt;
        }
        // Taken as a QString: GCC 12 warns wrongly about a copied std::optional<QString>.
        QString answer = *textAnswers.front();
        textAnswers.pop_front();
        return answer;
    }
    void showNotice(const korvo::core::Notice &notice) override
    {
        notices.append(notice.kind);
        noticeVisible = true;
    }
    void hideNotice() override { noticeVisible = false; }
    void setBusy(bool b) override { busy = b; }

    // Scripted answers, taken in order; when empty, questions answer defaultYes and
    // inputs answer std::nullopt.
    std::deque<bool> yesNoAnswers;
    std::deque<std::optional<QString>> textAnswers;
    bool defaultYes = true;

    QList<Shown> messages;                    // message boxes in order
    QStringList questions;                    // texts of yes/no questions and input prompts
    QList<korvo::core::Notice::Kind> notices; // kind of each pop-up shown
    bool noticeVisible = false;
    QList<DefaultAnswer> defaultAnswers; // the Enter button of each yes/no question
    bool busy = false;

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Shown &m : messages)
            texts.append(m.text);
        return texts;
    }
};

} // namespace korvo::core
