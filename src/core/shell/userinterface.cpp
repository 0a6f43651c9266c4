#include "core/shell/userinterface.h"

#include <cstdio>

namespace korvo::core {

void ScriptedUserInterface::showMessage(const QString &caption, const QString &text, Icon icon)
{
    messages.append({caption, text, icon});
}

bool ScriptedUserInterface::askYesNo(const QString &, const QString &text)
{
    questions.append(text);
    if (yesNoAnswers.empty())
        return defaultYes;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUserInterface::askText(const QString &, const QString &prompt,
                                                      const QString &, bool)
{
    questions.append(prompt);
    if (textAnswers.empty())
        return std::nullopt;
    auto answer = textAnswers.front();
    textAnswers.pop_front();
    return answer;
}

void ScriptedUserInterface::showRollup(int, int, int meldung, const QString &, const QString &)
{
    rollups.append(meldung);
    rollupVisible = true;
}

void ScriptedUserInterface::hideRollup()
{
    rollupVisible = false;
}

void ScriptedUserInterface::setBusy(bool b)
{
    busy = b;
}

QStringList ScriptedUserInterface::messageTexts() const
{
    QStringList texts;
    for (const Shown &m : messages)
        texts.append(m.text);
    return texts;
}

void ConsoleUserInterface::showMessage(const QString &, const QString &text, Icon)
{
    // The whole text: fputs would stop at a NUL from a field.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_out);
    std::fputc('\n', m_out);
    std::fflush(m_out);
}

bool ConsoleUserInterface::askYesNo(const QString &, const QString &)
{
    return m_answerYes;
}

std::optional<QString> ConsoleUserInterface::askText(const QString &, const QString &,
                                                     const QString &, bool)
{
    return std::nullopt;
}

} // namespace korvo::core
