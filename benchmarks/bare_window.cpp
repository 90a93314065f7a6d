// The measure of comparison for window_bench: a bare Qt Widgets program, a main window
// with a few tabs of labels, as small as a window program can be.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTabWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    auto *tabs = new QTabWidget(&window);
    for (int i = 1; i <= 4; ++i)
        tabs->addTab(new QLabel(QStringLiteral("Tab %1").arg(i), tabs), QStringLiteral("Tab %1").arg(i));
    window.setCentralWidget(tabs);
    window.resize(640, 480);
    window.show();
    return QApplication::exec();
}
