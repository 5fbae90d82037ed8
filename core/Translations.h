#pragma once

class QCoreApplication;
class QString;

namespace quenbrook {

// Loads the program's translation `catalogue` (quenbrook, quenbrook-convert) and Qt's own (for the standard
// buttons and dialogs) for the user's language, as the system locale gives it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Nothing is loaded for English or a language without a translation: the texts stay as
// written.
void InstallTranslators(QCoreApplication& application, const QString& catalogue);

// Whether the locale for messages (LC_ALL, else LC_MESSAGES, else LANG) is C or POSIX, C.UTF-8 included,
// or not set at all. gettext then ignores LANGUAGE and speaks English; Qt does not.
bool MessagesLocaleIsC();

} // namespace quenbrook
