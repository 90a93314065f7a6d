#pragma once

#include <QLocale>
#include <QString>

// The program's translations and Qt's own (standard buttons, the file dialog), installed
// on the running application object for the user's languages.
namespace Translations
{

// The folder the program's translations are built into.
inline const QString BuiltInFolder = QStringLiteral(":/i18n");

// Walks the locale's interface languages in the user's order and installs the first the
// program speaks, with Qt's translation for that language. English, or no language the
// program has, installs nothing: the program's texts are English. Returns the language
// installed (e.g. "de"), or an empty string.
QString install(const QLocale &locale = QLocale::system(), const QString &folder = BuiltInFolder);

// Installs one translation file of the program, and Qt's for the given language when
// it has one. Returns false, installing nothing, when the file cannot be loaded.
bool installFile(const QString &path, const QString &qtLanguage);

// Removes every translation installed here, so the program speaks English again.
void removeAll();

} // namespace Translations
