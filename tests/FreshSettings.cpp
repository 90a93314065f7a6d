// Every test program starts from empty settings, under Qt's test folder: the places an
// earlier run remembered (window sizes, recent files, the dialog's folder) never change
// what a test sees.

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

static void startFromEmptySettings()
{
    if (QStandardPaths::isTestModeEnabled())
        QSettings().clear();
}
Q_COREAPP_STARTUP_FUNCTION(startFromEmptySettings)
