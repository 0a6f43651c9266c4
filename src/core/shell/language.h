#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <memory>

namespace korvo::core {

// The active language of all windows: 1 "Deutsch" (the source texts), 2 "Englisch",
// 3 "User". Switching installs the matching Qt translator; Qt then sends every widget a
// LanguageChange event, so all windows change at once. An untranslated text shows German.
class Language final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Language)

public:
    explicit Language(QObject *parent = nullptr);
    ~Language() override;

    int active() const { return m_active; }
    // Values outside 1..3 select 1.
    void setActive(int language);

    // A user language file "korvo_user.qm" in this folder replaces the built-in one.
    void setUserLanguageFolder(const QString &folder) { m_userFolder = folder; }

signals:
    void changed(int language);

private:
    int m_active = 1;
    QString m_userFolder;
    std::unique_ptr<QTranslator> m_translator;
};

// The locale of dates and numbers: the system's, or the program language's when the
// system has none (C or POSIX): German for 1 and 3, English for 2.
QLocale programLocale(int sprache, const QLocale &system = QLocale::system());

} // namespace korvo::core
