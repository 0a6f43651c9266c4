#pragma once

#include <QString>

namespace korvo::core {

class UserInterface;

// Opens a file, folder or web/mail address with the desktop's default
// application, and reports a failure with the text for its result code.
class DesktopOpener final
{
public:
    // Result codes as the open action reports them: above 32 means success.
    static constexpr int Opened = 42;
    static constexpr int FileNotFound = 2;
    static constexpr int PathNotFound = 3;
    static constexpr int NoAssociation = 31;

    explicit DesktopOpener(UserInterface &ui, const QString &caption = QStringLiteral("Korvo"));

    // Opens target without showing anything; returns the result code.
    static int open(const QString &target);
    // Opens target; on failure shows a plain message box with errorText(). True on success.
    bool openWithDesktop(const QString &target) const;

    // The message for a result code of 32 or below; target itself for a code without text.
    static QString errorText(int code, const QString &target);

private:
    UserInterface &m_ui;
    QString m_caption;
};

} // namespace korvo::core
