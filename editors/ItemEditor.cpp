#include "ItemEditor.h"

#include "FixedList.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "NumberBox.h"
#include "ScrollingPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

namespace
{

constexpr int SlotsPerFrame = 16;
constexpr int AmountTypingLimit = 2;
constexpr int AmountMaximum = 255;

} // namespace

ItemEditor::ItemEditor(StateDocument &document, QWidget *parent) : SideEditor(document, parent)
{
    setObjectName(QStringLiteral("ItemEditor"));
    setWindowTitle(tr("Item Editor[*]"));
    createControls();
    bindFields();
    connectControls();
}

void ItemEditor::createControls()
{
    // The two pages of slots scroll on a small screen, both ways (side by side they are
    // wider than such a screen); the button below stays in view.
    auto *pages = new QWidget(this);
    auto *layout = new QGridLayout(pages);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::array<QString, 2> frameCaptions{tr("Item Editor (Page 1)"),
                                               tr("Special Item Editor (Page 2)")};
    for (int f = 0; f < 2; ++f) {
        auto *frame = new QGroupBox(frameCaptions[f], pages);
        frame->setObjectName(QStringLiteral("Frame32%1").arg(f));
        auto *grid = new QGridLayout(frame);
        for (int i = f * SlotsPerFrame; i < (f + 1) * SlotsPerFrame; ++i) {
            createSlot(i, frame);
            // Each row: even list, even amount, odd amount, odd list.
            const int row = (i % SlotsPerFrame) / 2;
            const bool even = i % 2 == 0;
            grid->addWidget(m_itemLists[i], row, even ? 0 : 3);
            grid->addWidget(m_amountBoxes[i], row, even ? 1 : 2);
        }
        layout->addWidget(frame, 0, f);
    }
    setSlotsKeyboardOrder();

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(new ScrollingPanel(pages, this, Qt::Horizontal | Qt::Vertical));
    windowLayout->addWidget(saveButton());
    // After the last slot, the button.
    setTabOrder(m_itemLists[Region::ItemSlotCount - 1], saveButton());
}

void ItemEditor::createSlot(int i, QWidget *frame)
{
    const int slot = i + 1;
    auto *list = createFixedList(QStringLiteral("cmbItemEditor%1").arg(i),
                                 //: %1 is the item slot's number, 1 to 32.
                                 tr("Slot %1 item").arg(slot), Lists::Items, frame);
    //: The first line of an item list's tooltip; %1 is the item slot's number, 1 to 32.
    setListToolTip(list, tr("Item slot %1: the item the party holds in this slot; its amount is in "
                            "the box beside this list.")
                             .arg(slot));
    m_itemLists[i] = list;

    auto *amount = new LimitedLineEdit(frame);
    amount->setObjectName(QStringLiteral("ItemAmmount%1").arg(i));
    //: %1 is the item slot's number, 1 to 32.
    amount->setAccessibleName(tr("Slot %1 amount").arg(slot));
    amount->setTypingLimit(AmountTypingLimit);
    // Each amount box stands between its own item list and the other slot's amount,
    // so "the list beside it" is its own.
    NumberBox::install(amount,
                       //: The first line of an amount box's tooltip; %1 is the item slot's
                       //: number, 1 to 32.
                       tr("Amount in slot %1: how many the party holds of the item chosen in the "
                          "list beside this box.")
                           .arg(slot),
                       0, AmountMaximum);
    m_amountBoxes[i] = amount;
}

// Keyboard order follows the slots as each row reads, left to right: list and amount of
// the even slot, then amount and list of the odd slot beside it.
void ItemEditor::setSlotsKeyboardOrder()
{
    QWidget *previous = nullptr;
    for (int i = 0; i < Region::ItemSlotCount; i += 2) {
        for (QWidget *next : std::initializer_list<QWidget *>{m_itemLists[i], m_amountBoxes[i],
                                                              m_amountBoxes[i + 1], m_itemLists[i + 1]}) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }
}

void ItemEditor::bindFields()
{
    std::vector<Binding> fields;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        fields.push_back(listBinding(m_itemLists[i], {Region::itemIdOffset(i), Width::Byte}));
        fields.push_back(
            numberBinding(m_amountBoxes[i], {Region::itemAmountOffset(i), Width::Byte}, 0, AmountMaximum));
    }
    setBindings(std::move(fields));
}

void ItemEditor::connectControls()
{
    connectBindings();
}
