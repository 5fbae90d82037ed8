/*
 * Installs at most one translator for the program's catalogue, then Qt's own translator from Qt's
 * translation folder. Each translator is parented to the application, so a loaded one lives as
 * long as the application does. MessagesLocaleIsC reads the messages locale from the environment
 * alone.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <string_view>

namespace quenbrook {

void InstallTranslators(QCoreApplication& application, const QString& catalogue, Language language)
{
    // Language::English forces an English QLocale, whatever the system says; otherwise the
    // system's locale decides which file load() looks for.
    const QLocale locale = language == Language::English ? QLocale(QLocale::English) : QLocale();
    // Installed programs find their translations under share/, a build tree beside the executable.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList places = {programDir + QStringLiteral("/../share/quenbrook/translations"),
                                programDir + QStringLiteral("/translations")};
    for (const QString& place : places) {
        auto* own = new QTranslator(&application);
        // The locale's own file first, then the catalogue's English file. A folder with neither is
        // skipped and its translator deleted, and the first folder that loads one ends the search.
        if (own->load(locale, catalogue, QStringLiteral("_"), QDir::cleanPath(place)) ||
            own->load(catalogue + QStringLiteral("_en"), QDir::cleanPath(place))) {
            QCoreApplication::installTranslator(own);
            break;
        }
        delete own;
    }
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

bool MessagesLocaleIsC()
{
    // The first variable set to a non-empty value decides alone: with LC_ALL unset and
    // LC_MESSAGES=C.UTF-8 the answer is true even if LANG names another language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view name(value);
        return name == "C" || name == "POSIX" || name.starts_with("C.");
    }
    // None of the three is set, which counts as the C locale.
    return true;
}

} // namespace quenbrook
