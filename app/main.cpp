#include "MainForm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumenward Save State Editor"));
    QApplication::setApplicationVersion(QStringLiteral(LUMENWARD_VERSION_STRING));
    MainForm window;
    window.show();
    return QApplication::exec();
}
