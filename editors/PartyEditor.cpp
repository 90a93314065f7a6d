/*
 * Builds the window for the party slots and the characters' enabled markers, and describes each
 * control to SideEditor as a binding between stored bytes and what the control shows. The
 * constructor's order matters: the bindings hold pointers to the controls, so the controls come
 * first, and connecting walks the bindings, so it comes last. Reading, tracking changes and saving
 * are then left to the base class, which calls the two conversion functions below whenever a party
 * list is filled or stored.
 */
#include "PartyEditor.h"

#include "FixedList.h"
#include "Lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace
{

// Both 0 and 8 mean an empty slot; a byte above 8 has no row.
int rowOfSlotByte(int value)
{
    if (value == 0 || value == 8)
        return Lists::PartyEmptyRow;
    // Slot bytes count from 1 and rows from 0, so byte 3 is row 2.
    if (value <= Lists::PartyEmptyRow)
        return value - 1;
    // listBinding hands this -1 to showStoredRow together with the raw byte.
    return -1;
}

// The way back: row 2 gives byte 3. The empty row gives 0, so a stored 8 does not survive the
// round trip through a row.
int slotByteOfRow(int row)
{
    return row == Lists::PartyEmptyRow ? 0 : row + 1;
}

} // namespace

PartyEditor::PartyEditor(StateDocument &document, QWidget *parent) : SideEditor(document, parent)
{
    setObjectName(QStringLiteral("PartyEditor"));
    setWindowTitle(tr("Party Editor[*]"));
    createControls();
    bindFields();
    connectControls();
}

void PartyEditor::createControls()
{
    auto *layout = new QGridLayout(this);

    auto *partyFrame = new QGroupBox(tr("Party"), this);
    partyFrame->setObjectName(QStringLiteral("Frame29"));
    auto *partyLayout = new QVBoxLayout(partyFrame);
    for (int k = 0; k < Region::PartySlotCount; ++k) {
        //: %1 is the party slot's number, 1 to 4.
        const QString caption = tr("Party Member %1").arg(k + 1);
        auto *label = new QLabel(caption, partyFrame);
        label->setObjectName(QStringLiteral("Label7%1").arg(k));
        auto *list = createFixedList(QStringLiteral("cmbPartyMember%1").arg(k), caption, Lists::PartyMembers,
                                     partyFrame);
        //: The first line of a party list's tooltip; %1 is the party slot's number, 1 to 4.
        setListToolTip(list, tr("Who stands in place %1 of the active party.").arg(k + 1));
        label->setBuddy(list);
        partyLayout->addWidget(label);
        partyLayout->addWidget(list);
        m_cmbPartyMember[k] = list;
    }
    partyLayout->addStretch();
    layout->addWidget(partyFrame, 0, 0);

    auto *enabledFrame = new QGroupBox(tr("Enabled Characters"), this);
    enabledFrame->setObjectName(QStringLiteral("Frame30"));
    auto *enabledLayout = new QVBoxLayout(enabledFrame);
    for (int i = 0; i < Region::CharacterCount; ++i) {
        auto *box = new QCheckBox(Lists::text(Lists::Characters[i]), enabledFrame);
        box->setObjectName(QStringLiteral("EnabledCharas%1").arg(i));
        box->setAccessibleName(Lists::text(Lists::Characters[i]));
        //: Tooltip of a check box; %1 is a character's name.
        box->setToolTip(tr("Ticked when %1 is enabled in the game.").arg(Lists::text(Lists::Characters[i])));
        enabledLayout->addWidget(box);
        m_enabledCharacterBoxes[i] = box;
    }
    enabledLayout->addStretch();
    layout->addWidget(enabledFrame, 0, 1);

    layout->addWidget(saveButton(), 1, 0, 1, 2);
}

void PartyEditor::bindFields()
{
    // Character n's marker holds n when the character is enabled, 0 when not.
    std::vector<Binding> fields;
    // n counts from 1 because it is also the value written: ticking the third box stores 3,
    // unticking it stores 0. The marker is compared with n itself, so a marker holding some other
    // nonzero value shows as unticked.
    for (int n = 1; n <= Region::CharacterCount; ++n)
        fields.push_back(tickBinding(m_enabledCharacterBoxes[n - 1],
                                     {{Region::enabledMarkerOffset(n), Width::Byte}}, n, 0));
    // The two converters replace listBinding's default, in which the row number is the byte
    // itself.
    for (int k = 0; k < Region::PartySlotCount; ++k)
        fields.push_back(listBinding(m_cmbPartyMember[k], {Region::partySlotOffset(k), Width::Byte},
                                     rowOfSlotByte, slotByteOfRow));
    setBindings(std::move(fields));
}

void PartyEditor::connectControls()
{
    connectBindings();
}
