#include "FileChooser.h"

#include "Places.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace
{
std::optional<QString> nextAnswer;
void (*unexpected)() = nullptr;
} // namespace

QString FileChooser::filter()
{
    static const QRegularExpression patterns(QStringLiteral("\\((.*)\\)"));
    QStringList all;
    for (const QString &one : EmulatorFilters)
        all << patterns.match(one).captured(1);
    return QStringLiteral("All supported save states (%1);;").arg(all.join(u' ')) +
           EmulatorFilters.join(QStringLiteral(";;"));
}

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
    return QFileDialog::getOpenFileName(parent, Title, Places::lastFolder(), filter());
}
