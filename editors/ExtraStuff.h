#pragma once

#include "SideEditor.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

// Single-byte game settings: menu background with its preview, message speed,
// window colour, sound, character sprite, the secret character and "Max Gold".
class ExtraStuff final : public SideEditor
{
    Q_OBJECT
public:
    ExtraStuff(StateDocument &document, QWidget *parent);

private:
    static constexpr int BackgroundCount = 4;

    // The window is built in three steps: its controls, the fields that fill them, and
    // their connections.
    void createControls();
    QGroupBox *createMiscFrame(QWidget *parent);
    QGroupBox *createSystemFrame(QWidget *parent);
    QGroupBox *createBackgroundFrame(QWidget *parent);
    void bindFields();
    void connectControls();

    void showChosenBackground();

    QCheckBox *m_chkMaxGold = nullptr;
    QCheckBox *m_chkPippin = nullptr;
    QComboBox *m_cmbSprite = nullptr;
    QComboBox *m_cmbMessageSpeed = nullptr;
    QComboBox *m_cmbWindow = nullptr;
    QComboBox *m_cmbSound = nullptr;
    QComboBox *m_cmbBackground = nullptr;
    std::array<QLabel *, BackgroundCount> m_imgBackgrounds{};
};
