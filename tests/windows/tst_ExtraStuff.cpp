/*
 * Drives the ExtraStuff editor window through its own controls and checks what it shows and what a
 * save leaves in the state file. Each test builds file bytes from plainState(), changes the fields
 * it cares about, and passes them to openEditor(), which writes the file, loads it in a new
 * MainForm and opens the editor. The tests that save then click the button and compare the entire
 * file with an expected copy, so a stray write at another offset fails too. The form, the file
 * path and the temporary folder are shared members, and cleanup() drops the form between runs.
 */
#include "ExtraStuff.h"
#include "FileChooser.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

// Offsets of the fields, as the file lays them out.
constexpr qint64 SecretAt = 6491;
constexpr qint64 SpeedAt = 6551;
constexpr qint64 WindowAt = 6552;
constexpr qint64 BackgroundAt = 6553;
constexpr qint64 SoundAt = 6554;
// Gold takes three bytes, 6557 to 6559, right up to the sprite byte at 6560, so a replacement for
// it must be exactly three bytes long.
constexpr qint64 GoldAt = 6557;
constexpr qint64 SpriteAt = 6560;

// A state file in which every field holds a value that has its row and that a
// save without changes writes back as it is.
QByteArray plainState()
{
    QByteArray bytes = Fixture::patterned();
    Fixture::putByte(bytes, SoundAt, 0);
    Fixture::putByte(bytes, WindowAt, 1);
    Fixture::putByte(bytes, SpeedAt, 2);
    // Three different bytes, none of them 15: "Max Gold" starts unticked, and bytes written in the
    // wrong order would show in a file comparison.
    Fixture::putByte(bytes, GoldAt, 3);
    Fixture::putByte(bytes, GoldAt + 1, 4);
    Fixture::putByte(bytes, GoldAt + 2, 5);
    Fixture::putByte(bytes, BackgroundAt, 1);
    // With 0 here "Enable Secret/Pippin" starts unticked, so one click in tickingBoxesWrites()
    // ticks it.
    Fixture::putByte(bytes, SecretAt, 0);
    // Not 0, because bytes 0 and 1 both show as "Corra"; 5 belongs to one row.
    Fixture::putByte(bytes, SpriteAt, 5);
    return bytes;
}

} // namespace

class tst_ExtraStuff final : public QObject
{
    Q_OBJECT

private:
    // Declared before m_form, so it is destroyed after it: members go in reverse order, and the
    // folder outlives a form that still has a file from it loaded.
    QTemporaryDir m_dir;
    std::unique_ptr<MainForm> m_form;
    QString m_path;

    // Loads into the existing form and leaves m_path alone. Tests call it directly to change the
    // data under an open editor; m_form must be set.
    void loadFile(const QString &path) { loadOpeningAnyway(*m_form, path); }

    // Loads the bytes as a state file in a fresh main window and opens the editor.
    ExtraStuff *openEditor(const QByteArray &bytes)
    {
        // The file is loaded before the editor opens, so the editor's first fill already comes
        // from these bytes. Callers wrap the call in QVERIFY, which ends the test on a null result
        // before editor() is dereferenced.
        m_form = std::make_unique<MainForm>();
        m_path = Fixture::write(m_dir, QStringLiteral("extra.zs1"), bytes);
        loadFile(m_path);
        return openThroughMenu<ExtraStuff>(*m_form, "mnuExtraStuff");
    }

    // Looked up afresh on each call, so it gives null once the window is gone. It needs a live
    // m_form.
    ExtraStuff *editor() const { return m_form->findChild<ExtraStuff *>(); }
    // Finds by type and object name together; a wrong name or type gives null, which the callers
    // dereference without a check.
    template <typename T> T *control(const QString &name) const { return editor()->findChild<T *>(name); }
    QComboBox *list(const QString &name) const { return control<QComboBox>(name); }
    QCheckBox *checkBox(const QString &name) const { return control<QCheckBox>(name); }

    // The click is handled before mouseClick() returns, so a test can read the file on its next
    // line.
    void save() const { QTest::mouseClick(control<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton); }

    // The pictures that a user would see, by index.
    QList<int> visiblePictures() const
    {
        // Indexes are collected in ascending order, and two pictures on show at once would give
        // two entries, so comparing with a list of one also proves the others hidden.
        QList<int> shown;
        for (int k = 0; k < 4; ++k) {
            // isVisibleTo() asks whether the label would show if the editor did, so the answer
            // does not depend on the editor itself being on screen.
            if (control<QLabel>(QStringLiteral("imgBackgrounds%1").arg(k))->isVisibleTo(editor()))
                shown << k;
        }
        return shown;
    }

private slots:
    // Qt Test runs this after each test function and each data row, failed ones included.
    // Destroying the form takes the editor, its child, along.
    void cleanup() { m_form.reset(); }

    void windowAndControls()
    {
        QVERIFY(openEditor(plainState()));
        QCOMPARE(shownTitle(editor()), QStringLiteral("Extra Stuff"));
        const QList<std::pair<QString, QString>> captions{{"frmMiscOptions0", "Misc Options"},
                                                          {"frmMiscOptions1", "System"},
                                                          {"Frame31", "Menu Background"}};
        for (const auto &[name, caption] : captions)
            QCOMPARE(control<QGroupBox>(name)->title(), caption);
        const QList<std::pair<QString, QString>> labels{{"CharSp", "Character Sprite"},
                                                        {"Label62", "Message Speed"},
                                                        {"Label60", "Window"},
                                                        {"Label61", "Sound"},
                                                        {"Label5", "Menu BG"}};
        for (const auto &[name, caption] : labels)
            QCOMPARE(control<QLabel>(name)->text(), caption);
        QCOMPARE(checkBox(QStringLiteral("chkMaxGold"))->text(), QStringLiteral("Max Gold"));
        QCOMPARE(checkBox(QStringLiteral("chkPippin"))->text(), QStringLiteral("Enable Secret/Pippin"));
        QCOMPARE(withoutMnemonic(control<QPushButton>(QStringLiteral("Command1"))->text()),
                 QStringLiteral("Save to State"));

        // The counts hold for a file whose bytes all have rows, as in plainState(). The sprite
        // list has 31 rows for bytes 1 to 31, so row 30 is byte 31; the other lists count from
        // byte 0.
        const QList<std::pair<QString, int>> rowCounts{{"cmbSprite", 31},
                                                       {"cmbMessageSpeed", 3},
                                                       {"cmbWindow", 4},
                                                       {"cmbSound", 2},
                                                       {"cmbBackground", 4}};
        for (const auto &[name, rows] : rowCounts) {
            QCOMPARE(list(name)->count(), rows);
            QVERIFY(!list(name)->isEditable());
        }
        QCOMPARE(list(QStringLiteral("cmbSprite"))->itemText(30), QStringLiteral("Giant Demon 2"));
    }

    // What a list shows for a stored byte: a byte with no row shows as "Unknown (N)",
    // but the menu background's list stays empty. A save without touching the window
    // writes nothing, so the byte stays as the game left it.
    void storedByteInList_data()
    {
        // Column types must match the streamed values: the offsets are qint64 and the stored bytes
        // int. Qt Test turns the string literals into QString.
        QTest::addColumn<QString>("listName");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        // Bytes 0 and 1 share a row, yet a save without changes must leave 0 as 0 and not turn it
        // into 1.
        QTest::newRow("sprite 0") << "cmbSprite" << SpriteAt << 0 << "Corra";
        QTest::newRow("sprite 1") << "cmbSprite" << SpriteAt << 1 << "Corra";
        QTest::newRow("sprite 31") << "cmbSprite" << SpriteAt << 31 << "Giant Demon 2";
        QTest::newRow("sprite 32") << "cmbSprite" << SpriteAt << 32 << "Unknown (32)";
        QTest::newRow("sprite 255") << "cmbSprite" << SpriteAt << 255 << "Unknown (255)";
        QTest::newRow("sound 1") << "cmbSound" << SoundAt << 1 << "Stereo";
        QTest::newRow("sound 2") << "cmbSound" << SoundAt << 2 << "Unknown (2)";
        QTest::newRow("window 3") << "cmbWindow" << WindowAt << 3 << "Rd";
        QTest::newRow("window 4") << "cmbWindow" << WindowAt << 4 << "Unknown (4)";
        QTest::newRow("speed 0") << "cmbMessageSpeed" << SpeedAt << 0 << "Fast";
        QTest::newRow("speed 3") << "cmbMessageSpeed" << SpeedAt << 3 << "Unknown (3)";
        QTest::newRow("background 2") << "cmbBackground" << BackgroundAt << 2 << "Lisle";
        QTest::newRow("background 9") << "cmbBackground" << BackgroundAt << 9 << "";
    }
    void storedByteInList()
    {
        QFETCH(QString, listName);
        QFETCH(qint64, offset);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        QByteArray bytes = plainState();
        Fixture::putByte(bytes, offset, stored);
        QVERIFY(openEditor(bytes));
        QCOMPARE(list(listName)->currentText(), shown);
        // "Unknown (N)" is a real selected row with an index of 0 or more; index -1 goes with an
        // empty text, as for background 9.
        QCOMPARE(list(listName)->currentIndex() < 0, shown.isEmpty());

        save();
        COMPARE_BYTES(Fixture::read(m_path), bytes);
        // Saving must not move the selection either: an "Unknown (32)" is still there afterwards.
        QCOMPARE(list(listName)->currentText(), shown);
    }

    // Picking a row writes it, also into a byte that had no row, and nothing else
    // in the file changes.
    void chosenRowIsWritten_data()
    {
        QTest::addColumn<QString>("listName");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("saved");
        QTest::newRow("Stereo") << "cmbSound" << SoundAt << 0 << "Stereo" << 1;
        QTest::newRow("Bunny over 9") << "cmbBackground" << BackgroundAt << 9 << "Bunny" << 0;
        QTest::newRow("Gr over 7") << "cmbWindow" << WindowAt << 7 << "Gr" << 2;
        QTest::newRow("Medium over 3") << "cmbMessageSpeed" << SpeedAt << 3 << "Medium" << 1;
        QTest::newRow("Giant Demon 2 over 0") << "cmbSprite" << SpriteAt << 0 << "Giant Demon 2" << 31;
        // "Corra" stands for 0 and 1 when read, but picking it writes 1.
        QTest::newRow("Corra over 40") << "cmbSprite" << SpriteAt << 40 << "Corra" << 1;
    }
    void chosenRowIsWritten()
    {
        QFETCH(QString, listName);
        QFETCH(qint64, offset);
        QFETCH(int, stored);
        QFETCH(QString, chosen);
        QFETCH(int, saved);
        QByteArray bytes = plainState();
        Fixture::putByte(bytes, offset, stored);
        QVERIFY(openEditor(bytes));
        QComboBox *picked = list(listName);
        // findText() gives -1 for a missing name, which would clear the selection; the comparison
        // that follows catches that before anything is saved.
        picked->setCurrentIndex(picked->findText(chosen));
        QCOMPARE(picked->currentText(), chosen);

        save();
        // Only the byte at this list's offset differs from what was loaded: for "Gr over 7", byte
        // 6552 goes from 7 to 2.
        QByteArray expected = bytes;
        Fixture::putByte(expected, offset, saved);
        COMPARE_BYTES(Fixture::read(m_path), expected);
    }

    // In every row the saved values equal the loaded ones, since the boxes are only read here, not
    // clicked. The explicit length 3 is needed because a plain C string would end at the first
    // zero byte.
    void checkBoxes_data()
    {
        QTest::addColumn<QByteArray>("gold");
        QTest::addColumn<int>("secret");
        QTest::addColumn<bool>("maxGoldTicked");
        QTest::addColumn<bool>("pippinTicked");
        QTest::addColumn<QByteArray>("savedGold");
        QTest::addColumn<int>("savedSecret");
        // Untouched, neither box writes anything: a first gold byte of 15 alone does
        // not tick "Max Gold", and the secret byte keeps its other bits.
        QTest::newRow("gold 15 0 0") << QByteArray("\x0F\x00\x00", 3) << 0 << false << false
                                     << QByteArray("\x0F\x00\x00", 3) << 0;
        QTest::newRow("gold 15 15 15")
            << QByteArray("\x0F\x0F\x0F", 3) << 0 << true << false << QByteArray("\x0F\x0F\x0F", 3) << 0;
        // One byte short of 15 is enough to leave the box unticked, so all three are compared.
        QTest::newRow("gold 14 15 15")
            << QByteArray("\x0E\x0F\x0F", 3) << 0 << false << false << QByteArray("\x0E\x0F\x0F", 3) << 0;
        QTest::newRow("secret 128") << QByteArray("\x01\x02\x03", 3) << 128 << false << true
                                    << QByteArray("\x01\x02\x03", 3) << 128;
        QTest::newRow("secret 1") << QByteArray("\x01\x02\x03", 3) << 1 << false << false
                                  << QByteArray("\x01\x02\x03", 3) << 1;
        // 0x81 contains the 128 bit and still leaves the box unticked: the tick stands for the
        // whole byte being 128, not for one bit.
        QTest::newRow("secret 0x81") << QByteArray("\x01\x02\x03", 3) << 0x81 << false << false
                                     << QByteArray("\x01\x02\x03", 3) << 0x81;
    }
    void checkBoxes()
    {
        QFETCH(QByteArray, gold);
        QFETCH(int, secret);
        QFETCH(bool, maxGoldTicked);
        QFETCH(bool, pippinTicked);
        QFETCH(QByteArray, savedGold);
        QFETCH(int, savedSecret);
        QByteArray bytes = plainState();
        // Replacing three bytes with three keeps the file length and the offsets of the fields
        // behind them.
        bytes.replace(GoldAt, 3, gold);
        Fixture::putByte(bytes, SecretAt, secret);
        QVERIFY(openEditor(bytes));
        QCOMPARE(checkBox(QStringLiteral("chkMaxGold"))->isChecked(), maxGoldTicked);
        QCOMPARE(checkBox(QStringLiteral("chkPippin"))->isChecked(), pippinTicked);

        save();
        QByteArray expected = bytes;
        expected.replace(GoldAt, 3, savedGold);
        Fixture::putByte(expected, SecretAt, savedSecret);
        COMPARE_BYTES(Fixture::read(m_path), expected);
    }

    // Starts from plainState(), where both boxes are unticked, and saves twice in the same window;
    // the same expected bytes serve both saves.
    void tickingBoxesWrites()
    {
        const QByteArray bytes = plainState();
        QVERIFY(openEditor(bytes));
        QTest::mouseClick(checkBox(QStringLiteral("chkPippin")), Qt::LeftButton);
        QTest::mouseClick(checkBox(QStringLiteral("chkMaxGold")), Qt::LeftButton);
        save();
        QByteArray expected = bytes;
        Fixture::putByte(expected, SecretAt, 128);
        expected.replace(GoldAt, 3, QByteArray("\x0F\x0F\x0F", 3));
        COMPARE_BYTES(Fixture::read(m_path), expected);

        // Unticking only means the save leaves the gold alone; the box then shows again
        // what the file holds, the gold at its maximum.
        QTest::mouseClick(checkBox(QStringLiteral("chkMaxGold")), Qt::LeftButton);
        // Proves that the click took effect. Without it, the tick found after the save could be
        // one that was never removed.
        QVERIFY(!checkBox(QStringLiteral("chkMaxGold"))->isChecked());
        save();
        COMPARE_BYTES(Fixture::read(m_path), expected);
        QVERIFY(checkBox(QStringLiteral("chkMaxGold"))->isChecked());
        QVERIFY(!editor()->isWindowModified());
    }

    // The preview changes with the list at once, with no event loop in between: after
    // the read that fills the list, a read of another file, a choice by the program and
    // a choice from the keyboard.
    void previewFollowsTheChosenBackground()
    {
        // The background goes 2, 1, 0, 3, 2. Each step picks a different row from the one before,
        // because QComboBox reports a change of index only when the index really changes.
        QByteArray bytes = plainState();
        Fixture::putByte(bytes, BackgroundAt, 2);
        QVERIFY(openEditor(bytes));
        QCOMPARE(visiblePictures(), QList<int>{2});

        // The pointer is kept across the next load, so the test also relies on the editor staying
        // open with the same list.
        QComboBox *backgrounds = list(QStringLiteral("cmbBackground"));
        Fixture::putByte(bytes, BackgroundAt, 1);
        loadFile(Fixture::write(m_dir, QStringLiteral("other.zs1"), bytes));
        QCOMPARE(backgrounds->currentIndex(), 1);
        QCOMPARE(visiblePictures(), QList<int>{1});

        backgrounds->setCurrentIndex(0);
        QCOMPARE(visiblePictures(), QList<int>{0});
        backgrounds->setCurrentIndex(3);
        QCOMPARE(visiblePictures(), QList<int>{3});
        // With the list closed, the Up key moves the selection one row back, from 3 to 2.
        QTest::keyClick(backgrounds, Qt::Key_Up);
        QCOMPARE(backgrounds->currentIndex(), 2);
        QCOMPARE(visiblePictures(), QList<int>{2});
    }

    // Covers the first fill, with no earlier picture to hide;
    // reloadWithoutBackgroundHidesThePreview() covers the change from a picture to none.
    void noPreviewWithoutBackground()
    {
        QByteArray bytes = plainState();
        Fixture::putByte(bytes, BackgroundAt, 9);
        QVERIFY(openEditor(bytes));
        QCOMPARE(visiblePictures(), QList<int>{});
    }

    // An open window that nothing changes gets no timer events: it costs no processor
    // time while the user looks at it.
    void idleWindowWakesNothing()
    {
        QVERIFY(openEditor(plainState()));
        editor()->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        QTest::qWait(50); // what showing the window started settles

        struct TimerEvents final : QObject {
            QWidget *window = nullptr;
            int count = 0;
            // Installed on the application, the filter sees events for all objects of the main
            // thread, so it must pick out those that belong to the editor.
            bool eventFilter(QObject *receiver, QEvent *event) override
            {
                if (event->type() == QEvent::Timer) {
                    // Walks up the parents because a timer may belong to a child widget or a
                    // QTimer object inside the window. Timers of the main form do not lead to the
                    // editor and are not counted.
                    for (QObject *at = receiver; at; at = at->parent()) {
                        if (at == window) {
                            ++count;
                            break;
                        }
                    }
                }
                // Returning false lets the event go on to its receiver; true would swallow it and
                // change the behaviour being measured.
                return false;
            }
        } timerEvents;
        timerEvents.window = editor();
        qApp->installEventFilter(&timerEvents);
        // The wait sets the reach of the test: a repeating timer of 50 ms would be counted several
        // times, one of a second could go unseen.
        QTest::qWait(200);
        qApp->removeEventFilter(&timerEvents);
        QCOMPARE(timerEvents.count, 0);
    }

    // A file whose background has no row, loaded while the editor shows another
    // file's preview, leaves no picture of the earlier file on show.
    void reloadWithoutBackgroundHidesThePreview()
    {
        // The first file must show picture 3 before the second is loaded, otherwise an empty
        // result at the end would prove nothing about hiding.
        QByteArray first = plainState();
        Fixture::putByte(first, BackgroundAt, 3);
        QVERIFY(openEditor(first));
        QCOMPARE(visiblePictures(), QList<int>{3});

        QByteArray second = plainState();
        Fixture::putByte(second, BackgroundAt, 9);
        loadFile(Fixture::write(m_dir, QStringLiteral("second.zs2"), second));
        QCOMPARE(list(QStringLiteral("cmbBackground"))->currentIndex(), -1);
        QCOMPARE(visiblePictures(), QList<int>{});
    }

    void pictures()
    {
        QVERIFY(openEditor(plainState()));
        for (int k = 0; k < 4; ++k) {
            const QPixmap pixmap = control<QLabel>(QStringLiteral("imgBackgrounds%1").arg(k))->pixmap();
            // A picture that failed to load is a null pixmap of size 0 x 0, so this also catches a
            // missing image.
            QCOMPARE(pixmap.size(), QSize(163, 118));
        }
    }

    void closingEndsTheWindow()
    {
        QVERIFY(openEditor(plainState()));
        // QPointer turns null when the window is destroyed, so it can be tested after the
        // deletion, where a plain pointer would dangle.
        const QPointer<ExtraStuff> window = editor();
        QVERIFY(window->close());
        // Deletion may come later than close() returns, so the check is repeated while events are
        // processed.
        QTRY_VERIFY(!window);
    }

    // A file that cannot take the save: one message naming it, the file as it was,
    // and the window keeps the user's choices.
    void saveOnFileThatCannotServe()
    {
        QVERIFY(openEditor(plainState()));
        list(QStringLiteral("cmbSound"))->setCurrentIndex(1);
        QTest::mouseClick(checkBox(QStringLiteral("chkMaxGold")), Qt::LeftButton);
        // Read before the failing device is set up, so that it holds the file's real bytes.
        const QByteArray before = Fixture::read(m_path);

        // Both objects must exist before save() and last until the end of the function. The
        // choices above are made first, so the save has something to write.
        ScopedFailingDevice failing(true);
        MessageRecorder recorder;
        save();
        // Checked first, since the next lines read messages[0]. The size_t(1) gives both sides of
        // QCOMPARE the same type.
        QCOMPARE(recorder.messages.size(), size_t(1));
        QCOMPARE(recorder.messages[0].icon, QMessageBox::Warning);
        QVERIFY2(recorder.messages[0].text.contains(m_path), qPrintable(recorder.messages[0].text));
        COMPARE_BYTES(Fixture::read(m_path), before);
        // After a successful save the boxes show what the file holds, as in tickingBoxesWrites();
        // after a failed one they must not, or the unsaved choices would be lost.
        QCOMPARE(list(QStringLiteral("cmbSound"))->currentText(), QStringLiteral("Stereo"));
        QVERIFY(checkBox(QStringLiteral("chkMaxGold"))->isChecked());
        QVERIFY(editor()->isVisible());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc output
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_ExtraStuff)
#include "tst_ExtraStuff.moc"
