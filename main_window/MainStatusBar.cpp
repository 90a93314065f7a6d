#include "MainStatusBar.h"

#include "Announcement.h"
#include "FileChooser.h"
#include "StateDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QMainWindow>
#include <QResizeEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QtMath>

// A status bar label whose text never runs past the window's edge: it shows as much as
// its width allows, ending in "…", and holds the whole text in its tooltip.
class MainStatusBar::NoticeLabel final : public QLabel
{
public:
    using QLabel::QLabel;

    void setNotice(const QString &text)
    {
        m_notice = text;
        setToolTip(text);
        showElided();
        updateGeometry();
    }

    // The whole text when there is room; the status bar may give less.
    QSize sizeHint() const override
    {
        const QSize hint = QLabel::sizeHint();
        // Rounded up, with a pixel to spare: the elision measures in fractions.
        const int whole =
            qCeil(QFontMetricsF(font()).horizontalAdvance(m_notice)) + 1 + (width() - contentsRect().width());
        return {whole, hint.height()};
    }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        showElided();
    }

private:
    void showElided() { setText(fontMetrics().elidedText(m_notice, Qt::ElideRight, contentsRect().width())); }

    QString m_notice;
};

MainStatusBar::MainStatusBar(QMainWindow &window, const StateDocument &document, const FileChooser &chooser,
                             std::function<void()> showBackup)
    : m_window(window), m_document(document), m_chooser(chooser)
{
    // The message takes the room the format leaves it; no message is ever painted over
    // another one.
    m_lblStatusMessage = new NoticeLabel(&window);
    m_lblStatusMessage->setObjectName(QStringLiteral("lblStatusMessage"));
    m_lblStatusMessage->setTextFormat(Qt::PlainText);
    m_cmdShowBackup = new QToolButton(&window);
    m_cmdShowBackup->setObjectName(QStringLiteral("cmdShowBackup"));
    m_cmdShowBackup->setText(tr("Show &Backup"));
    m_cmdShowBackup->setAutoRaise(true);
    m_cmdShowBackup->hide();
    QObject::connect(m_cmdShowBackup, &QToolButton::clicked, &window, std::move(showBackup));
    m_lblFileFormat = new QLabel(&window);
    m_lblFileFormat->setObjectName(QStringLiteral("lblFileFormat"));
    m_lblFileFormat->setTextFormat(Qt::PlainText);
    window.statusBar()->addWidget(m_lblStatusMessage, 1);
    window.statusBar()->addWidget(m_cmdShowBackup);
    window.statusBar()->addPermanentWidget(m_lblFileFormat);
    window.statusBar()->setAccessibleName(QString());
    m_followsConnection = QObject::connect(&m_document, &StateDocument::connectionChanged, &window,
                                           [this] { showConnection(); });
}

// The labels outlive this (the window deletes them): the connection's news must not.
MainStatusBar::~MainStatusBar()
{
    QObject::disconnect(m_followsConnection);
}

void MainStatusBar::showNotice(const QString &text, const QString &backupPath)
{
    QString whole = text;
    if (!backupPath.isEmpty()) {
        //: The status bar message's tooltip, after the message; %1 is the path of the backup file.
        whole +=
            QLatin1Char('\n') + QCoreApplication::translate("SaveFlow", "Backup of the file as it was: %1")
                                    .arg(QDir::toNativeSeparators(backupPath));
    }
    m_lblStatusMessage->setNotice(text);
    m_lblStatusMessage->setToolTip(whole);
    m_cmdShowBackup->setVisible(!backupPath.isEmpty());
    // A screen reader says the new message: the status bar's name is the message.
    announce(m_window.statusBar(), whole);
}

void MainStatusBar::showFormat(const QString &format)
{
    m_fileFormat = format;
    m_lblFileFormat->setText(m_fileFormat);
    // The tooltip also says which of the format's versions were not tested, if any.
    const QString note = m_fileFormat.isEmpty() ? QString() : m_document.formatNote();
    const auto withNote = [&](const QString &text) { return note.isEmpty() ? text : text + u'\n' + note; };
    if (m_document.isLive() || m_chooser.fileName().isEmpty()) {
        m_lblFileFormat->setToolTip(withNote(m_fileFormat));
    } else {
        m_lblFileFormat->setToolTip(
            withNote(QDir::toNativeSeparators(QFileInfo(m_chooser.fileName()).absoluteFilePath())));
    }
}

void MainStatusBar::showConnection()
{
    const LiveGame *game = m_document.game();
    if (!game || !game->connectionLost()) {
        m_lblFileFormat->setText(m_fileFormat);
        m_lblFileFormat->setToolTip(m_fileFormat);
        return;
    }
    //: The status bar while the running game does not answer; %1 is the emulator ("RetroArch"), %2 its
    //: host and port ("127.0.0.1:55355").
    const QString lost = tr("%1 at %2: connection lost").arg(game->emulator(), game->address());
    m_lblFileFormat->setText(lost);
    m_lblFileFormat->setToolTip(lost);
    showNotice(lost);
}
