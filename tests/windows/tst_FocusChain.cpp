#include "MainForm.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <memory>

namespace
{

// One window and its keyboard order: the controls in the order Tab visits them.
struct WindowUnderTest {
    const char *menuItem;   // the menu item that opens it, or none for the main window
    const char *windowName; // its objectName
    QStringList focusOrder;
};

QStringList numbered(const QString &name, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << name + QString::number(i);
    return names;
}

// Slot by slot, each row read left to right: list and amount of the even slot, then
// amount and list of the odd slot beside it.
QStringList itemEditorOrder()
{
    QStringList names;
    for (int i = 0; i < 32; i += 2) {
        names << QStringLiteral("cmbItemEditor%1").arg(i) << QStringLiteral("ItemAmmount%1").arg(i)
              << QStringLiteral("ItemAmmount%1").arg(i + 1) << QStringLiteral("cmbItemEditor%1").arg(i + 1);
    }
    return names << QStringLiteral("Command1");
}

const std::vector<WindowUnderTest> &windows()
{
    static const std::vector<WindowUnderTest> all{
        {nullptr,
         "MainForm",
         {"tbsOptions", "txtHP", "txtMaxHP", "txtMP", "txtMaxMP", "txtEXPToNextLevel", "txtLevel", "txtAt",
          "txtDe", "txtPo", "txtSt", "txtAg", "txtWi", "txtWill", "txtWeaponLevel", "txtArmourLevel"}},
        {"mnuPartyEditor", "PartyEditor",
         numbered(QStringLiteral("cmbPartyMember"), 0, 3) + numbered(QStringLiteral("EnabledCharas"), 0, 6) +
             QStringList{"Command1"}},
        {"mnuItemEditor", "ItemEditor", itemEditorOrder()},
        {"mnuMagicEditor", "MagicEditor",
         QStringList{"cmbMagicToEdit", "ReadIt"} + numbered(QStringLiteral("cmbMagic"), 0, 11) +
             QStringList{"Command1"}},
        {"mnuBattleEditor", "BattleEditor",
         numbered(QStringLiteral("txtEnemyHP"), 0, 2) + QStringList{"Command1"} +
             numbered(QStringLiteral("txtEnemyMaxHP"), 0, 2)},
        {"mnuExtraStuff",
         "ExtraStuff",
         {"chkMaxGold", "chkPippin", "cmbSprite", "cmbMessageSpeed", "cmbWindow", "cmbSound", "cmbBackground",
          "Command1"}},
        {"mnuAbout", "AboutBox", {"cmdExit"}},
    };
    return all;
}

// What a screen reader announces for a control.
QString spokenName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestFocusChain final : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void everyInputHasItsLabelAsName_data() { tabFollowsReadingOrder_data(); }
    void everyInputHasItsLabelAsName();

private:
    QWidget *openWindow(const WindowUnderTest &window);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<MainForm> m_form;
};

void TestFocusChain::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages = std::make_unique<MessageRecorder>();
    m_form = std::make_unique<MainForm>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    // The character view can take the focus only once a file is loaded.
    loadThroughMenu(*m_form, Fixture::write(*m_dir, QStringLiteral("state.zs1"), Fixture::patterned()));
    QVERIFY(m_messages->messages.empty());
}

void TestFocusChain::cleanup()
{
    m_form.reset();
    m_messages.reset();
    m_dir.reset();
}

QWidget *TestFocusChain::openWindow(const WindowUnderTest &window)
{
    if (window.menuItem)
        m_form->findChild<QAction *>(QLatin1StringView(window.menuItem))->trigger();
    QWidget *opened =
        window.menuItem ? m_form->findChild<QWidget *>(QLatin1StringView(window.windowName)) : m_form.get();
    if (!opened || !QTest::qWaitForWindowExposed(opened))
        return nullptr;
    opened->activateWindow();
    return QTest::qWaitFor([opened] { return QApplication::activeWindow() == opened; }) ? opened : nullptr;
}

void TestFocusChain::tabFollowsReadingOrder_data()
{
    QTest::addColumn<int>("which");
    for (int i = 0; i < int(windows().size()); ++i)
        QTest::newRow(windows()[i].windowName) << i;
}

void TestFocusChain::tabFollowsReadingOrder()
{
    QFETCH(int, which);
    const WindowUnderTest &window = windows()[which];
    QWidget *opened = openWindow(window);
    QVERIFY(opened);
    const QStringList &expected = window.focusOrder;

    auto *first = opened->findChild<QWidget *>(expected.front());
    QVERIFY(first);
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);

    // Tab visits every control once in reading order and comes back to the first;
    // Shift+Tab walks the same way backwards.
    QStringList forward{expected.front()};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, expected + QStringList{expected.front()});

    QStringList backward{expected.front()};
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    QStringList reversed(expected.rbegin(), expected.rend());
    QCOMPARE(backward, QStringList{expected.front()} + reversed);

    // No control of the window is left out of the walk.
    const QList<QWidget *> controls = opened->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        const bool isControl = qobject_cast<QLineEdit *>(control) || qobject_cast<QComboBox *>(control) ||
                               qobject_cast<QAbstractButton *>(control) || qobject_cast<QTabBar *>(control);
        if (isControl && control->isVisibleTo(opened) && control->window() == opened)
            QVERIFY2(expected.contains(control->objectName()), qPrintable(control->objectName()));
    }
}

void TestFocusChain::everyInputHasItsLabelAsName()
{
    QFETCH(int, which);
    const WindowUnderTest &window = windows()[which];
    QWidget *opened = openWindow(window);
    QVERIFY(opened);

    for (const QString &name : window.focusOrder) {
        auto *control = opened->findChild<QWidget *>(name);
        QVERIFY2(!spokenName(control).isEmpty(), qPrintable(name));
        // Inputs carry a name of their own: a list's or a box's text is its value, not its name.
        if (!qobject_cast<QAbstractButton *>(control) || control->inherits("QCheckBox"))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
    }
    // A label that stands for a control gives that control its name.
    const QList<QLabel *> labels = opened->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->buddy() && label->window() == opened)
            QCOMPARE(label->buddy()->accessibleName(), label->text());
    }
}

QTEST_MAIN(TestFocusChain)
#include "tst_FocusChain.moc"
