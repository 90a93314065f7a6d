#include "ItemEditor.h"

#include "FieldInput.h"
#include "FixedList.h"
#include "LimitedLineEdit.h"
#include "Lists.h"
#include "Messages.h"
#include "NumberRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace
{

constexpr int SlotsPerFrame = 16;
constexpr int AmountTypingLimit = 2;
constexpr int AmountMaximum = 255;

} // namespace

ItemEditor::ItemEditor(const FileChooser &comDlg, QWidget *parent) : SideEditor(comDlg, parent)
{
    setObjectName(QStringLiteral("ItemEditor"));
    setWindowTitle(QStringLiteral("Item Editor"));

    auto *layout = new QGridLayout(this);
    const std::array<QString, 2> frameCaptions{QStringLiteral("Item Editor (Page 1)"),
                                               QStringLiteral("Special Item Editor (Page 2)")};
    for (int f = 0; f < 2; ++f) {
        auto *frame = new QGroupBox(frameCaptions[f], this);
        frame->setObjectName(QStringLiteral("Frame32%1").arg(f));
        auto *grid = new QGridLayout(frame);
        for (int i = f * SlotsPerFrame; i < (f + 1) * SlotsPerFrame; ++i) {
            const int slot = i + 1;
            auto *list = createFixedList(QStringLiteral("cmbItemEditor%1").arg(i),
                                         QStringLiteral("Slot %1 item").arg(slot), Lists::Items, frame);
            m_cmbItemEditor[i] = list;

            auto *amount = new LimitedLineEdit(frame);
            amount->setObjectName(QStringLiteral("ItemAmmount%1").arg(i));
            amount->setAccessibleName(QStringLiteral("Slot %1 amount").arg(slot));
            amount->setTypingLimit(AmountTypingLimit);
            m_ItemAmmount[i] = amount;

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
        for (QWidget *next : std::initializer_list<QWidget *>{m_cmbItemEditor[i], m_ItemAmmount[i],
                                                              m_ItemAmmount[i + 1], m_cmbItemEditor[i + 1]}) {
            if (previous)
                setTabOrder(previous, next);
            previous = next;
        }
    }

    m_Command1 = new QPushButton(QStringLiteral("Save to State"), this);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    layout->addWidget(m_Command1, 1, 0, 1, 2);
    setTabOrder(previous, m_Command1);
    connect(m_Command1, &QPushButton::clicked, this, &ItemEditor::Command1_Click);
}

bool ItemEditor::Form_Load()
{
    std::vector<FieldAt> fields;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        fields.push_back({Region::itemIdOffset(i), Width::Byte});
        fields.push_back({Region::itemAmountOffset(i), Width::Byte});
    }
    const std::optional<std::vector<int>> values = readPass(fields);
    if (!values)
        return false;

    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        // An id without a row shows no row and keeps its byte at the next save.
        const int id = (*values)[2 * i];
        m_cmbItemEditor[i]->setCurrentIndex(id < int(Lists::Items.size()) ? id : -1);
        m_ItemAmmount[i]->setText(QString::number((*values)[2 * i + 1]));
        markInvalidInput(m_ItemAmmount[i], false);
    }
    return true;
}

void ItemEditor::Command1_Click()
{
    std::vector<FieldValue> values;
    QStringList outOfRange;
    for (int i = 0; i < Region::ItemSlotCount; ++i) {
        const int row = m_cmbItemEditor[i]->currentIndex();
        if (row >= 0)
            values.push_back({{Region::itemIdOffset(i), Width::Byte}, row});
        const std::optional<int> amount = itemAmountValue(m_ItemAmmount[i]->text());
        markInvalidInput(m_ItemAmmount[i], !amount, 0, AmountMaximum);
        if (amount)
            values.push_back({{Region::itemAmountOffset(i), Width::Byte}, *amount});
        else
            outOfRange.append(QStringLiteral("Slot %1").arg(i + 1));
    }

    // An amount that fits no byte stops the whole save, so the slots are never
    // written half.
    if (!outOfRange.isEmpty()) {
        const QString message = outOfRange.size() == 1
                                    ? QStringLiteral("Nothing was saved: %1 holds an amount outside 0 to %2.")
                                    : QStringLiteral("Nothing was saved: %1 hold amounts outside 0 to %2.");
        Messages::warning(this, message.arg(outOfRange.join(QStringLiteral(", "))).arg(AmountMaximum));
        return;
    }
    writePass(values);
}
