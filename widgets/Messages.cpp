#include "Messages.h"

#include <QPushButton>

namespace
{
std::vector<ShownMessage> *recorder = nullptr;
std::deque<int> *recordedAnswers = nullptr;
Messages::UnexpectedHandler unexpected = nullptr;
} // namespace

QString Messages::title()
{
    //: The title of the program's message boxes: the program's name.
    return tr("Lumenward");
}

void Messages::setUnexpectedHandler(UnexpectedHandler handler)
{
    unexpected = handler;
}

void Messages::recordInto(std::vector<ShownMessage> *sink, std::deque<int> *answers)
{
    recorder = sink;
    recordedAnswers = answers;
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
        recorder->push_back({icon, title(), text, {}});
        return;
    }
    if (unexpected)
        unexpected({icon, title(), text, {}});
    QMessageBox box(icon, title(), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int Messages::ask(QWidget *parent, QMessageBox::Icon icon, const QString &text, const QStringList &buttons)
{
    Q_ASSERT(!buttons.isEmpty());
    const int last = int(buttons.size()) - 1;
    if (recorder) {
        recorder->push_back({icon, title(), text, buttons});
        if (!recordedAnswers || recordedAnswers->empty())
            return last;
        const int answer = recordedAnswers->front();
        recordedAnswers->pop_front();
        return answer;
    }
    if (unexpected)
        unexpected({icon, title(), text, buttons});
    QMessageBox box(icon, title(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> pushButtons;
    for (int i = 0; i <= last; ++i) {
        const auto role = i == last ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        pushButtons.push_back(box.addButton(buttons[i], role));
    }
    box.setDefaultButton(pushButtons.front());
    box.setEscapeButton(pushButtons.back());
    box.exec();
    for (int i = 0; i <= last; ++i) {
        if (box.clickedButton() == pushButtons[size_t(i)])
            return i;
    }
    return last;
}
