#pragma once

class QCoreApplication;
class QString;

namespace quenbrook {

// Which language InstallTranslators loads: the user's, or English whatever the locale says.
enum class Language { Locale, English };

// Loads the program's translation `catalogue` (quenbrook, quenbrook-convert) and Qt's own (for the standard
// buttons and dialogs) for the user's language, as the system locale gives it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Under English, or a language without a translation, the texts stay as written but
// for the English forms of counted words, where the catalogue has an English file (`catalogue`_en).
void InstallTranslators(QCoreApplication& application, const QString& catalogue,
                        Language language = Language::Locale);

// Whether the locale for messages (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, C.UTF-8 included,
// or not set at all. gettext then ignores LANGUAGE and speaks English; Qt does not.
bool MessagesLocaleIsC();

} // namespace quenbrook
