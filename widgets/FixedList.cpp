#include "FixedList.h"

#include "Lists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

namespace
{
const char *const FixedRowsProperty = "fixedRows";
// A list up to this long names every choice in its tooltip.
constexpr int ChoicesNamed = 8;
} // namespace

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

void setListToolTip(QComboBox *list, const QString &meaning)
{
    const int rows = fixedRowCount(list);
    QString choices;
    if (rows <= ChoicesNamed) {
        QStringList names;
        for (int row = 0; row < rows; ++row)
            names << list->itemText(row);
        //: The second line of a list's tooltip; %1 is the list's rows, separated by commas.
        choices =
            QCoreApplication::translate("FixedList", "Choices: %1.").arg(names.join(QStringLiteral(", ")));
    } else {
        //: The second line of a long list's tooltip; %1 is how many rows the list has (more than
        //: eight), %2 and %3 are its first and last row.
        choices = QCoreApplication::translate("FixedList", "One of %1 choices, from \"%2\" to \"%3\".")
                      .arg(rows)
                      .arg(list->itemText(0), list->itemText(rows - 1));
    }
    list->setToolTip(meaning + QLatin1Char('\n') + choices);
}
