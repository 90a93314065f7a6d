#include "ExtraStuff.h"

#include "FixedList.h"
#include "Lists.h"
#include "RegionIndex.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

constexpr int MaxGoldByte = 15;
constexpr int SecretOn = 128;
constexpr int SecretOff = 0;
constexpr QSize PreviewSize(163, 118);

// Read in this order; the indices name the values handed back by the pass.
enum LoadedField {
    SoundField,
    WindowField,
    SpeedField,
    GoldField,
    BackgroundField,
    SecretField,
    SpriteField
};
constexpr std::array<FieldAt, 7> LoadFields{{
    {Region::Sound, Width::Byte},
    {Region::WindowColour, Width::Byte},
    {Region::MessageSpeed, Width::Byte},
    {Region::Gold, Width::Byte},
    {Region::MenuBackground, Width::Byte},
    {Region::SecretCharacter, Width::Byte},
    {Region::Sprite, Width::Byte},
}};

QLabel *namedLabel(const char *name, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setBuddy(buddy);
    return label;
}

// The row for a stored value, or no row (-1) when the list has none for it.
int rowFor(int value, int rowCount)
{
    return value >= 0 && value < rowCount ? value : -1;
}

// Adds a list's row to a save; with no row chosen that byte stays as it is.
void addChosenRow(std::vector<FieldValue> &values, qint64 offset, const QComboBox *list, int valueOfRow0)
{
    if (list->currentIndex() >= 0)
        values.push_back({{offset, Width::Byte}, list->currentIndex() + valueOfRow0});
}

} // namespace

ExtraStuff::ExtraStuff(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("ExtraStuff"));
    setWindowTitle(QStringLiteral("Extra Stuff"));

    // Left: the gold and secret character switches and the sprite.
    auto *frmMiscOptions0 = new QGroupBox(QStringLiteral("Misc Options"), this);
    frmMiscOptions0->setObjectName(QStringLiteral("frmMiscOptions0"));
    m_chkMaxGold = new QCheckBox(QStringLiteral("Max Gold"), frmMiscOptions0);
    m_chkMaxGold->setObjectName(QStringLiteral("chkMaxGold"));
    m_chkMaxGold->setAccessibleName(m_chkMaxGold->text());
    m_chkPippin = new QCheckBox(QStringLiteral("Enable Secret/Pippin"), frmMiscOptions0);
    m_chkPippin->setObjectName(QStringLiteral("chkPippin"));
    m_chkPippin->setAccessibleName(m_chkPippin->text());
    m_cmbSprite = createFixedList(QStringLiteral("cmbSprite"), QStringLiteral("Character Sprite"),
                                  Lists::Sprites, frmMiscOptions0);
    auto *miscLayout = new QVBoxLayout(frmMiscOptions0);
    miscLayout->addWidget(m_chkMaxGold);
    miscLayout->addWidget(m_chkPippin);
    miscLayout->addWidget(
        namedLabel("CharSp", QStringLiteral("Character Sprite"), m_cmbSprite, frmMiscOptions0));
    miscLayout->addWidget(m_cmbSprite);
    miscLayout->addStretch();

    // Middle: the system settings.
    auto *frmMiscOptions1 = new QGroupBox(QStringLiteral("System"), this);
    frmMiscOptions1->setObjectName(QStringLiteral("frmMiscOptions1"));
    m_cmbMessageSpeed = createFixedList(QStringLiteral("cmbMessageSpeed"), QStringLiteral("Message Speed"),
                                        Lists::MessageSpeeds, frmMiscOptions1);
    m_cmbWindow = createFixedList(QStringLiteral("cmbWindow"), QStringLiteral("Window"), Lists::WindowColours,
                                  frmMiscOptions1);
    m_cmbSound =
        createFixedList(QStringLiteral("cmbSound"), QStringLiteral("Sound"), Lists::Sounds, frmMiscOptions1);
    auto *systemLayout = new QVBoxLayout(frmMiscOptions1);
    systemLayout->addWidget(
        namedLabel("Label62", QStringLiteral("Message Speed"), m_cmbMessageSpeed, frmMiscOptions1));
    systemLayout->addWidget(m_cmbMessageSpeed);
    systemLayout->addWidget(namedLabel("Label60", QStringLiteral("Window"), m_cmbWindow, frmMiscOptions1));
    systemLayout->addWidget(m_cmbWindow);
    systemLayout->addWidget(namedLabel("Label61", QStringLiteral("Sound"), m_cmbSound, frmMiscOptions1));
    systemLayout->addWidget(m_cmbSound);
    systemLayout->addStretch();

    // Right: the four previews in one place, the list in front of their lower left.
    auto *frame31 = new QGroupBox(QStringLiteral("Menu Background"), this);
    frame31->setObjectName(QStringLiteral("Frame31"));
    auto *previewLayout = new QGridLayout(frame31);
    for (int k = 0; k < BackgroundCount; ++k) {
        auto *picture = new QLabel(frame31);
        picture->setObjectName(QStringLiteral("imgBackgrounds%1").arg(k));
        picture->setAccessibleName(Lists::text(Lists::MenuBackgrounds[k]));
        picture->setPixmap(QPixmap(QStringLiteral(":/pictures/background%1.png").arg(k)));
        picture->setFixedSize(PreviewSize);
        picture->hide();
        previewLayout->addWidget(picture, 0, 0, Qt::AlignCenter);
        m_imgBackgrounds[k] = picture;
    }
    auto *chooser = new QWidget(frame31);
    m_cmbBackground = createFixedList(QStringLiteral("cmbBackground"), QStringLiteral("Menu BG"),
                                      Lists::MenuBackgrounds, chooser);
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(4, 4, 4, 4);
    chooserLayout->setSpacing(2);
    chooserLayout->addWidget(namedLabel("Label5", QStringLiteral("Menu BG"), m_cmbBackground, chooser));
    chooserLayout->addWidget(m_cmbBackground);
    previewLayout->addWidget(chooser, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    chooser->raise();
    frame31->setMinimumSize(PreviewSize + QSize(24, 36));

    m_command1 = new QPushButton(QStringLiteral("Save to State"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));

    auto *frames = new QHBoxLayout;
    for (QGroupBox *frame : {frmMiscOptions0, frmMiscOptions1, frame31})
        frames->addWidget(frame, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(frames);
    layout->addWidget(m_command1);

    connect(m_command1, &QPushButton::clicked, this, &ExtraStuff::Command1_Click);

    // The preview follows the chosen background by polling, from now until closing.
    m_tmrBG = new QTimer(this);
    m_tmrBG->setObjectName(QStringLiteral("tmrBG"));
    m_tmrBG->setInterval(1);
    connect(m_tmrBG, &QTimer::timeout, this, &ExtraStuff::tmrBG_Timer);
    m_tmrBG->start();
}

bool ExtraStuff::Form_Load()
{
    const std::optional<std::vector<int>> values = readPass(LoadFields);
    if (!values)
        return false;
    const std::vector<int> &v = *values;
    m_cmbSound->setCurrentIndex(rowFor(v[SoundField], m_cmbSound->count()));
    m_cmbWindow->setCurrentIndex(rowFor(v[WindowField], m_cmbWindow->count()));
    m_cmbMessageSpeed->setCurrentIndex(rowFor(v[SpeedField], m_cmbMessageSpeed->count()));
    m_chkMaxGold->setChecked(v[GoldField] == MaxGoldByte);
    m_cmbBackground->setCurrentIndex(rowFor(v[BackgroundField], m_cmbBackground->count()));
    // A reload from a file whose background has no row must not keep showing the
    // preview of the file read before.
    if (m_cmbBackground->currentIndex() < 0) {
        for (QLabel *picture : m_imgBackgrounds)
            picture->hide();
    }
    m_chkPippin->setChecked(v[SecretField] == SecretOn);
    // The sprite byte stores row + 1; a stored 0 stands for the first sprite.
    const int sprite = v[SpriteField] == 0 ? 1 : v[SpriteField];
    m_cmbSprite->setCurrentIndex(rowFor(sprite - 1, m_cmbSprite->count()));
    return true;
}

void ExtraStuff::Command1_Click()
{
    std::vector<FieldValue> values;
    addChosenRow(values, Region::Sprite, m_cmbSprite, 1);
    addChosenRow(values, Region::Sound, m_cmbSound, 0);
    addChosenRow(values, Region::WindowColour, m_cmbWindow, 0);
    addChosenRow(values, Region::MessageSpeed, m_cmbMessageSpeed, 0);
    addChosenRow(values, Region::MenuBackground, m_cmbBackground, 0);
    values.push_back(
        {{Region::SecretCharacter, Width::Byte}, m_chkPippin->isChecked() ? SecretOn : SecretOff});
    // Unticked, the gold is left as it is: the switch never lowers it.
    if (m_chkMaxGold->isChecked()) {
        for (int i = 0; i < Region::GoldByteCount; ++i)
            values.push_back({{Region::Gold + i, Width::Byte}, MaxGoldByte});
    }
    writePass(values);
}

void ExtraStuff::tmrBG_Timer()
{
    const int chosen = m_cmbBackground->currentIndex();
    if (chosen < 0)
        return;
    // A tick comes every millisecond: touch a picture only when it must change.
    for (int k = 0; k < BackgroundCount; ++k) {
        const bool shown = k == chosen;
        if (m_imgBackgrounds[k]->isHidden() == shown)
            m_imgBackgrounds[k]->setVisible(shown);
    }
}

void ExtraStuff::closeEvent(QCloseEvent *event)
{
    m_tmrBG->stop();
    SideEditor::closeEvent(event);
}
