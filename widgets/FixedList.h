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
