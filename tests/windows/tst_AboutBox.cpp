/*
 * Checks the texts, hidden rows and lifetime of the About box. Two tests build the box alone and
 * call fillTexts with version numbers; the third opens it through the main window's menu action
 * and follows it through a second opening, "Exit" and a fresh opening. Labels are looked up by
 * object name, so renaming one in the window breaks the lookup here.
 */
#include "AboutBox.h"
#include "MainForm.h"
#include "TestSupport.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{

QLabel *label(const QWidget *box, const char *name)
{
    return box->findChild<QLabel *>(QLatin1StringView(name));
}

bool isBold(const QLabel *label)
{
    return label->font().bold();
}

// The second credit row and the second e-mail row are never shown.
void verifySecondRowsHidden(const QWidget *box)
{
    for (const char *name : {"Label61", "lblEmail11", "lblEmailAdress11"}) {
        // isHidden() reads the label's own flag, and isVisibleTo() tells whether it would appear
        // once the box is shown. Both therefore work on a box that was never shown.
        QVERIFY2(label(box, name)->isHidden(), name);
        QVERIFY2(!label(box, name)->isVisibleTo(box), name);
    }
}

} // namespace

class tst_AboutBox final : public QObject
{
    Q_OBJECT

private slots:
    void texts()
    {
        AboutBox box(nullptr);
        // The box lives on the stack here, so Qt must not delete it when it closes.
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.fillTexts(0, 7, 5);

        QCOMPARE(label(&box, "lblProgramName")->text(), QStringLiteral("Lumenward (SNES)"));
        QCOMPARE(label(&box, "lblProgramType")->text(), QStringLiteral("Save State Editor"));
        QVERIFY(isBold(label(&box, "lblProgramName")));
        QVERIFY(isBold(label(&box, "lblProgramType")));
        QCOMPARE(label(&box, "lblProgramVersion")->text(), QStringLiteral("v0.75"));

        // The label holds four lines in one text, and the empty second line counts as a part of
        // the split.
        const QStringList release = label(&box, "Label7")->text().split(QStringLiteral("\r\n"));
        QCOMPARE(release.size(), 4);
        QCOMPARE(release[0], QStringLiteral("Release #6"));
        QCOMPARE(release[1], QString());
        QVERIFY(release[2].startsWith(QStringLiteral("Thanks")));
        QVERIFY(release[3].startsWith(QStringLiteral("Thanks")));

        QVERIFY(!label(&box, "Label60")->text().isEmpty());
        QCOMPARE(label(&box, "Label4")->text(), QStringLiteral("URL:"));
        QVERIFY(isBold(label(&box, "Label5")));
        QVERIFY(label(&box, "Label5")->text().contains(QStringLiteral(".example.org")));
        QCOMPARE(label(&box, "lblEmail10")->text(), QStringLiteral("Email: "));
        QVERIFY(label(&box, "lblEmailAdress10")->text().endsWith(QStringLiteral(".example.org")));
        QCOMPARE(label(&box, "Image1")->size(), QSize(80, 80));
        QCOMPARE(withoutMnemonic(box.findChild<QPushButton *>(QStringLiteral("cmdExit"))->text()),
                 QStringLiteral("Exit"));
        verifySecondRowsHidden(&box);
    }

    // Minor and revision are joined without a separator.
    void version_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.7.5") << 0 << 7 << 5 << "v0.75";
        // Only the major number is set off by a point: 10 and 3 become "103", giving v1.103.
        QTest::newRow("1.10.3") << 1 << 10 << 3 << "v1.103";
        QTest::newRow("2.0.0") << 2 << 0 << 0 << "v2.00";
    }
    void version()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, shown);
        AboutBox box(nullptr);
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.fillTexts(major, minor, revision);
        QCOMPARE(label(&box, "lblProgramVersion")->text(), shown);
    }

    void openedFromTheMainWindow()
    {
        MainForm form;
        form.show();
        QAction *mnuAbout = form.findChild<QAction *>(QStringLiteral("mnuAbout"));
        mnuAbout->trigger();
        // A QPointer turns null when its box is destroyed, which the check after "Exit" relies on.
        const QPointer<AboutBox> first = form.findChild<AboutBox *>();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        // The box does not block the main window, so the menu action can be triggered again while
        // it is open.
        QVERIFY(!first->isModal());
        QVERIFY(form.isEnabled());
        QCOMPARE(label(first, "lblProgramVersion")->text(), QStringLiteral("v0.75"));
        QCOMPARE(label(first, "Image1")->pixmap().size(), QSize(80, 80));
        verifySecondRowsHidden(first);

        // A second opening refills and shows the same box.
        mnuAbout->trigger();
        QCOMPARE(form.findChildren<AboutBox *>().size(), 1);
        QCOMPARE(form.findChild<AboutBox *>(), first.data());
        QCOMPARE(label(first, "lblProgramVersion")->text(), QStringLiteral("v0.75"));
        verifySecondRowsHidden(first);

        // "Exit" discards the box; the next opening builds a new one.
        QTest::mouseClick(first->findChild<QPushButton *>(QStringLiteral("cmdExit")), Qt::LeftButton);
        // The deletion may happen only after control returns to the event loop, so the check is
        // repeated until the pointer is null or the time runs out.
        QTRY_VERIFY(!first);
        QVERIFY(form.findChildren<AboutBox *>().isEmpty());

        mnuAbout->trigger();
        AboutBox *again = form.findChild<AboutBox *>();
        QVERIFY(again);
        QVERIFY(again->isVisible());
        QCOMPARE(label(again, "lblProgramVersion")->text(), QStringLiteral("v0.75"));
        verifySecondRowsHidden(again);
    }
};

QTEST_MAIN(tst_AboutBox)
#include "tst_AboutBox.moc"
