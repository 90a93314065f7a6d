#include "BattleEditor.h"

#include "FieldInput.h"
#include "NumberBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int MaxHp = 32767;

} // namespace

BattleEditor::BattleEditor(StateDocument &document, QWidget *parent) : SideEditor(document, parent)
{
    setObjectName(QStringLiteral("BattleEditor"));
    setWindowTitle(tr("Battle Editor[*]"));
    createControls();
    bindFields();
    connectControls();
}

void BattleEditor::createControls()
{
    auto *enemiesFrame = new QGroupBox(tr("Battle Editor"), this);
    enemiesFrame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(enemiesFrame);
    for (int i = 0; i < Region::EnemyCount; ++i)
        createEnemyRow(i, enemiesFrame, grid);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(enemiesFrame);
    layout->addWidget(saveButton());

    // Keyboard order: the current HP boxes, the button, then the max HP boxes.
    QWidget *previous = m_txtEnemyHP[0];
    for (QWidget *next :
         {static_cast<QWidget *>(m_txtEnemyHP[1]), static_cast<QWidget *>(m_txtEnemyHP[2]),
          static_cast<QWidget *>(saveButton()), static_cast<QWidget *>(m_txtEnemyMaxHP[0]),
          static_cast<QWidget *>(m_txtEnemyMaxHP[1]), static_cast<QWidget *>(m_txtEnemyMaxHP[2])}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Enemy i's row: its label over "current / max".
void BattleEditor::createEnemyRow(int i, QWidget *frame, QGridLayout *grid)
{
    //: %1 is the enemy's number, 1 to 3.
    const QString caption = tr("Enemy #%1's HP").arg(i + 1);
    auto *label = new QLabel(caption, frame);
    label->setObjectName(QStringLiteral("Label1%1").arg(i));

    m_txtEnemyHP[i] = new QLineEdit(frame);
    m_txtEnemyHP[i]->setObjectName(QStringLiteral("txtEnemyHP%1").arg(i));
    m_txtEnemyHP[i]->setAccessibleName(caption);
    label->setBuddy(m_txtEnemyHP[i]);

    m_txtEnemyMaxHP[i] = new QLineEdit(frame);
    m_txtEnemyMaxHP[i]->setObjectName(QStringLiteral("txtEnemyMaxHP%1").arg(i));
    m_txtEnemyMaxHP[i]->setAccessibleName(
        //: %1 is the enemy's number, 1 to 3.
        tr("Enemy #%1's max HP").arg(i + 1));

    NumberBox::install(m_txtEnemyHP[i],
                       //: The first line of a box's tooltip; %1 is the enemy's number, 1 to 3.
                       tr("The current hit points of enemy %1 of the battle stored in the state.").arg(i + 1),
                       0, MaxHp);
    NumberBox::install(m_txtEnemyMaxHP[i],
                       //: The first line of a box's tooltip; %1 is the enemy's number, 1 to 3.
                       tr("The maximum hit points of enemy %1 of the battle stored in the state.").arg(i + 1),
                       0, MaxHp);

    auto *line = new QLabel(QStringLiteral("/"), frame);
    line->setObjectName(QStringLiteral("Line%1").arg(i + 1));

    grid->addWidget(label, 2 * i, 0, 1, 3);
    grid->addWidget(m_txtEnemyHP[i], 2 * i + 1, 0);
    grid->addWidget(line, 2 * i + 1, 1);
    grid->addWidget(m_txtEnemyMaxHP[i], 2 * i + 1, 2);
}

void BattleEditor::bindFields()
{
    // Current HP of enemies 1 to 3, then their maximum HP.
    std::vector<Binding> fields;
    for (int i = 0; i < Region::EnemyCount; ++i)
        fields.push_back(numberBinding(m_txtEnemyHP[i], {Region::enemyHpOffset(i), Width::Word}, 0, MaxHp));
    for (int i = 0; i < Region::EnemyCount; ++i)
        fields.push_back(
            numberBinding(m_txtEnemyMaxHP[i], {Region::enemyMaxHpOffset(i), Width::Word}, 0, MaxHp));
    setBindings(std::move(fields));
}

void BattleEditor::connectControls()
{
    // textChanged also fires for the values the window fills in, so the rule runs on
    // them as on typed text, before the change counts as one of the window's.
    for (int i = 0; i < Region::EnemyCount; ++i) {
        connect(m_txtEnemyHP[i], &QLineEdit::textChanged, this, [this, i] { enemyHpChanged(i); });
        connect(m_txtEnemyMaxHP[i], &QLineEdit::textChanged, this, [this, i] { enemyMaxHpChanged(i); });
    }
    connectBindings();
}

void BattleEditor::enemyHpChanged(int enemy)
{
    applyInputRule(m_txtEnemyHP[enemy], MaxHp);
}

void BattleEditor::enemyMaxHpChanged(int enemy)
{
    applyInputRule(m_txtEnemyMaxHP[enemy], MaxHp);
}
