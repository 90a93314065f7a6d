#pragma once

#include "SideEditor.h"

#include "RegionIndex.h"

#include <array>

class QGridLayout;
class QLineEdit;

// Current and maximum HP of the three enemies of the stored battle. Every box is
// held to 0 to 32767 by the input rule, also while the window fills it.
class BattleEditor final : public SideEditor
{
    Q_OBJECT
public:
    BattleEditor(StateDocument &document, QWidget *parent);

private:
    // The window is built in three steps: its controls, the fields that fill them, and
    // their connections.
    void createControls();
    void createEnemyRow(int i, QWidget *frame, QGridLayout *grid);
    void bindFields();
    void connectControls();

    void enemyHpChanged(int enemy);
    void enemyMaxHpChanged(int enemy);

    std::array<QLineEdit *, Region::EnemyCount> m_txtEnemyHP{};
    std::array<QLineEdit *, Region::EnemyCount> m_txtEnemyMaxHP{};
};
