#include "CharacterView.h"

#include "CharacterTabBar.h"
#include "FieldInput.h"
#include "History.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "Messages.h"
#include "NumberBox.h"
#include "NumberRules.h"
#include "Pictures.h"
#include "StateDocument.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <string_view>
#include <tuple>
#include <utility>

namespace
{

// A name the program uses as it is, in every language: an objectName, a field key.
QString untranslated(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QLabel *namedLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

// A frame of the character's statistics at row and column of grid; returns its layout.
QGridLayout *addGroup(QGridLayout *grid, int row, int column, const QString &title, const char *name)
{
    auto *group = new QGroupBox(title, grid->parentWidget());
    group->setObjectName(QLatin1StringView(name));
    auto *layout = new QGridLayout(group);
    grid->addWidget(group, row, column);
    return layout;
}

} // namespace

CharacterView::CharacterView(StateDocument &document, QWidget &window, std::function<void()> valuesChanged,
                             QWidget *parent)
    : QWidget(parent), m_document(document), m_window(window), m_valuesChanged(std::move(valuesChanged))
{
    auto *characterLayout = new QVBoxLayout(this);
    characterLayout->setContentsMargins(0, 0, 0, 0);
    characterLayout->setSpacing(0);
    createTabs();
    characterLayout->addWidget(m_characterTabs);

    m_characterPanel = new QWidget(this);
    m_characterPanel->setObjectName(QStringLiteral("Picture1"));
    characterLayout->addWidget(m_characterPanel);
    auto *panelLayout = new QVBoxLayout(m_characterPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *characterFrame = new QGroupBox(tr("Character's Stuff"), m_characterPanel);
    characterFrame->setObjectName(QStringLiteral("fmeCharacter3"));
    panelLayout->addWidget(characterFrame);
    auto *grid = new QGridLayout(characterFrame);
    createBoxes();

    // Top left: picture and name of the character, HP and MP as current / maximum.
    QGridLayout *hpMpLayout = addGroup(grid, 0, 0, tr("HP && MP"), "Frame3");
    createPortraits(hpMpLayout);
    // Top right: the levels.
    QGridLayout *levelsLayout = addGroup(grid, 0, 1, tr("Levels"), "Frame4");
    levelsLayout->setRowStretch(4, 1);
    // Bottom left: the status values in three columns.
    QGridLayout *statusLayout = addGroup(grid, 1, 0, tr("Status"), "fmeCorraStatus");
    // Bottom right: weapon and armour levels; the notes point to the README.
    QGridLayout *equipmentLayout = addGroup(grid, 1, 1, tr("Weapons/Armour"), "Frame5");
    QWidget *equipmentFrame = equipmentLayout->parentWidget();
    equipmentLayout->addWidget(namedLabel(QStringLiteral("SybelLabels15"), tr("Weapon"), equipmentFrame), 0,
                               0);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("Label1"), tr("*see readme"), equipmentFrame), 1, 0);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("SybelLabels16"), tr("Armour"), equipmentFrame), 0,
                               1);
    equipmentLayout->addWidget(namedLabel(QStringLiteral("Label2"), tr("*see readme"), equipmentFrame), 1, 1);

    placeBoxes({hpMpLayout, levelsLayout, statusLayout, equipmentLayout});
    setFocusOrder();
    createCharacterKeys();
    connect(m_characterTabs, &QTabBar::currentChanged, this, &CharacterView::showSelectedCharacter);
    connect(&m_document, &StateDocument::changed, this, &CharacterView::followDocument);
}

void CharacterView::createTabs()
{
    m_characterTabs = new CharacterTabBar(this);
    m_characterTabs->setObjectName(QStringLiteral("tbsOptions"));
    m_characterTabs->setAccessibleName(tr("Character"));
    m_characterTabs->setFocusPolicy(Qt::StrongFocus);
    m_characterTabs->setUsesScrollButtons(false); // all seven characters stay in view
    for (int i = 0; i < Region::CharacterCount; ++i) {
        // ImageList1: one small picture per tab.
        m_characterTabs->addTab(Pictures::icon(QStringLiteral("tab%1").arg(i)),
                                Lists::text(Lists::Characters[i]));
    }
}

// The statistic boxes, named, limited and labelled from the field table.
void CharacterView::createBoxes()
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        auto *box = new LimitedLineEdit(this);
        box->setObjectName(untranslated(field.box));
        box->setAccessibleName(fieldLabel(field));
        box->setTypingLimit(field.typingLimit);
        NumberBox::install(box, fieldMeaning(field), acceptedMinimum(field), acceptedMaximum(field),
                           [&field](const QString &text) {
                               return wholeNumberValue(text, fieldMinimum(field), fieldMaximum(field));
                           });
        m_boxes[i] = box;
        connect(box, &QLineEdit::textChanged, this, [this, i] { onStatisticChanged(i); });
    }
}

// Each character's picture and name, of which the selected one's shows, and the "/"
// between a current value and its maximum.
void CharacterView::createPortraits(QGridLayout *hpMpLayout)
{
    QWidget *hpMpFrame = hpMpLayout->parentWidget();
    for (int i = 0; i < Region::CharacterCount; ++i) {
        m_characterPictures[i] = namedLabel(QStringLiteral("imgPic%1").arg(i), QString(), hpMpFrame);
        m_characterPictures[i]->setPixmap(Pictures::pixmap(QStringLiteral("portrait%1").arg(i),
                                                           m_characterPictures[i]->devicePixelRatioF()));
        m_characterPictures[i]->setFixedSize(84, 74);
        m_characterPictures[i]->setAccessibleName(Lists::text(Lists::Characters[i]));
        m_characterNames[i] =
            namedLabel(QStringLiteral("lblCharaName%1").arg(i), Lists::text(Lists::Characters[i]), hpMpFrame);
        QFont bold = m_characterNames[i]->font();
        bold.setBold(true);
        m_characterNames[i]->setFont(bold);
        m_characterNames[i]->setAlignment(Qt::AlignHCenter);
        hpMpLayout->addWidget(m_characterPictures[i], 0, 0, 3, 1, Qt::AlignTop);
        hpMpLayout->addWidget(m_characterNames[i], 3, 0, 2, 1, Qt::AlignTop);
        m_characterPictures[i]->setVisible(i == 0);
        m_characterNames[i]->setVisible(i == 0);
    }
    hpMpLayout->addWidget(namedLabel(QStringLiteral("Line1"), QStringLiteral("/"), hpMpFrame), 1, 2);
    hpMpLayout->addWidget(namedLabel(QStringLiteral("lineCorraMP"), QStringLiteral("/"), hpMpFrame), 3, 2);
    hpMpLayout->setRowStretch(4, 1);
}

// HP's and MP's labels stand over the current value, the "/" and the maximum.
void CharacterView::placeBoxes(const std::array<QGridLayout *, 4> &groupLayouts)
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        QGridLayout *layout = groupLayouts[size_t(field.group)];
        if (!field.labelName.empty()) {
            QLabel *label =
                namedLabel(untranslated(field.labelName), fieldLabel(field), layout->parentWidget());
            label->setBuddy(m_boxes[i]);
            layout->addWidget(label, field.row, field.column, 1,
                              field.group == CharacterFieldGroup::HpMp ? 3 : 1);
        }
        layout->addWidget(m_boxes[i], field.row + 1, field.column);
    }
}

// Reading order for the keyboard: frame by frame, row by row, left to right.
void CharacterView::setFocusOrder()
{
    std::array<int, CharacterFieldCount> focusOrder{};
    std::iota(focusOrder.begin(), focusOrder.end(), 0);
    std::stable_sort(focusOrder.begin(), focusOrder.end(), [](int a, int b) {
        const CharacterField &x = CharacterFields[a];
        const CharacterField &y = CharacterFields[b];
        return std::tuple(x.group, x.row, x.column) < std::tuple(y.group, y.row, y.column);
    });
    QWidget *previous = m_characterTabs;
    for (int field : focusOrder) {
        setTabOrder(previous, m_boxes[field]);
        previous = m_boxes[field];
    }
}

// Ctrl+Tab and Ctrl+PgDown show the next character, Ctrl+PgUp the one before, wherever
// the focus is in the main window. On the tab strip itself only Ctrl+Tab changes the
// tab, as it always did there.
void CharacterView::createCharacterKeys()
{
    auto addKey = [this](QKeySequence keys, int by, const char *name) {
        auto *shortcut = new QShortcut(keys, &m_window);
        shortcut->setObjectName(QLatin1StringView(name));
        connect(shortcut, &QShortcut::activated, this, [this, by] {
            if (by < 0 && m_characterTabs->hasFocus())
                return;
            stepCharacter(by);
        });
    };
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1, "keyNextCharacter");
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1, "keyNextCharacterPage");
    addKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1, "keyPreviousCharacter");
}

void CharacterView::stepCharacter(int by)
{
    if (!m_characterTabs->isEnabled())
        return;
    const int count = m_characterTabs->count();
    m_characterTabs->setCurrentIndex((m_characterTabs->currentIndex() + by + count) % count);
}

void CharacterView::showRead(const CharacterTable &table)
{
    m_table = table;
    m_baseline = table;

    // Every load shows character 1 under its own tab. When tab 1 is already
    // selected, selecting it raises no notification, so fill the boxes here.
    if (m_characterTabs->currentIndex() != 0) {
        m_characterTabs->setCurrentIndex(0);
    } else {
        m_allowStore = false;
        fillBoxes(1);
    }
    m_allowStore = true;
    m_valuesChanged();
}

void CharacterView::showStored(const CharacterTable &table)
{
    m_table = m_baseline = table;
    showStoredValues();
}

void CharacterView::showStoredValues()
{
    m_allowStore = false;
    fillBoxes(m_characterTabs->currentIndex() + 1);
    m_allowStore = true;
    m_valuesChanged();
}

void CharacterView::clear()
{
    m_allowStore = false;
    for (LimitedLineEdit *box : m_boxes) {
        box->clear();
        markInvalidInput(box, false);
    }
    m_allowStore = true;
}

void CharacterView::setStateOpen(bool open)
{
    m_characterPanel->setEnabled(open);
    m_characterTabs->setEnabled(open);
}

bool CharacterView::hasUnsavedValues() const
{
    return m_table != m_baseline || std::any_of(m_boxes.begin(), m_boxes.end(),
                                                [](const QLineEdit *box) { return isMarkedInvalid(box); });
}

std::vector<FieldChange> CharacterView::changes() const
{
    return characterChanges(m_baseline, m_table);
}

std::vector<int> CharacterView::baselineValues() const
{
    return characterValuesOf(m_baseline);
}

std::vector<NamedField> CharacterView::fieldNames()
{
    //: The main window's name in the list of values kept when the program ended.
    const QString window = QCoreApplication::translate("MainForm", "Main window");
    std::vector<NamedField> names;
    for (size_t i = 0; i < characterPassFields().size(); ++i) {
        const size_t character = i / CharacterFieldCount;
        //: A character's value in the list of kept values: "Corra's HP". %1 is
        //: the character's name, %2 the value's label.
        names.push_back({window, QCoreApplication::translate("MainForm", "%1's %2")
                                     .arg(Lists::text(Lists::Characters[character]),
                                          fieldLabel(CharacterFields[i % CharacterFieldCount]))});
    }
    return names;
}

Recovery::Window CharacterView::unsavedValues() const
{
    // The character fields File, Save would write.
    const std::vector<int> baseline = baselineValues();
    const std::vector<NamedField> names = fieldNames();
    Recovery::Window main{m_window.objectName(), names.front().window, {}};
    for (const FieldChange &change : changes()) {
        main.values.push_back({characterPassFields()[change.field], names[change.field].field,
                               QString::number(change.value), baseline[change.field], change.value});
    }
    return main;
}

size_t CharacterView::putValues(std::span<const Recovery::Value> values)
{
    History &history = History::of(m_document);
    const auto &fields = characterPassFields();
    size_t put = 0;
    int firstCharacter = -1;
    for (const Recovery::Value &value : values) {
        const auto place = std::find_if(fields.begin(), fields.end(),
                                        [&value](const FieldAt &at) { return at.offset == value.at.offset; });
        if (place == fields.end())
            continue;
        const int index = int(place - fields.begin());
        const int character = index / CharacterFieldCount;
        m_characterTabs->setCurrentIndex(character);
        m_boxes[index % CharacterFieldCount]->setText(QString::number(value.value));
        history.seal();
        if (firstCharacter < 0)
            firstCharacter = character;
        ++put;
    }
    // The first value's character is shown.
    if (firstCharacter >= 0)
        m_characterTabs->setCurrentIndex(firstCharacter);
    return put;
}

bool CharacterView::refuseInvalidBox()
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (!isMarkedInvalid(m_boxes[i]))
            continue;
        const CharacterField &field = CharacterFields[i];
        const int character = m_characterTabs->currentIndex();
        //: %1 is a statistic's label ("Level"), %2 a character's name, %3 the text in the box, %4 and
        //: %5 the lowest and highest number.
        // One arg() for all, so that a "%1" typed into the box stays as typed.
        const QString text =
            tr("%1 of %2: \"%3\" is not a whole number from %4 to %5. Nothing was saved.")
                .arg(fieldLabel(field), Lists::text(Lists::Characters[size_t(character)]), m_boxes[i]->text(),
                     QString::number(acceptedMinimum(field)), QString::number(acceptedMaximum(field)));
        Messages::warning(&m_window, Messages::Topic::NotSaved, text);
        m_window.raise();
        m_window.activateWindow();
        m_boxes[i]->setFocus(Qt::OtherFocusReason);
        m_boxes[i]->selectAll();
        return true;
    }
    return false;
}

void CharacterView::showSelectedCharacter()
{
    for (int i = 0; i < m_characterTabs->count(); ++i) {
        const int selected = m_characterTabs->currentIndex() + 1;
        if (i == selected - 1) {
            m_characterPictures[i]->setVisible(true);
            m_characterNames[i]->setVisible(true);
            m_allowStore = false;
            fillBoxes(selected);
            m_allowStore = true;
        } else {
            m_characterPictures[i]->setVisible(false);
            m_characterNames[i]->setVisible(false);
        }
    }
}

void CharacterView::fillBoxes(int characterNumber)
{
    const CharacterRecord &record = m_table.record(characterNumber);
    for (int i = 0; i < CharacterFieldCount; ++i) {
        m_boxes[i]->setText(QString::number(record.values[i]));
        markInvalidInput(m_boxes[i], false);
    }
}

void CharacterView::onStatisticChanged(int field)
{
    QString before = std::exchange(m_shownTexts[size_t(field)], m_boxes[field]->text());
    if (!m_allowStore)
        return;
    // The player's change is a step of the history, recorded before the input rule's own
    // change of the text (which joins it).
    const int character = m_characterTabs->currentIndex();
    History::of(m_document)
        .record({m_window.objectName(), m_boxes[field]->objectName(), character,
                 tr("%1's %2").arg(Lists::text(Lists::Characters[size_t(character)]),
                                   fieldLabel(CharacterFields[field])),
                 std::move(before), m_boxes[field]->text(), true});
    if (const std::optional<int> maximum = CharacterFields[field].inputRuleMaximum)
        applyInputRule(m_boxes[field], *maximum);
    storeStatistic(static_cast<quint8>(character + 1), untranslated(CharacterFields[field].key));
    m_valuesChanged();
}

void CharacterView::storeStatistic(quint8 characterNumber, const QString &fieldKey)
{
    for (int i = 0; i < CharacterFieldCount; ++i) {
        const CharacterField &field = CharacterFields[i];
        if (fieldKey != untranslated(field.key))
            continue;
        if (characterNumber < 1 || characterNumber > Region::CharacterCount)
            return;
        // Text that is no whole number in the field's range keeps the last valid
        // value in the record; the box is marked until it holds one again.
        const std::optional<int> value =
            wholeNumberValue(m_boxes[i]->text(), fieldMinimum(field), fieldMaximum(field));
        markInvalidInput(m_boxes[i], !value, acceptedMinimum(field), acceptedMaximum(field));
        if (value)
            m_table.record(characterNumber).values[i] = *value;
    }
}

void CharacterView::showChange(const QString &control, int context, const QVariant &state)
{
    if (context < 0 || context >= m_characterTabs->count())
        return;
    for (int i = 0; i < CharacterFieldCount; ++i) {
        if (m_boxes[i]->objectName() != control)
            continue;
        // The step's character is shown first; its box then takes the value as typed.
        if (m_characterTabs->currentIndex() != context)
            m_characterTabs->setCurrentIndex(context);
        m_boxes[i]->setText(state.toString());
        m_boxes[i]->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void CharacterView::focusField(const FieldAt &field)
{
    const auto &fields = characterPassFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].offset != field.offset)
            continue;
        m_characterTabs->setCurrentIndex(int(i / CharacterFieldCount));
        m_window.raise();
        m_window.activateWindow();
        m_boxes[i % CharacterFieldCount]->setFocus(Qt::OtherFocusReason);
        m_boxes[i % CharacterFieldCount]->selectAll();
        return;
    }
}

// A pass of any window read or wrote the state: fields shown here that the user did
// not change show what it found.
void CharacterView::followDocument()
{
    const auto &fields = characterPassFields();
    std::vector<int> baseline = characterValuesOf(m_baseline);
    std::vector<int> table = characterValuesOf(m_table);
    bool news = false;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::optional<int> stored = m_document.storedValue(fields[i]);
        if (stored && table[i] == baseline[i] && *stored != baseline[i]) {
            baseline[i] = table[i] = *stored;
            news = true;
        }
    }
    if (!news)
        return;
    m_baseline = characterTableOf(baseline);
    m_table = characterTableOf(table);
    showStoredValues();
}
