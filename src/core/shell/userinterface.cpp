#include "core/shell/userinterface.h"

#include <cstdio>

namespace korvo::core {

void ConsoleUserInterface::showMessage(const QString &, const QString &text, Icon)
{
    // The whole text: fputs would stop at a NUL from a field.
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_out);
    std::fputc('\n', m_out);
    std::fflush(m_out);
}

bool ConsoleUserInterface::askYesNo(const QString &, const QString &, DefaultAnswer)
{
    return m_answerYes;
}

std::optional<QString> ConsoleUserInterface::askText(const QString &, const QString &,
                                                     const QString &, bool)
{
    return std::nullopt;
}

} // namespace korvo::core
