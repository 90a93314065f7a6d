/*
 * Splits the filter string that FileChooser offers at ";;" and matches sample file names against
 * the patterns of each part, with no dialog opened. A table gives each name and the emulator that
 * must claim it; the check then walks the filters and compares what they match with what the table
 * wants. A second test pins the exact wording and looks for repeated patterns.
 */
#include "FileChooser.h"

#include <QDir>
#include <QSet>
#include <QTest>

// The open dialog's filters: every emulator's states under its own filter and under
// "All supported save states", and nothing else.
class TestFileChooser final : public QObject
{
    Q_OBJECT

private slots:
    void dialogFilters_data();
    void dialogFilters();
    void dialogTexts();
};

void TestFileChooser::dialogFilters_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("emulator"); // empty: no filter shows it
    for (const char *name : {"game.zs1", "game.zst", "game.zs9"})
        QTest::newRow(name) << name << "ZSNES";
    for (const char *name : {"game.000", "game.009", "game.frz", "game.oops"})
        QTest::newRow(name) << name << "Snes9x";
    for (const char *name : {"game.state", "game.state1", "game.state12", "game.state.auto"})
        QTest::newRow(name) << name << "RetroArch";
    for (const char *name : {"game.mc0", "game.mc9", "game.mca"})
        QTest::newRow(name) << name << "Mednafen";
    QTest::newRow("game.mss") << "game.mss"
                              << "Mesen";
    for (const char *name : {"game.bs1", "game.bs9", "game.bsu", "game.blu"})
        QTest::newRow(name) << name << "ares";
    for (const char *name : {"game.bst", "game.bsz"})
        QTest::newRow(name) << name << "bsnes";
    // Near misses of accepted names, such as game.bs0 beside game.bs1 and game.mcb beside
    // game.mca, catch a pattern that is too wide.
    for (const char *name : {"game.sfc", "game.srm", "game.state.png", "game.010", "game.mcb", "game.bs0"})
        QTest::newRow(name) << name << "";
}

void TestFileChooser::dialogFilters()
{
    QFETCH(QString, name);
    QFETCH(QString, emulator);
    const QStringList filters = FileChooser::filter().split(QStringLiteral(";;"));
    // Nine is the combined filter, one for each of the seven emulators in the table, and "All
    // files".
    QCOMPARE(filters.size(), 9);
    QVERIFY(filters[0].startsWith(QStringLiteral("All supported save states (")));
    // The last filter lists every file, so that a renamed state can be chosen.
    QCOMPARE(filters.back(), QStringLiteral("All files (*)"));
    QVERIFY(QDir::match(filters.back().section(u'(', 1).chopped(1), name));
    for (const QString &filter : filters.first(filters.size() - 1)) {
        // The patterns are what follows the first parenthesis, less the closing one: "ZSNES Save
        // State (*.zs*)" gives "*.zs*".
        const QString patterns = filter.section(u'(', 1).chopped(1);
        const bool shown = QDir::match(patterns.split(u' '), name);
        // An empty emulator must be ruled out first, or the combined filter would be expected to
        // show the name too.
        const bool wanted =
            !emulator.isEmpty() && (filter == filters[0] || filter.startsWith(emulator + u' '));
        QVERIFY2(shown == wanted, qPrintable(filter));
    }
}

void TestFileChooser::dialogTexts()
{
    QCOMPARE(FileChooser::title(), QStringLiteral("Open a Lumenward save state"));
    const QStringList filters = FileChooser::filter().split(QStringLiteral(";;"));
    QCOMPARE(filters.value(1), QStringLiteral("ZSNES Save State (*.zs*)"));
    // No filter names a pattern twice, the first one (every pattern) included.
    for (const QString &filter : filters) {
        const QStringList patterns = filter.section(u'(', 1).chopped(1).split(u' ');
        QVERIFY2(QSet<QString>(patterns.begin(), patterns.end()).size() == patterns.size(),
                 qPrintable(filter));
    }
}

QTEST_MAIN(TestFileChooser)
#include "tst_FileChooser.moc"
