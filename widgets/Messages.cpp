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

QString Messages::buttonText(Answer answer)
{
    switch (answer) {
    case Answer::Save:
        return tr("Save");
    case Answer::SaveMyChanges:
        return tr("Save My Changes");
    case Answer::Reload:
        return tr("Reload");
    case Answer::Discard:
        return tr("Discard");
    case Answer::OpenAnyway:
        return tr("Open Anyway");
    case Answer::Apply:
        return tr("Apply");
    case Answer::DecideLater:
        return tr("Decide Later");
    case Answer::Cancel:
        break;
    }
    return tr("Cancel");
}

Messages::Answer Messages::ask(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                               const std::vector<Answer> &answers)
{
    Q_ASSERT(!answers.empty());
    QStringList buttons;
    for (Answer answer : answers)
        buttons.append(buttonText(answer));
    const Answer last = answers.back();
    if (recorder) {
        recorder->push_back({icon, title(), text, buttons});
        if (!recordedAnswers || recordedAnswers->empty())
            return last;
        const int chosen = recordedAnswers->front();
        recordedAnswers->pop_front();
        return chosen >= 0 && size_t(chosen) < answers.size() ? answers[size_t(chosen)] : last;
    }
    if (unexpected)
        unexpected({icon, title(), text, buttons});
    QMessageBox box(icon, title(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> pushButtons;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const auto role = i == buttons.size() - 1 ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        pushButtons.push_back(box.addButton(buttons[i], role));
    }
    box.setDefaultButton(pushButtons.front());
    box.setEscapeButton(pushButtons.back());
    box.exec();
    for (size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i])
            return answers[i];
    }
    return last;
}
