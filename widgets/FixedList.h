#pragma once

#include <QString>

#include <span>
#include <string_view>

class QComboBox;
class QWidget;

// A fixed-choice list: the user picks one of the rows and cannot type, and no row
// is chosen until one is set.
QComboBox *createFixedList(const QString &objectName, const QString &accessibleName,
                           std::span<const std::string_view> rows, QWidget *parent);

// The number of the list's own rows, without the row of an unknown value.
int fixedRowCount(const QComboBox *list);

// Chooses row, one of the list's own rows. A stored value that has no row (row -1)
// shows as an extra last row "Unknown (value)", chosen, so that it is not taken for an
// empty list; choosing one of the list's own rows later leaves that row in place until
// the next value is shown.
void showStoredRow(QComboBox *list, int row, int value);

// True when the list's chosen row is the row of an unknown value.
bool unknownRowChosen(const QComboBox *list);

// Gives the list a tooltip: what the choice means in the game, then the choices (all
// of them in a short list, the count with the first and last in a long one).
void setListToolTip(QComboBox *list, const QString &meaning);
