#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <vector>

namespace
{

// Owned by the application object, so they go with it; the list lets removeAll find them.
std::vector<QPointer<QTranslator>> &installed()
{
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

bool installTranslator(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Qt looks for name.qm, then name itself (a whole file name), then drops "_suffix"
    // parts one by one: "lumenward_de_AT" finds lumenward_de.qm.
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed().emplace_back(translator);
    return true;
}

void installQtTranslation(const QString &language)
{
    if (!language.isEmpty())
        installTranslator(QStringLiteral("qtbase_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace

namespace Translations
{

QString install(const QLocale &locale, const QString &folder)
{
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // The program's own language: nothing to install, and a later language in the
        // list must not win over it.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        if (installTranslator(QStringLiteral("lumenward_") + language, folder)) {
            installQtTranslation(language);
            return language.section(QLatin1Char('_'), 0, 0);
        }
    }
    return {};
}

bool installFile(const QString &path, const QString &qtLanguage)
{
    if (!installTranslator(path, QString()))
        return false;
    installQtTranslation(qtLanguage);
    return true;
}

void removeAll()
{
    for (const QPointer<QTranslator> &translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}

} // namespace Translations
