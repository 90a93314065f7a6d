#include "ExtraStuff.h"

#include "FixedList.h"
#include "Lists.h"
#include "Pictures.h"
#include "RegionIndex.h"
#include "ScrollingPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

constexpr int MaxGoldByte = 15;
constexpr QSize PreviewSize(163, 118);

QLabel *namedLabel(const char *name, const QString &caption, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setBuddy(buddy);
    return label;
}

// The sprite byte stores row + 1; a stored 0 stands for the first sprite.
int spriteRowOfByte(int value)
{
    const int row = value == 0 ? 0 : value - 1;
    return row < int(Lists::Sprites.size()) ? row : -1;
}

int spriteByteOfRow(int row)
{
    return row + 1;
}

} // namespace

ExtraStuff::ExtraStuff(StateDocument &document, QWidget *parent) : SideEditor(document, parent)
{
    setObjectName(QStringLiteral("ExtraStuff"));
    setWindowTitle(tr("Extra Stuff[*]"));
    createControls();
    bindFields();
    connectControls();
}

void ExtraStuff::createControls()
{
    // The three frames side by side are wider in some languages than a small or scaled
    // screen: there they scroll, both ways, and the Save button stays in view.
    auto *framesPanel = new QWidget(this);
    QGroupBox *miscFrame = createMiscFrame(framesPanel);
    QGroupBox *systemFrame = createSystemFrame(framesPanel);
    QGroupBox *backgroundFrame = createBackgroundFrame(framesPanel);
    auto *frames = new QHBoxLayout(framesPanel);
    frames->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox *frame : {miscFrame, systemFrame, backgroundFrame})
        frames->addWidget(frame, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new ScrollingPanel(framesPanel, this, Qt::Horizontal | Qt::Vertical));
    layout->addWidget(saveButton());
}

// Left: the gold and secret character switches and the sprite.
QGroupBox *ExtraStuff::createMiscFrame(QWidget *parent)
{
    auto *miscFrame = new QGroupBox(tr("Misc Options"), parent);
    miscFrame->setObjectName(QStringLiteral("frmMiscOptions0"));
    m_chkMaxGold = new QCheckBox(tr("Max Gold"), miscFrame);
    m_chkMaxGold->setObjectName(QStringLiteral("chkMaxGold"));
    m_chkMaxGold->setAccessibleName(m_chkMaxGold->text());
    m_chkMaxGold->setToolTip(tr("The party's gold: ticked when it holds the amount this switch sets. Ticked, "
                                "a save sets the gold to that amount; unticked, a save leaves the gold as "
                                "it is."));
    m_chkPippin = new QCheckBox(
        //: Pippin is the game's secret character (an invented name).
        tr("Enable Secret/Pippin"), miscFrame);
    m_chkPippin->setObjectName(QStringLiteral("chkPippin"));
    m_chkPippin->setAccessibleName(m_chkPippin->text());
    //: Pippin is the game's secret character (an invented name).
    m_chkPippin->setToolTip(tr("Ticked when the game's secret character, Pippin, is enabled."));
    m_cmbSprite =
        createFixedList(QStringLiteral("cmbSprite"), tr("Character Sprite"), Lists::Sprites, miscFrame);
    setListToolTip(m_cmbSprite, tr("The character sprite: one of the game's figures."));
    auto *miscLayout = new QVBoxLayout(miscFrame);
    miscLayout->addWidget(m_chkMaxGold);
    miscLayout->addWidget(m_chkPippin);
    miscLayout->addWidget(namedLabel("CharSp", tr("Character Sprite"), m_cmbSprite, miscFrame));
    miscLayout->addWidget(m_cmbSprite);
    miscLayout->addStretch();
    return miscFrame;
}

// Middle: the system settings.
QGroupBox *ExtraStuff::createSystemFrame(QWidget *parent)
{
    auto *systemFrame = new QGroupBox(tr("System"), parent);
    systemFrame->setObjectName(QStringLiteral("frmMiscOptions1"));
    m_cmbMessageSpeed = createFixedList(QStringLiteral("cmbMessageSpeed"), tr("Message Speed"),
                                        Lists::MessageSpeeds, systemFrame);
    m_cmbWindow =
        createFixedList(QStringLiteral("cmbWindow"), tr("Window"), Lists::WindowColours, systemFrame);
    m_cmbSound = createFixedList(QStringLiteral("cmbSound"), tr("Sound"), Lists::Sounds, systemFrame);
    setListToolTip(m_cmbMessageSpeed, tr("How fast the game shows its messages."));
    //: The window colours' rows are abbreviated: Bk, Bl, Gr, Rd.
    setListToolTip(m_cmbWindow, tr("The colour of the game's windows: black, blue, green or red."));
    setListToolTip(m_cmbSound, tr("The game's sound: mono or stereo."));
    auto *systemLayout = new QVBoxLayout(systemFrame);
    systemLayout->addWidget(namedLabel("Label62", tr("Message Speed"), m_cmbMessageSpeed, systemFrame));
    systemLayout->addWidget(m_cmbMessageSpeed);
    systemLayout->addWidget(namedLabel("Label60", tr("Window"), m_cmbWindow, systemFrame));
    systemLayout->addWidget(m_cmbWindow);
    systemLayout->addWidget(namedLabel("Label61", tr("Sound"), m_cmbSound, systemFrame));
    systemLayout->addWidget(m_cmbSound);
    systemLayout->addStretch();
    return systemFrame;
}

// Right: the four previews in one place, the list in front of their lower left.
QGroupBox *ExtraStuff::createBackgroundFrame(QWidget *parent)
{
    auto *backgroundFrame = new QGroupBox(tr("Menu Background"), parent);
    backgroundFrame->setObjectName(QStringLiteral("Frame31"));
    auto *previewLayout = new QGridLayout(backgroundFrame);
    for (int k = 0; k < BackgroundCount; ++k) {
        auto *picture = new QLabel(backgroundFrame);
        picture->setObjectName(QStringLiteral("imgBackgrounds%1").arg(k));
        picture->setAccessibleName(Lists::text(Lists::MenuBackgrounds[k]));
        picture->setPixmap(
            Pictures::pixmap(QStringLiteral("background%1").arg(k), picture->devicePixelRatioF()));
        picture->setFixedSize(PreviewSize);
        picture->hide();
        previewLayout->addWidget(picture, 0, 0, Qt::AlignCenter);
        m_imgBackgrounds[k] = picture;
    }
    auto *chooser = new QWidget(backgroundFrame);
    m_cmbBackground = createFixedList(QStringLiteral("cmbBackground"),
                                      //: "BG" = background: the picture behind the game's menus.
                                      tr("Menu BG"), Lists::MenuBackgrounds, chooser);
    setListToolTip(m_cmbBackground, tr("The picture behind the game's menus; the preview shows it."));
    auto *chooserLayout = new QVBoxLayout(chooser);
    chooserLayout->setContentsMargins(4, 4, 4, 4);
    chooserLayout->setSpacing(2);
    chooserLayout->addWidget(namedLabel("Label5", tr("Menu BG"), m_cmbBackground, chooser));
    chooserLayout->addWidget(m_cmbBackground);
    previewLayout->addWidget(chooser, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    chooser->raise();
    backgroundFrame->setMinimumSize(PreviewSize + QSize(24, 36));
    return backgroundFrame;
}

void ExtraStuff::bindFields()
{
    std::vector<Binding> fields;
    fields.push_back(listBinding(m_cmbSound, {Region::Sound, Width::Byte}));
    fields.push_back(listBinding(m_cmbWindow, {Region::WindowColour, Width::Byte}));
    fields.push_back(listBinding(m_cmbMessageSpeed, {Region::MessageSpeed, Width::Byte}));
    // Ticked when the three gold bytes all hold 15. Ticked, a save writes 15 into each;
    // unticked, the gold is left as it is: the switch never lowers it.
    std::vector<FieldAt> gold;
    for (int i = 0; i < Region::GoldByteCount; ++i)
        gold.push_back({Region::Gold + i, Width::Byte});
    fields.push_back(tickBinding(m_chkMaxGold, std::move(gold), MaxGoldByte, std::nullopt));
    Binding background = listBinding(m_cmbBackground, {Region::MenuBackground, Width::Byte});
    background.show = [this](std::span<const int> stored) {
        m_cmbBackground->setCurrentIndex(stored[0] < m_cmbBackground->count() ? stored[0] : -1);
        // A reload from a file whose background has no row must not keep showing the
        // preview of the file read before.
        if (m_cmbBackground->currentIndex() < 0) {
            for (QLabel *picture : m_imgBackgrounds)
                picture->hide();
        }
    };
    fields.push_back(std::move(background));
    fields.push_back(tickBinding(m_chkPippin, {{Region::SecretCharacter, Width::Byte}},
                                 Region::SecretCharacterOn, Region::SecretCharacterOff));
    fields.push_back(
        listBinding(m_cmbSprite, {Region::Sprite, Width::Byte}, spriteRowOfByte, spriteByteOfRow));
    setBindings(std::move(fields));
}

void ExtraStuff::connectControls()
{
    // The preview follows the list: every change of its row, whether the user's or a
    // read's, and no work while nothing changes.
    connect(m_cmbBackground, &QComboBox::currentIndexChanged, this, &ExtraStuff::showChosenBackground);
    showChosenBackground();
    connectBindings();
}

// The chosen row's picture alone; none while no row is chosen.
void ExtraStuff::showChosenBackground()
{
    const int chosen = m_cmbBackground->currentIndex();
    for (int k = 0; k < BackgroundCount; ++k)
        m_imgBackgrounds[k]->setVisible(k == chosen);
}
