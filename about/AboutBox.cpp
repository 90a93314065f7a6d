#include "AboutBox.h"

AboutBox::AboutBox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutBox"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void AboutBox::fillTexts(int, int, int) {}
