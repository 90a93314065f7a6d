// Every test program starts from empty settings, under Qt's test folder: the places an
// earlier run remembered (window sizes, recent files, the dialog's folder) never change
// what a test sees.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

static void startFromEmptySettings()
{
#ifdef Q_OS_WIN
    // In a file, as the program keeps them on Windows (app/main.cpp): in the test's own
    // profile, where the registry would be shared by every test of the run.
    QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    if (QStandardPaths::isTestModeEnabled())
        QSettings().clear();
}
Q_COREAPP_STARTUP_FUNCTION(startFromEmptySettings)
