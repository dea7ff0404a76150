// The program's texts in the user's language: the translation chosen from the locale's environment and
// installed in the application.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The languages the user asked for, best first, as the locale's environment names them: LANGUAGE (a
// list separated by ":") unless the messages' locale is C or POSIX, then LC_ALL, LC_MESSAGES and LANG,
// the first that is set. "de_DE.UTF-8@euro" gives "de_DE".
QStringList LanguagesFromEnvironment(const QProcessEnvironment& env);

// The language of the program's translation that suits the languages best: "de_AT" takes "de" when
// there is no "de_AT". Empty for English: no translation, or English asked for before any other.
QString ChooseTranslation(const QStringList& languages);

// The file of the program's translation for a language (built into the program).
QString TranslationFile(const QString& language);

// Installs the program's translation for the languages (and Qt's own for its standard buttons when the
// system has it), replacing any installed before; returns the chosen language, empty for English.
QString InstallTranslations(const QStringList& languages);
// The same for the languages of the process's environment.
QString InstallTranslations();
