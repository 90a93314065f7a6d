#include "FixedList.h"

#include "Lists.h"

#include <QComboBox>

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
    return list;
}
