/*
 * Checks the German and Spanish translation files and the language the program ends up speaking.
 * Two tests read the files through readTranslationFile(): one after lupdate has merged the current
 * sources into a temporary copy, the other straight from the source folder, comparing each
 * translation with its English text. The other two look at the result, first by installing
 * translators in this process and then by starting the program itself with a chosen environment.
 * Both take their expected texts from the translation files, apart from the English ones.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

// The translation files against the sources, what every translation keeps of its
// English text, and the program speaking the user's language.
class TestTranslations final : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a test with its rows by name: the slot ending in _data runs first and fills
    // the table, then the test runs once for each row.
    void everyTextIsTranslatedAndNoneIsLeftOver_data();
    void everyTextIsTranslatedAndNoneIsLeftOver();
    void translationsKeepWhatTheProgramNeeds_data();
    void translationsKeepWhatTheProgramNeeds();
    void languageFollowsTheUser_data();
    void languageFollowsTheUser();
    void programHelpSpeaksTheUsersLanguage_data();
    void programHelpSpeaksTheUsersLanguage();
};

namespace
{

// One message element of a translation file. A text that counts has several translations, one for
// each plural form; any other has a single one.
struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString type; // "", "unfinished", "obsolete" or "vanished"
    QStringList translations;
};

// Reads the file in one forward pass. The error is written only on failure, so the caller must
// pass in an empty string and check it afterwards; the messages read up to the fault are still
// returned.
std::vector<TsMessage> readTranslationFile(const QString &path, QString *error)
{
    std::vector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader reader(&file);
    QString context;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            // The name comes before the messages of its context, so it is remembered and given to
            // each message until the next name.
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, {}, {}});
        } else if (reader.name() == QLatin1String("source")) {
            // This and the branches below fill the message begun last, which relies on these
            // elements standing inside a message element.
            messages.back().source = reader.readElementText();
        } else if (reader.name() == QLatin1String("comment")) {
            messages.back().comment = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            // A finished translation has no type attribute, which gives the empty string here.
            messages.back().type = reader.attributes().value(QLatin1String("type")).toString();
            // Plain text, or the forms of a text that counts.
            QString text;
            // Reads on to the closing tag by hand, because readElementText() would stop with an
            // error at the numerusform children of a counting text.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isCharacters())
                    text += reader.text();
                else if (reader.isStartElement() && reader.name() == QLatin1String("numerusform"))
                    messages.back().translations.append(reader.readElementText());
                else if (reader.isEndElement() && reader.name() == QLatin1String("translation"))
                    break;
            }
            // With plural forms, the gathered text is only the white space between them and is
            // dropped. Without any, it is the translation, even when empty, so an empty one is
            // still seen by the check for it.
            if (messages.back().translations.isEmpty())
                messages.back().translations.append(text);
        }
    }
    if (reader.hasError())
        *error = reader.errorString();
    return messages;
}

QString sourceFile(const QString &language)
{
    return QStringLiteral(LUMENWARD_SOURCE_DIR "/translations/lumenward_%1.ts").arg(language);
}

QString describe(const TsMessage &message)
{
    // Both arguments go in with one call, so a "%1" or "%2" inside the source text is left as it
    // is; chained calls could fill it in.
    return QStringLiteral("%1: \"%2\"").arg(message.context, message.source);
}

// What a text hands to the program beyond its words: its arguments, sorted.
QStringList argumentsOf(const QString &text)
{
    // "%2 of %1" gives "%1" and "%2". A repeated argument is listed as often as it occurs, so a
    // translation that drops one of two is noticed.
    static const QRegularExpression argument(QStringLiteral(R"(%L?\d+|%n)"));
    QStringList found;
    for (QRegularExpressionMatchIterator it = argument.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    // Sorting lets a translation put its arguments in another order than the English text.
    found.sort();
    return found;
}

// How many keyboard shortcuts a text marks with "&" ("&&" shows an ampersand).
int shortcutsIn(QString text)
{
    // Doubled ampersands must go before single ones are counted: "Save && &Close" has one
    // shortcut, not three.
    text.remove(QStringLiteral("&&"));
    // Entities of rich text, such as "&lt;", also begin with an ampersand but mark no shortcut.
    static const QRegularExpression entity(QStringLiteral(R"(&[A-Za-z]+;|&#\d+;)"));
    text.remove(entity);
    return int(text.count(QLatin1Char('&')));
}

} // namespace

void TestTranslations::everyTextIsTranslatedAndNoneIsLeftOver_data()
{
    QTest::addColumn<QString>("language");
    // A new language has to be added here to be checked; the next test uses the same rows.
    for (const char *language : {"de", "es"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// lupdate is run over the sources into a copy of the translation file, as
// update_translations would: a text new in the sources comes in unfinished, a text no
// longer in them stays as obsolete or vanished. Either one fails the test.
void TestTranslations::everyTextIsTranslatedAndNoneIsLeftOver()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    // lupdate rewrites the file it is given, so it works on a copy in a temporary folder and the
    // source folder stays as it was.
    const QString copy = dir.filePath(QStringLiteral("lumenward_%1.ts").arg(language));
    QVERIFY(QFile::copy(sourceFile(language), copy));

    QProcess lupdate;
    // Relative folder names in the list below are looked up from here.
    lupdate.setWorkingDirectory(QStringLiteral(LUMENWARD_SOURCE_DIR));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    arguments += QStringLiteral(LUMENWARD_TRANSLATED_FOLDERS).split(QLatin1Char(','));
    arguments += {QStringLiteral("-ts"), copy};
    lupdate.start(QStringLiteral(LUMENWARD_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not end");
    const QString complaints = QString::fromLocal8Bit(lupdate.readAllStandardError());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, qPrintable(complaints));
    // lupdate's warnings name texts it cannot take (tr() in a class without Q_OBJECT, a
    // text built at run time).
    QVERIFY2(complaints.trimmed().isEmpty(), qPrintable(complaints));

    QString error;
    const std::vector<TsMessage> messages = readTranslationFile(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty list would pass both checks below without having tested anything.
    QVERIFY(!messages.empty());
    QStringList unfinished;
    QStringList leftOver;
    for (const TsMessage &message : messages) {
        if (message.type == QLatin1String("unfinished"))
            unfinished.append(describe(message));
        else if (message.type == QLatin1String("obsolete") || message.type == QLatin1String("vanished"))
            leftOver.append(describe(message));
    }
    // The count covers all such texts, but only the first 30 are listed to keep the message
    // readable. The number is filled in before the list is joined on, so a "%1" within a listed
    // text stays intact.
    QVERIFY2(
        unfinished.isEmpty(),
        qPrintable(QStringLiteral("%1 texts without a finished translation (build update_translations, then "
                                  "translate them):\n")
                       .arg(unfinished.size()) +
                   unfinished.mid(0, 30).join(QLatin1Char('\n'))));
    QVERIFY2(leftOver.isEmpty(),
             qPrintable(QStringLiteral("%1 texts no longer in the sources (build update_translations):\n")
                            .arg(leftOver.size()) +
                        leftOver.mid(0, 30).join(QLatin1Char('\n'))));
}

// Qt Test looks for rows under this test's own name, so the slot exists only to pass on the shared
// table.
void TestTranslations::translationsKeepWhatTheProgramNeeds_data()
{
    everyTextIsTranslatedAndNoneIsLeftOver_data();
}

// A translation hands the program the same arguments, keeps the window-modified marker
// and marks a shortcut where the English text does.
void TestTranslations::translationsKeepWhatTheProgramNeeds()
{
    QFETCH(QString, language);
    QString error;
    const std::vector<TsMessage> messages = readTranslationFile(sourceFile(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList wrong;
    for (const TsMessage &message : messages) {
        // Each plural form is checked by itself against the one English text, so an "%n" there has
        // to appear in all the forms.
        for (const QString &translation : message.translations) {
            QString why;
            // Only the first reason found is reported for a translation; a second fault shows once
            // the first is mended.
            if (translation.trimmed().isEmpty())
                why = QStringLiteral("empty");
            else if (argumentsOf(translation) != argumentsOf(message.source))
                why = QStringLiteral("arguments %1 instead of %2")
                          .arg(argumentsOf(translation).join(QLatin1Char(' ')),
                               argumentsOf(message.source).join(QLatin1Char(' ')));
            else if (translation.contains(QStringLiteral("[*]")) !=
                     message.source.contains(QStringLiteral("[*]")))
                why = QStringLiteral("the [*] marker");
            else if (shortcutsIn(translation) != shortcutsIn(message.source))
                why = QStringLiteral("%1 shortcuts instead of %2")
                          .arg(shortcutsIn(translation))
                          .arg(shortcutsIn(message.source));
            if (!why.isEmpty())
                wrong.append(QStringLiteral("%1 -> \"%2\": %3").arg(describe(message), translation, why));
        }
    }
    // The faults are gathered and reported together, so one run shows them all.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// An empty language means that no translation is expected and the texts stay English. The regional
// rows, such as de_AT, check that a locale without a file of its own gets the one for its
// language.
void TestTranslations::languageFollowsTheUser_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de";
    QTest::newRow("Spanish") << "es_ES"
                             << "es";
    QTest::newRow("Mexican Spanish") << "es_MX"
                                     << "es";
    QTest::newRow("English") << "en_US"
                             << "";
    QTest::newRow("British English") << "en_GB"
                                     << "";
    QTest::newRow("French, which the program does not speak") << "fr_FR"
                                                              << "";
    QTest::newRow("C") << "C"
                       << "";
}

// The program's own translation for the locale, and Qt's with it, so that standard
// buttons speak the same language; English otherwise.
void TestTranslations::languageFollowsTheUser()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    const QString folder = QStringLiteral(LUMENWARD_TRANSLATIONS_DIR);
    // The result is the code of the language installed, compared with the row's and empty for
    // English.
    QCOMPARE(Translations::install(QLocale(locale), folder), language);

    // A text of the program's, and the one of Qt's standard buttons.
    const QString cancelInQt = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (language.isEmpty()) {
        QCOMPARE(cancelInQt, QStringLiteral("Cancel"));
    } else {
        QString error;
        const std::vector<TsMessage> messages = readTranslationFile(sourceFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Picks a text whose lookup proves something. It must be finished, need no disambiguating
        // comment or count, since the call below passes neither, and differ from its source: with
        // no translator installed, translate() returns the source, and an equal translation would
        // pass unnoticed.
        const auto some = std::find_if(messages.begin(), messages.end(), [](const TsMessage &message) {
            return message.type.isEmpty() && message.comment.isEmpty() && message.translations.size() == 1 &&
                   message.translations.front() != message.source;
        });
        QVERIFY2(some != messages.end(), "no translated text to look up");
        QCOMPARE(QCoreApplication::translate(some->context.toUtf8().constData(),
                                             some->source.toUtf8().constData()),
                 some->translations.front());
        QVERIFY2(cancelInQt != QStringLiteral("Cancel"), "Qt's own translation is not installed");
    }
    // The rows share one process, so the translators must go before the next row; the check after
    // it shows that Qt's button text is English again.
    Translations::removeAll();
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestTranslations::programHelpSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    // The rows set one variable each, so that LANG and LANGUAGE are each shown to work alone.
    QTest::newRow("German from LANG") << "de"
                                      << "LANG"
                                      << "de_DE.UTF-8";
    QTest::newRow("Spanish from LANGUAGE") << "es"
                                           << "LANGUAGE"
                                           << "es";
    QTest::newRow("English") << ""
                             << "LANG"
                             << "en_GB.UTF-8";
}

// The program itself, with its translations built in: --help in the user's language,
// the option names as they are.
void TestTranslations::programHelpSpeaksTheUsersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    // Must match the program's own description letter for letter: it is looked up as a source text
    // in the translation file and, for English, expected in the output as it stands.
    const char *description =
        "Edits the characters, party, items, spells and settings of Lumenward save states.";
    QString expected = QString::fromLatin1(description);
    if (!language.isEmpty()) {
        QString error;
        const std::vector<TsMessage> messages = readTranslationFile(sourceFile(language), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Found by its source text alone, so the test does not depend on the context the program
        // keeps it in.
        const auto found = std::find_if(messages.begin(), messages.end(),
                                        [&](const TsMessage &message) { return message.source == expected; });
        QVERIFY2(found != messages.end() && !found->translations.isEmpty(),
                 "the description is not translated");
        expected = found->translations.front();
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The environment of whoever runs the tests could outweigh the row's variable, as LC_ALL does
    // LANG, so all four are removed before one is set.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(variable, value);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMENWARD_EXECUTABLE), {QStringLiteral("--help")});
    // A program that went on into its event loop instead of ending after the help would run into
    // this limit of ten seconds.
    QVERIFY2(program.waitForFinished(10000), "the program did not end by itself");
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(out.contains(expected), qPrintable(out));
    // An option name is typed by the user, so it has to read the same in each language.
    QVERIFY2(out.contains(QStringLiteral("--version")), qPrintable(out));
}

// Gives the tests a QCoreApplication, which installed translators need, but no window system, so
// they run without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_Translations.moc"
