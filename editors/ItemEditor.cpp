#include "ItemEditor.h"

#include "FieldInput.h"
#include "FixedList.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "Messages.h"
#include "NumberBox.h"
#include "NumberRules.h"
#include "ScrollingPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <initializer_list>
#include <span>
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
                               0, AmountMaximum, [](const QString &text) { return itemAmountValue(text); });
            m_amountBoxes[i] = amount;

            // Each row: even list, even amount, odd amount, odd list.
            const int row = (i % SlotsPerFrame) / 2;
            const bool even = i % 2 == 0;
            grid->addWidget(list, row, even ? 0 : 3);
            grid->addWidget(amount, row, even ? 1 : 2);
        }
        layout->addWidget(frame, 0, f);
    }
    // Keyboard order follows the slots as each row reads, left to right: list and
    // amount of the even slot, then amount and list of the odd slot beside it.
    QWidget *previous = nullptr;
    for (int i = 0; i < Region::ItemSlotCount; i += 2) {
        for (QWidget *next : std::initializer_list<QWidget *>{m_itemLists[i], m_amountBoxes[i],
                                                              m_amountBoxes[i + 1], m_itemLists[i + 1]}) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(new ScrollingPanel(pages, this, Qt::Horizontal | Qt::Vertical));
    windowLayout->addWidget(saveButton());
    setTabOrder(previous, saveButton());

    std::vector<Binding> fields;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        fields.push_back(listBinding(m_itemLists[i], {Region::itemIdOffset(i), Width::Byte}));
        Binding amount{m_amountBoxes[i], {{Region::itemAmountOffset(i), Width::Byte}}, {}, {}};
        amount.show = [box = m_amountBoxes[i]](std::span<const int> stored) {
            box->setText(QString::number(stored[0]));
            markInvalidInput(box, false);
        };
        // An amount outside 0 to 255 asks for nothing: checkBeforeSave refuses the save,
        // and the values kept at the end of a session leave it out.
        amount.store = [box = m_amountBoxes[i]](std::span<const int>) -> std::optional<std::vector<int>> {
            const std::optional<int> value = itemAmountValue(box->text());
            if (!value)
                return std::nullopt;
            return std::vector<int>{*value};
        };
        fields.push_back(std::move(amount));
    }
    setBindings(std::move(fields));
}

bool ItemEditor::checkBeforeSave()
{
    // An amount that fits no byte stops the whole save, so the slots are never
    // written half. Only boxes the user changed can hold one.
    QStringList outOfRange;
    QLineEdit *first = nullptr;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        const bool valid = itemAmountValue(m_amountBoxes[i]->text()).has_value();
        markInvalidInput(m_amountBoxes[i], !valid, 0, AmountMaximum);
        if (!valid && !first)
            first = m_amountBoxes[i];
        if (!valid)
            //: One entry of the list in "Nothing was saved: %1 hold amounts..."; %1 is the slot's number.
            outOfRange.append(tr("Slot %1").arg(i + 1));
    }
    if (outOfRange.isEmpty())
        return true;
    const QString message = outOfRange.size() == 1
                                //: %1 names one item slot ("Slot 3"), %2 is the highest amount.
                                ? tr("Nothing was saved: %1 holds an amount outside 0 to %2.")
                                //: %1 is a list of item slots ("Slot 3, Slot 5"), %2 is the highest amount.
                                : tr("Nothing was saved: %1 hold amounts outside 0 to %2.");
    Messages::warning(this, Messages::Topic::NotSaved,
                      message.arg(outOfRange.join(QStringLiteral(", "))).arg(AmountMaximum));
    // The player goes straight to the first amount to mend.
    raise();
    activateWindow();
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
    return false;
}
