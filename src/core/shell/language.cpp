/*
 * Keeps one Qt translator installed for the active language, replacing it on each switch and
 * removing it on destruction, and picks the locale for dates and numbers.
 */
#include "core/shell/language.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace korvo::core {

Language::Language(QObject *parent)
    : QObject(parent)
{ }

Language::~Language()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void Language::setActive(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    // An unchanged choice returns early, except language 2 or 3 without a translator, which
    // retries the load.
    if (language == m_active && (language == 1 || m_translator))
        return;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    m_active = language;

    if (language > 1) {
        auto translator = std::make_unique<QTranslator>();
        bool loaded = false;
        if (language == 3 && !m_userFolder.isEmpty()) {
            // The folder is prefixed as it stands, so it must end with its separator.
            const QString own = m_userFolder + QStringLiteral("korvo_user.qm");
            if (QFileInfo::exists(own))
                loaded = translator->load(own);
        }
        if (!loaded) {
            const QString name =
                language == 2 ? QStringLiteral("korvo_en") : QStringLiteral("korvo_user");
            loaded = translator->load(name, QStringLiteral(":/i18n"));
        }
        // When no file loads, m_active still changes and the texts stay German.
        if (loaded) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        }
    }
    emit changed(m_active);
}

QLocale programLocale(int sprache, const QLocale &system)
{
    // Any real system language wins; only the C locale falls back to the program language.
    if (system.language() != QLocale::C)
        return system;
    return sprache == 2 ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                        : QLocale(QLocale::German, QLocale::Germany);
}

} // namespace korvo::core
