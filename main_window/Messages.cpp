/*
 * Both public calls end in show, which either records the message or blocks on a modal box.
 */
#include "Messages.h"

namespace
{
// Not owned: the vector must outlive its use here, until recordInto(nullptr) brings the boxes
// back.
std::vector<ShownMessage> *recorder = nullptr;
}

void Messages::recordInto(std::vector<ShownMessage> *sink)
{
    recorder = sink;
}

void Messages::information(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Information, text);
}

void Messages::warning(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, text);
}

void Messages::show(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    if (recorder) {
        recorder->push_back({icon, Title, text});
        return;
    }
    QMessageBox box(icon, Title, text, QMessageBox::Ok, parent);
    // Returns only once the user has closed the box.
    box.exec();
}
