/*
 * Sets up a fixed hint text once, then shows or hides it each time the document signals that its
 * state was replaced.
 */
#include "FirstStepLabel.h"

#include "StateDocument.h"

FirstStepLabel::FirstStepLabel(const StateDocument &document, QWidget *parent) : QLabel(parent)
{
    //: The line the main window shows while no state is open.
    const QString firstStep = tr("Open a save state with File, Load (Ctrl+O), drop one here, or connect to a "
                                 "running game with File, Connect to a Running Game.");
    setText(firstStep);
    setObjectName(QStringLiteral("lblFirstStep"));
    setAccessibleName(firstStep);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    // Visibility is not set here, only on the signal; with this as context, the connection ends
    // when the label is destroyed.
    connect(&document, &StateDocument::replaced, this, [this, &document] { setVisible(!document.isOpen()); });
}
