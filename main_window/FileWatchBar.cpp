#include "FileWatchBar.h"

#include "FileChooser.h"
#include "FileSystem.h"
#include "StateDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FileWatchBar::FileWatchBar(const StateDocument &document, const FileChooser &chooser,
                           std::function<void()> reload, QWidget *parent)
    : QFrame(parent), m_document(document), m_chooser(chooser)
{
    // Another program wrote the file: the whole text, and what the player can do.
    setObjectName(QStringLiteral("fmeFileChanged"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    auto *barLayout = new QHBoxLayout(this);
    m_lblFileNotice = new QLabel(this);
    m_lblFileNotice->setObjectName(QStringLiteral("lblFileNotice"));
    m_lblFileNotice->setTextFormat(Qt::PlainText);
    m_lblFileNotice->setWordWrap(true);
    barLayout->addWidget(m_lblFileNotice, 1);
    auto *cmdReload = new QPushButton(tr("&Reload"), this);
    cmdReload->setObjectName(QStringLiteral("cmdReload"));
    connect(cmdReload, &QPushButton::clicked, this, std::move(reload));
    barLayout->addWidget(cmdReload);
    auto *cmdDismiss = new QPushButton(tr("&Dismiss"), this);
    cmdDismiss->setObjectName(QStringLiteral("cmdDismiss"));
    connect(cmdDismiss, &QPushButton::clicked, this, &QWidget::hide);
    barLayout->addWidget(cmdDismiss);
    hide();
    // Reading or writing the file again puts the bar's news in the past.
    connect(&m_document, &StateDocument::changed, this, &QWidget::hide);

    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &FileWatchBar::onFileChangedOnDisk);
    // While the file is gone its folder is watched, to notice it coming back.
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &FileWatchBar::onFileChangedOnDisk);
}

void FileWatchBar::watchCurrentFile()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    // A running game has no file to watch: File, Read from Game reads it again.
    if (!m_document.isLive() && !m_chooser.fileName().isEmpty())
        m_watcher->addPath(m_chooser.fileName());
    hide();
}

void FileWatchBar::showNotice(const QString &text)
{
    m_lblFileNotice->setText(text);
    show();
}

void FileWatchBar::onFileChangedOnDisk()
{
    const QString path = m_chooser.fileName();
    if (path.isEmpty())
        return;
    QFileInfo info(path);
    const bool exists = info.exists();
    // A program that saves by replacing the file ends the watch; watch the new one.
    if (exists && !m_watcher->files().contains(path))
        m_watcher->addPath(path);
    const QString folder = info.absolutePath();
    if (exists && m_watcher->directories().contains(folder))
        m_watcher->removePath(folder);
    else if (!exists && !m_watcher->directories().contains(folder))
        m_watcher->addPath(folder);

    // The file as this program last read or wrote it, whichever window did.
    const FileStamp &known = m_document.stamp();
    enum class Happened { Nothing, Changed, Deleted, Replaced };
    Happened happened = Happened::Nothing;
    // Through the system-call table, as the passes stamp the file: on Windows the C
    // library's stat has no file id (st_ino is 0), which the table's stat reads.
    FileStatus now{};
    if (!exists || fileSystemCalls().stat(FileSystem::encodeName(path).constData(), &now) != 0) {
        happened = known.size < 0 ? Happened::Nothing : Happened::Deleted;
    } else if (const FileStamp seen = stampOf(now); known.size >= 0 && seen.identity != known.identity) {
        happened = Happened::Replaced;
    } else if (seen.size != known.size || seen.modifiedSeconds != known.modifiedSeconds ||
               seen.modifiedNanoseconds != known.modifiedNanoseconds) {
        happened = Happened::Changed;
    }
    switch (happened) {
    case Happened::Nothing:
        break;
    case Happened::Changed:
        showNotice(tr("The file changed on disk since it was last read or written here; Reload reads it "
                      "again."));
        break;
    case Happened::Deleted:
        showNotice(tr("The file was deleted from the disk since it was last read or written here; "
                      "File, Save cannot write it until it is back."));
        break;
    case Happened::Replaced:
        showNotice(tr("Another program put a new file in its place since it was last read or "
                      "written here; Reload reads it."));
        break;
    }
}
