#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

// Names the program, its kind and version, and thanks its contributors. Opened
// non-modally from Help, About; "Exit" closes and discards it.
class AboutBox final : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent);

    // Sets the texts that the box shows, with the program's version numbers.
    void fillTexts(int major, int minor, int revision);

private:
    QLabel *m_lblProgramName = nullptr;
    QLabel *m_lblProgramType = nullptr;
    QLabel *m_lblProgramVersion = nullptr;
    std::array<QLabel *, 2> m_credits{};
    QLabel *m_releaseNotes = nullptr;
    std::array<QLabel *, 2> m_emailCaptions{};
    std::array<QLabel *, 2> m_emailAddresses{};
    QPushButton *m_cmdExit = nullptr;
};
