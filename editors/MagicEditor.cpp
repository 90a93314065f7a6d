#include "MagicEditor.h"

#include "FixedList.h"
#include "Lists.h"
#include "Messages.h"
#include "SaveFlow.h"
#include "ScrollingPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace
{

QString frameCaption(const QString &name)
{
    //: The frame's title; %1 is a character's name.
    return QCoreApplication::translate("MagicEditor", "Editing %1's Magic").arg(name);
}

} // namespace

MagicEditor::MagicEditor(StateDocument &document, QWidget *parent) : SideEditor(document, parent)
{
    setObjectName(QStringLiteral("MagicEditor"));
    setWindowTitle(tr("Magic Editor[*]"));
    createControls();
    bindFields();
    connectControls();
}

void MagicEditor::createControls()
{
    auto *layout = new QVBoxLayout(this);

    m_slotsFrame = new QGroupBox(frameCaption(Lists::text(Lists::Characters[0])), this);
    m_slotsFrame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(m_slotsFrame);

    auto *whoseMagicLabel = new QLabel(tr("Edit Who's Magic?"), m_slotsFrame);
    whoseMagicLabel->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(whoseMagicLabel, 0, 0, 1, 2);

    m_cmbMagicToEdit = createFixedList(QStringLiteral("cmbMagicToEdit"), whoseMagicLabel->text(),
                                       Lists::Characters, m_slotsFrame);
    setListToolTip(m_cmbMagicToEdit, tr("The character whose magic slots Read shows and Save to State "
                                        "writes."));
    whoseMagicLabel->setBuddy(m_cmbMagicToEdit);
    grid->addWidget(m_cmbMagicToEdit, 1, 0);

    m_readButton = new QPushButton(tr("&Read"), m_slotsFrame);
    m_readButton->setObjectName(QStringLiteral("ReadIt"));
    grid->addWidget(m_readButton, 1, 1);

    // Six rows of two: slot 2r + 1 on the left, 2r + 2 on the right, each under its label.
    for (int i = 0; i < Region::MagicSlotCount; ++i) {
        //: %1 is the magic slot's number, 1 to 12.
        const QString caption = tr("Slot %1").arg(i + 1);
        auto *label = new QLabel(caption, m_slotsFrame);
        label->setObjectName(QStringLiteral("Label2%1").arg(i));
        auto *list =
            createFixedList(QStringLiteral("cmbMagic%1").arg(i), caption, Lists::Spells, m_slotsFrame);
        //: The first line of a magic slot's tooltip; %1 is the slot's number, 1 to 12.
        setListToolTip(list, tr("Magic slot %1: the spell in this slot of the character the frame's title "
                                "names.")
                                 .arg(i + 1));
        label->setBuddy(list);
        const int row = 2 + 2 * (i / 2);
        grid->addWidget(label, row, i % 2);
        grid->addWidget(list, row + 1, i % 2);
        m_cmbMagic[i] = list;
    }
    // The slots scroll on a small screen; the button below stays in view.
    layout->addWidget(new ScrollingPanel(m_slotsFrame, this));

    layout->addWidget(saveButton());
}

void MagicEditor::bindFields()
{
    std::vector<Binding> fields;
    for (int i = 0; i < Region::MagicSlotCount; ++i)
        fields.push_back(listBinding(m_cmbMagic[i], {Region::magicSlotOffset(1, i), Width::Byte}));
    setBindings(std::move(fields));
}

void MagicEditor::connectControls()
{
    // Choosing a character in the selector reads nothing until "Read" is pressed.
    connect(m_readButton, &QPushButton::clicked, this, &MagicEditor::readChosenCharacter);
    connectBindings();
}

bool MagicEditor::readFromState()
{
    if (!readSlotsOf(0))
        return false;
    m_cmbMagicToEdit->setCurrentIndex(0);
    return true;
}

std::vector<Recovery::Value> MagicEditor::unsavedValues() const
{
    const int chosen = m_cmbMagicToEdit->currentIndex();
    if (chosen == m_shownCharacter || chosen < 0)
        return SideEditor::unsavedValues();
    // Saving now would write every slot showing a spell to the chosen character (see
    // saveToState), measured against what the file held there when last read.
    std::vector<FieldAt> fields;
    std::vector<int> baseline;
    for (int i = 0; i < Region::MagicSlotCount; ++i) {
        const FieldAt at{Region::magicSlotOffset(chosen + 1, i), Width::Byte};
        fields.push_back(at);
        baseline.push_back(document().storedValue(at).value_or(-1));
    }
    std::vector<Recovery::Value> values = unsavedValuesAgainst(fields, baseline, true);
    // A slot the program never read has no value to measure a change against.
    std::erase_if(values, [](const Recovery::Value &value) { return value.baseline < 0; });
    return values;
}

size_t MagicEditor::putValues(std::span<const Recovery::Value> values)
{
    if (values.empty())
        return 0;
    for (int row = 0; row < int(Lists::Characters.size()); ++row) {
        for (int slot = 0; slot < Region::MagicSlotCount; ++slot) {
            if (Region::magicSlotOffset(row + 1, slot) != values.front().at.offset)
                continue;
            // That character's slots are read first, after the question about the slots'
            // unsaved values, as for Read.
            if (!showHistoryContext(row))
                return 0;
            return SideEditor::putValues(values);
        }
    }
    return 0;
}

QString MagicEditor::fieldName(const QWidget *control, const FieldAt &field) const
{
    for (int character = 0; character < Region::CharacterCount; ++character) {
        for (int slot = 0; slot < Region::MagicSlotCount; ++slot) {
            if (Region::magicSlotOffset(character + 1, slot) != field.offset)
                continue;
            //: A magic slot in the list of values kept when the program ended: "Lisle's slot 3". %1 is a
            //: character's name, %2 the slot's number, 1 to 12.
            return tr("%1's slot %2")
                .arg(Lists::text(Lists::Characters[size_t(character)]), QString::number(slot + 1));
        }
    }
    return SideEditor::fieldName(control, field);
}

void MagicEditor::readChosenCharacter()
{
    // Reading replaces the slots shown: changed ones are not given up without asking.
    // The question's Save writes them where they were read from, so it names that
    // character, whichever one the list shows now.
    if (hasUnsavedValues()) {
        //: The window named in "The %1 holds unsaved values. ..."; %1 is a character's name.
        const QString window =
            tr("Magic Editor (%1's spells)").arg(Lists::text(Lists::Characters[size_t(m_shownCharacter)]));
        switch (askAboutUnsaved(this, {window}, document())) {
        case UnsavedAnswer::Save:
            if (!saveFields())
                return;
            break;
        case UnsavedAnswer::Discard:
            break;
        case UnsavedAnswer::Cancel:
            return;
        }
    }
    readSlotsOf(m_cmbMagicToEdit->currentIndex());
}

void MagicEditor::placeSlotsOf(int row)
{
    for (int i = 0; i < Region::MagicSlotCount; ++i)
        bindings()[size_t(i)].fields = {{Region::magicSlotOffset(row + 1, i), Width::Byte}};
}

bool MagicEditor::readSlotsOf(int row)
{
    placeSlotsOf(row);
    if (!readFields()) {
        placeSlotsOf(m_shownCharacter);
        return false;
    }
    m_shownCharacter = row;
    m_slotsFrame->setTitle(frameCaption(Lists::text(Lists::Characters[size_t(row)])));
    return true;
}

int MagicEditor::askWhoseSlots(int chosen)
{
    // The slots shown are another character's: writing them is a copy the player must
    // mean, never a surprise.
    const QString shown = Lists::text(Lists::Characters[size_t(m_shownCharacter)]);
    const QString target = Lists::text(Lists::Characters[size_t(chosen)]);
    //: %1 is the character whose spells the slots show, %2 the character chosen in the list.
    const QString text =
        tr("The slots show %1's spells, but the list names %2.\n\nWrite the slots shown into "
           "%2's spells, read %2's spells instead (the slots' changes are not saved), or "
           "cancel?")
            .arg(shown, target);
    const QStringList buttons{//: A button; %1 is a character's name.
                              tr("&Write into %1's").arg(target),
                              //: A button; %1 is a character's name.
                              tr("&Read %1's Instead").arg(target),
                              Messages::buttonText(Messages::Answer::Cancel)};
    // Enter reads: one key must not replace another character's spells.
    constexpr qsizetype ReadInstead = 1;
    return int(Messages::choose(this, QMessageBox::Question, Messages::Topic::WhoseSpells, text, buttons,
                                ReadInstead));
}

bool MagicEditor::saveChanges()
{
    const int chosen = m_cmbMagicToEdit->currentIndex();
    if (chosen == m_shownCharacter || chosen < 0)
        return saveFields();
    const QString target = Lists::text(Lists::Characters[size_t(chosen)]);
    switch (askWhoseSlots(chosen)) {
    case 0:
        break;
    case 1:
        // Nothing is written; the window stays open to show what was read.
        readSlotsOf(chosen);
        return false;
    default:
        return false;
    }

    // Every slot showing a spell goes into the chosen character's slots.
    placeSlotsOf(chosen);
    if (!saveFields(true)) {
        placeSlotsOf(m_shownCharacter);
        return false;
    }
    // The slots now show the chosen character's spells, and the frame says so.
    m_shownCharacter = chosen;
    m_slotsFrame->setTitle(frameCaption(target));
    return true;
}

std::optional<SideEditor::SavePlan> MagicEditor::planSave()
{
    const int chosen = m_cmbMagicToEdit->currentIndex();
    if (chosen == m_shownCharacter || chosen < 0)
        return planFields();
    switch (askWhoseSlots(chosen)) {
    case 0:
        break;
    case 1:
        // Nothing of this window is written.
        readSlotsOf(chosen);
        return SavePlan{};
    default:
        return std::nullopt;
    }
    placeSlotsOf(chosen);
    std::optional<SavePlan> plan = planFields(true);
    if (!plan)
        placeSlotsOf(m_shownCharacter);
    else
        m_savingInto = chosen;
    return plan;
}

void MagicEditor::finishSave(const std::optional<std::vector<int>> &stored)
{
    if (m_savingInto >= 0) {
        if (stored) {
            m_shownCharacter = m_savingInto;
            m_slotsFrame->setTitle(frameCaption(Lists::text(Lists::Characters[size_t(m_shownCharacter)])));
        } else {
            placeSlotsOf(m_shownCharacter);
        }
        m_savingInto = -1;
    }
    SideEditor::finishSave(stored);
}

// A step made on another character's slots: that character's slots are read first (the
// question about the slots' unsaved values comes first, as for Read).
bool MagicEditor::showHistoryContext(int context)
{
    if (context == m_shownCharacter)
        return true;
    m_cmbMagicToEdit->setCurrentIndex(context);
    readChosenCharacter();
    return context == m_shownCharacter;
}
