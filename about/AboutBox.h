#pragma once

#include <QWidget>

class AboutBox final : public QWidget
{
    Q_OBJECT
public:
    explicit AboutBox(QWidget *parent);

    // Sets the texts that the box shows, with the program's version numbers.
    void fillTexts(int major, int minor, int revision);
};
