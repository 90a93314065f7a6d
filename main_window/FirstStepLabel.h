#pragma once

#include <QCoreApplication>
#include <QLabel>

class StateDocument;

// The line that shows the way in while nothing is open: how to open a state or connect
// to a game. An open state or game takes its place. It asks for no room of its own:
// showing or hiding it never changes the smallest size of the window, so that opening
// a state leaves the window's size alone.
//
// Its text is the main window's: it keeps the translation context "MainForm".
class FirstStepLabel final : public QLabel
{
    Q_DECLARE_TR_FUNCTIONS(MainForm)

public:
    FirstStepLabel(const StateDocument &document, QWidget *parent);

    QSize minimumSizeHint() const override { return {0, 0}; }
};
