#include "FixedList.h"

#include "Lists.h"

#include <QComboBox>
#include <QCoreApplication>

namespace
{
const char *const FixedRowsProperty = "fixedRows";
}

QComboBox *createFixedList(const QString &objectName, const QString &accessibleName,
                           std::span<const std::string_view> rows, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName);
    list->setEditable(false);
    for (std::string_view row : rows)
        list->addItem(Lists::text(row));
    list->setCurrentIndex(-1);
    list->setProperty(FixedRowsProperty, list->count());
    return list;
}

int fixedRowCount(const QComboBox *list)
{
    const QVariant rows = list->property(FixedRowsProperty);
    return rows.isValid() ? rows.toInt() : list->count();
}

void showStoredRow(QComboBox *list, int row, int value)
{
    const int fixedRows = fixedRowCount(list);
    if (row >= 0 && row < fixedRows) {
        list->setCurrentIndex(row);
        while (list->count() > fixedRows)
            list->removeItem(list->count() - 1);
        return;
    }
    //: A list row for a stored value the list has no row for; %1 is the value.
    const QString unknown = QCoreApplication::translate("FixedList", "Unknown (%1)").arg(value);
    if (list->count() == fixedRows)
        list->addItem(unknown);
    else
        list->setItemText(fixedRows, unknown);
    list->setCurrentIndex(fixedRows);
}

bool unknownRowChosen(const QComboBox *list)
{
    return list->currentIndex() >= fixedRowCount(list);
}
