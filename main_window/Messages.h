#pragma once

#include <QMessageBox>
#include <QString>

#include <vector>

class QWidget;

// A message as the user would see it.
struct ShownMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
};

// Every message box of the program goes through here, so that tests can record
// what would have been shown instead of blocking on a modal box.
class Messages final
{
public:
    static inline const QString Title = QStringLiteral("Lumenward");

    // An OK box with the information icon.
    static void information(QWidget *parent, const QString &text);
    // An OK box with the warning icon, for a file that cannot serve.
    static void warning(QWidget *parent, const QString &text);

    // While a sink is set, messages are appended to it and not shown.
    static void recordInto(std::vector<ShownMessage> *sink);

private:
    static void show(QWidget *parent, QMessageBox::Icon icon, const QString &text);
};
