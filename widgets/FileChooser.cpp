#include "FileChooser.h"

#include "Places.h"

#include <QFileDialog>

namespace
{
std::optional<QString> nextAnswer;
void (*unexpected)() = nullptr;
} // namespace

void FileChooser::setUnexpectedHandler(void (*handler)())
{
    unexpected = handler;
}

void FileChooser::setNextAnswer(const QString &fileName)
{
    nextAnswer = fileName;
}

QString FileChooser::chooseFileToOpen(QWidget *parent) const
{
    if (nextAnswer) {
        const QString answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    if (unexpected)
        unexpected();
    // The dialog opens in the folder of the file opened last.
    return QFileDialog::getOpenFileName(parent, Title, Places::lastFolder(), Filter);
}
