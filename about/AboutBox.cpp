#include "AboutBox.h"

#include "Pictures.h"
#include "WindowKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace
{

QLabel *namedLabel(const QString &name, const QString &caption, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(name);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    // "Exit" discards the box; the next opening builds it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    WindowKeys::install(this);

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));

    auto *picture = namedLabel(QStringLiteral("Image1"), QString(), frame);
    picture->setPixmap(Pictures::pixmap(QStringLiteral("about"), picture->devicePixelRatioF()));
    picture->setFixedSize(80, 80);

    m_lblProgramName = namedLabel(QStringLiteral("lblProgramName"), QString(), frame, true);
    m_lblProgramType = namedLabel(QStringLiteral("lblProgramType"), QString(), frame, true);
    m_lblProgramVersion = namedLabel(QStringLiteral("lblProgramVersion"), QString(), frame);
    m_credits[0] = namedLabel(QStringLiteral("Label60"), tr("Programming: the Lumenward editor team"), frame);
    m_credits[1] = namedLabel(QStringLiteral("Label61"), tr("Pictures: the Lumenward editor team"), frame);

    m_cmdExit = new QPushButton(tr("E&xit"), frame);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // One sentence a line, each shown whole: the box grows to the longest, in every
    // language (a wrapped label would not make the window taller).
    m_releaseNotes = namedLabel(QStringLiteral("Label7"), QString(), frame);

    auto *urlCaption = namedLabel(QStringLiteral("Label4"), tr("URL:"), frame);
    auto *url = namedLabel(QStringLiteral("Label5"), QStringLiteral("https://lumenward-editor.example.org/"),
                           frame, true);
    url->setTextInteractionFlags(Qt::TextSelectableByMouse);

    const std::array<QString, 2> addresses{QStringLiteral("editor@lumenward-editor.example.org"),
                                           QStringLiteral("pictures@lumenward-editor.example.org")};
    for (int i = 0; i < 2; ++i) {
        m_emailCaptions[i] = namedLabel(QStringLiteral("lblEmail1%1").arg(i), tr("Email: "), frame);
        m_emailAddresses[i] = namedLabel(QStringLiteral("lblEmailAdress1%1").arg(i), addresses[i], frame);
        m_emailAddresses[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // Picture top left, name, kind, version and credit beside it, "Exit" top right;
    // the release text, the address and the e-mail rows across the width below.
    auto *grid = new QGridLayout(frame);
    grid->addWidget(picture, 0, 0, 5, 1, Qt::AlignTop);
    grid->addWidget(m_lblProgramName, 0, 1, 1, 2);
    grid->addWidget(m_lblProgramType, 1, 1, 1, 2);
    grid->addWidget(m_lblProgramVersion, 2, 1, 1, 2);
    grid->addWidget(m_credits[0], 3, 1, 1, 2);
    grid->addWidget(m_credits[1], 4, 1, 1, 2);
    grid->addWidget(m_cmdExit, 0, 3, Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(m_releaseNotes, 5, 0, 1, 4);
    grid->addWidget(urlCaption, 6, 0);
    grid->addWidget(url, 6, 1, 1, 3);
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(m_emailCaptions[i], 7 + i, 0);
        grid->addWidget(m_emailAddresses[i], 7 + i, 1, 1, 3);
    }
    grid->setColumnStretch(2, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
}

void AboutBox::fillTexts(int major, int minor, int revision)
{
    //: The program's name and the game console it is for.
    m_lblProgramName->setText(tr("Lumenward (SNES)"));
    // Minor and revision are joined without a separator: 0, 7, 5 read "v0.75".
    //: The version: %1 is the major number, %2 the minor number and %3 the revision, read
    //: together ("v0.75" for 0, 7, 5).
    m_lblProgramVersion->setText(tr("v%1.%2%3").arg(major).arg(minor).arg(revision));
    m_lblProgramType->setText(tr("Save State Editor"));
    // Only one credit row and one e-mail row are shown.
    m_credits[1]->hide();
    m_emailCaptions[1]->hide();
    m_emailAddresses[1]->hide();
    m_releaseNotes->setText(
        //: The release's number.
        QStringList{tr("Release #6"), QString(),
                    tr("Thanks to the save-state cartographer for the state file offsets."),
                    tr("Thanks to the Lumenward players' forum for testing every window.")}
            .join(QStringLiteral("\r\n")));
}
