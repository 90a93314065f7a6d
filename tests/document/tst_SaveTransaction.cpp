// What a save keeps of the file it saves into, and how a pass meets a file that an
// emulator is writing at that moment. Real files and real processes: another user is
// a child process that gives up root, an emulator half way through its save a child
// that writes the file in two steps. On Windows a file carries its read-only flag and
// its ACL, and no owner or group a player could give it.

#include "CharacterTable.h"
#include "DocumentTestSupport.h"
#include "FormatFixtures.h"
#include "RegionIndex.h"
#include "StateFormats.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#ifdef _WIN32
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#else
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using namespace FormatFixtures;

namespace
{

const FieldAt WillOfCorra{Region::characterBlockOffset(1) + 19, Width::Byte};

FileStatus statusOf(const QString &path)
{
    FileStatus info{};
    if (systemFileCalls().stat(FileSystem::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// The outcome of a save of Will = value into path by this process, or -1 with the reason
// in *error.
int saveWill(const QString &path, int value, QString *error)
{
    const std::array<FieldAt, 1> fields{WillOfCorra};
    SaveStateFile pass(path);
    const std::optional<std::vector<int>> values = pass.read(fields);
    if (!values) {
        *error = pass.errorString();
        return -1;
    }
    const FieldChange change{0, value};
    const auto outcome = pass.write(fields, *values, {&change, 1});
    *error = pass.errorString();
    return int(outcome);
}

#ifdef _WIN32
// The file's own ACL (its DACL) in the security descriptor language, or the reason it
// cannot be read.
QString aclOf(const QString &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD error =
        GetNamedSecurityInfoW(QDir::toNativeSeparators(path).toStdWString().c_str(), SE_FILE_OBJECT,
                              DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr, nullptr, &descriptor);
    if (error != ERROR_SUCCESS)
        return QStringLiteral("no ACL: ") + qt_error_string(int(error));
    wchar_t *text = nullptr;
    QString acl;
    if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1,
                                                             DACL_SECURITY_INFORMATION, &text, nullptr))
        acl = QString::fromWCharArray(text);
    LocalFree(text);
    LocalFree(descriptor);
    return acl;
}

// Gives the file an ACL of its own, inheriting nothing: the user may do anything, everyone
// else may read; 0, or the Windows error.
DWORD setOwnAcl(const QString &path)
{
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)(A;;FR;;;WD)", SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return GetLastError();
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL acl = nullptr;
    GetSecurityDescriptorDacl(descriptor, &present, &acl, &defaulted);
    std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const DWORD error = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                              DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                              nullptr, nullptr, acl, nullptr);
    LocalFree(descriptor);
    return error;
}
#else
constexpr uid_t OtherOwner = 2000;
constexpr uid_t Saver = 2001;
constexpr gid_t SharedGroup = 3000;

// A POSIX access ACL as the system stores it: the owner may read and write, user 1234
// and the group may read, others nothing.
QByteArray accessAcl()
{
    QByteArray acl;
    const auto put = [&acl](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl.append(char((value >> (8 * i)) & 0xff));
    };
    put(2, 4); // version
    const quint32 none = 0xffffffff;
    const std::array<std::array<quint32, 3>, 5> entries{{
        {0x01, 6, none}, // the owner
        {0x02, 4, 1234}, // user 1234
        {0x04, 4, none}, // the group
        {0x10, 4, none}, // the mask
        {0x20, 0, none}, // others
    }};
    for (const auto &entry : entries) {
        put(entry[0], 2);
        put(entry[1], 2);
        put(entry[2], 4);
    }
    return acl;
}

QByteArray attribute(const QString &path, const char *name)
{
    const QByteArray file = QFile::encodeName(path);
    const ssize_t size = ::getxattr(file.constData(), name, nullptr, 0);
    if (size < 0)
        return {};
    QByteArray value(size, '\0');
    ::getxattr(file.constData(), name, value.data(), size_t(size));
    return value;
}

// Saves Will = value into path with a write pass; in a child process that runs as
// Saver (a member of SharedGroup) when asOtherUser is set. The outcome, or -1 with the
// reason in *error.
int saveWill(const QString &path, int value, bool asOtherUser, QString *error)
{
    const std::array<FieldAt, 1> fields{WillOfCorra};
    if (!asOtherUser)
        return saveWill(path, value, error);
    QTemporaryDir home;
    ::chown(QFile::encodeName(home.path()).constData(), Saver, Saver);
    const pid_t child = ::fork();
    if (child == 0) {
        // The backups of the other user go to a home of its own.
        qputenv("HOME", QFile::encodeName(home.path()));
        const gid_t groups[] = {SharedGroup};
        if (::setgroups(1, groups) != 0 || ::setgid(Saver) != 0 || ::setuid(Saver) != 0)
            ::_exit(100);
        SaveStateFile pass(path);
        const std::optional<std::vector<int>> values = pass.read(fields);
        if (!values)
            ::_exit(101);
        const FieldChange change{0, value};
        ::_exit(int(pass.write(fields, *values, {&change, 1})));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 100) {
        *error = QStringLiteral("the child saving as user %1 failed (status %2)").arg(Saver).arg(status);
        return -1;
    }
    return WEXITSTATUS(status);
}
#endif

} // namespace

class TestSaveTransaction final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void saveKeepsWhatTheFileCarries_data();
    void saveKeepsWhatTheFileCarries();
    void loadWaitsForAFileBeingWritten_data();
    void loadWaitsForAFileBeingWritten();
};

void TestSaveTransaction::initTestCase()
{
#ifndef _WIN32
    if (::geteuid() != 0)
        QFAIL("these cases give files to other users and run as another user: run them as root");
#endif
}

void TestSaveTransaction::saveKeepsWhatTheFileCarries_data()
{
    QTest::addColumn<bool>("packed");
    QTest::addColumn<QString>("carries");
    for (const bool packed : {true, false}) {
        const char *format = packed ? "RetroArch RZIP" : "ZSNES";
        for (const char *carries : {"mode 0600", "read-only", "another owner and group", "group member saves",
                                    "extended attribute", "ACL", "hard link"})
            QTest::addRow("%s, %s", format, carries) << packed << QString::fromLatin1(carries);
    }
}

void TestSaveTransaction::saveKeepsWhatTheFileCarries()
{
    QFETCH(bool, packed);
    QFETCH(QString, carries);
#ifdef _WIN32
    if (carries.contains(u"owner") || carries.contains(u"group"))
        QSKIP("owners and groups: a file on Windows is its maker's, and a player cannot give it another");
    if (carries == u"extended attribute")
        QSKIP("extended attributes: on Windows a save keeps the file's ACL and read-only flag, not NTFS's "
              "extended attributes");
#endif
    QTemporaryDir dir;
#ifndef _WIN32
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
#endif
    const QByteArray bytes = packed ? rzip(snes9xStream(patternedWram())) : zsnesState(patternedWram());
    const QString path =
        Fixture::write(dir, packed ? QStringLiteral("game.state") : QStringLiteral("game.zst"), bytes);
    const QByteArray name = FileSystem::encodeName(path);
    const QString link = dir.filePath(QStringLiteral("second-name"));
    [[maybe_unused]] bool asOtherUser = false;
    if (carries == u"mode 0600") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    } else if (carries == u"read-only") {
        // On Windows, the read-only flag.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        QCOMPARE(statusOf(path).st_mode & 0222, FileMode(0));
    }
#ifndef _WIN32
    else if (carries == u"another owner and group") {
        QCOMPARE(::chown(name.constData(), OtherOwner, SharedGroup), 0);
        QCOMPARE(::chmod(name.constData(), 0640), 0);
    } else if (carries == u"group member saves") {
        QCOMPARE(::chown(name.constData(), OtherOwner, SharedGroup), 0);
        QCOMPARE(::chmod(name.constData(), 0664), 0);
        asOtherUser = true;
    } else if (carries == u"extended attribute") {
        if (::setxattr(name.constData(), "user.lumenward.note", "kept", 4, 0) != 0)
            QFAIL(qPrintable(QStringLiteral("setting a user attribute: ") + qt_error_string(errno)));
    } else if (carries == u"ACL") {
        const QByteArray acl = accessAcl();
        if (::setxattr(name.constData(), "system.posix_acl_access", acl.constData(), size_t(acl.size()), 0) !=
            0)
            QFAIL(qPrintable(QStringLiteral("setting an ACL: ") + qt_error_string(errno)));
    }
#else
    else if (carries == u"ACL") {
        if (const DWORD error = setOwnAcl(path); error != ERROR_SUCCESS)
            QFAIL(qPrintable(QStringLiteral("setting an ACL: ") + qt_error_string(int(error))));
        if (!aclOf(path).contains(QStringLiteral("(A;;FR;;;WD)"))) {
            QVERIFY2(underWine(),
                     qPrintable(QStringLiteral("the ACL given is not the file's: ") + aclOf(path)));
            QSKIP("wine keeps no ACL as it is given: it answers one made from the file's Unix mode");
        }
    }
#endif
    else if (carries == u"hard link") {
        QCOMPARE(systemFileCalls().link(name.constData(), FileSystem::encodeName(link).constData()), 0);
    }
    const FileStatus before = statusOf(path);
    QVERIFY(before.st_mode != 0);
#ifdef _WIN32
    const QString aclBefore = aclOf(path);
    const DWORD attributesBefore = GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
#else
    const QByteArray attributeBefore = attribute(path, "user.lumenward.note");
    const QByteArray aclBefore = attribute(path, "system.posix_acl_access");
#endif
    // A read-only file is refused where this process cannot write it (Windows lets no
    // user write one); root passes by the mode on POSIX, as does wine run by root, which
    // keeps the flag as the Unix mode: the save then keeps it.
    bool refused = false;
    if (carries == u"read-only") {
        const int probe = systemFileCalls().open(name.constData(), O_RDWR | O_CLOEXEC);
        refused = probe < 0;
        if (probe >= 0)
            systemFileCalls().close(probe);
#ifdef _WIN32
        QVERIFY2(refused || underWine(), "Windows let this process write a read-only file");
#endif
    }

    QString error;
#ifdef _WIN32
    const int outcome = saveWill(path, 99, &error);
#else
    const int outcome = saveWill(path, 99, asOtherUser, &error);
#endif
    if (refused) {
        QCOMPARE(outcome, int(SaveStateFile::WriteOutcome::Failed));
        QVERIFY2(error.contains(QStringLiteral("cannot be opened for writing")), qPrintable(error));
        COMPARE_BYTES(Fixture::read(path), bytes);
    } else {
        QVERIFY2(outcome == int(SaveStateFile::WriteOutcome::Written), qPrintable(error));
    }

    const FileStatus after = statusOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
#ifdef _WIN32
    QCOMPARE(aclOf(path), aclBefore);
    const DWORD attributesAfter = GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    QCOMPARE(attributesAfter & FILE_ATTRIBUTE_READONLY, attributesBefore & FILE_ATTRIBUTE_READONLY);
#else
    QCOMPARE(attribute(path, "user.lumenward.note"), attributeBefore);
    QCOMPARE(attribute(path, "system.posix_acl_access"), aclBefore);
#endif
    SaveStateFile check(path);
    const std::optional<std::vector<int>> values = check.read(std::array<FieldAt, 1>{WillOfCorra});
    QVERIFY2(values, qPrintable(check.errorString()));
    QCOMPARE(values->front() == 99, !refused);
    if (carries == u"hard link") {
        // Both names still lead to one file, which holds the change.
        QCOMPARE(Fixture::read(link), Fixture::read(path));
    }
    // Nothing of the pass is left beside the state.
    QStringList expected{QFileInfo(path).fileName()};
    if (carries == u"hard link")
        expected << QStringLiteral("second-name");
    expected.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestSaveTransaction::loadWaitsForAFileBeingWritten_data()
{
    QTest::addColumn<bool>("packed");
    QTest::addColumn<QString>("writer");
    for (const bool packed : {false, true}) {
        const char *format = packed ? "RetroArch RZIP" : "ZSNES";
        QTest::addRow("%s, emptied, then written", format) << packed << "finishes";
        QTest::addRow("%s, emptied and left", format) << packed << "stops";
        QTest::addRow("%s, cut short long ago", format) << packed << "old";
    }
    // Whole, written a moment ago, and refused for what it is: no advice to try again.
    QTest::newRow("Snes9x of a newer version with two RAM blocks") << true << "whole";
}

void TestSaveTransaction::loadWaitsForAFileBeingWritten()
{
    // An emulator saving in place empties the file first: a load in that moment waits
    // for the save rather than refusing the state; a file that stays short is refused
    // with the reason once two reads agree, and at once, without waiting, when it was
    // cut long ago. The emulator writes its state while the pass waits, at the first
    // moment it waits.
    QFETCH(bool, packed);
    QFETCH(QString, writer);
    QTemporaryDir dir;
    QByteArray wram = patternedWram();
    encodeField(wram, {WillOfCorra.offset - StateFormats::ZsnesWram, Width::Byte}, 42);
    QByteArray stream = snes9xStream(wram, writer == u"whole" ? 99 : 12);
    if (writer == u"whole")
        stream.insert(stream.indexOf("SRA:"), stream.mid(stream.indexOf("RAM:131072:"), 11 + 131072));
    const QByteArray bytes = packed ? rzip(stream) : zsnesState(wram);
    const QString path =
        Fixture::write(dir, packed ? QStringLiteral("game.state") : QStringLiteral("game.zst"),
                       writer == u"finishes" ? QByteArray()
                       : writer == u"whole"  ? bytes
                                             : bytes.left(100));
    if (writer == u"old") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    int waits = 0;
    fileSystemCalls().interleave = [&](PassMoment moment) {
        if (moment != PassMoment::SettleWait || ++waits > 1 || writer != u"finishes")
            return;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("the emulator's save could not be written");
    };
    const auto noMoreSteps = qScopeGuard([] { fileSystemCalls().interleave = nullptr; });
    const std::array<FieldAt, 1> fields{WillOfCorra};
    SaveStateFile pass(path);
    const std::optional<std::vector<int>> values = pass.read(fields);
    if (writer == u"finishes") {
        QVERIFY2(values, qPrintable(pass.errorString()));
        QCOMPARE(values->front(), 42);
        QCOMPARE(waits, 1);
        return;
    }
    QVERIFY(!values);
    QCOMPARE(pass.errorString().contains(QStringLiteral("changed on disk a moment ago")), writer == u"stops");
    QCOMPARE(pass.errorString().contains(QStringLiteral("Try again")), writer == u"stops");
    if (writer == u"whole")
        QVERIFY2(pass.errorString().contains(QStringLiteral("it holds two RAM blocks")),
                 qPrintable(pass.errorString()));
    // A file cut short long ago is refused at once; one changed a moment ago after one
    // wait, when a second read agrees with the first.
    QCOMPARE(waits, writer == u"old" ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestSaveTransaction)
#include "tst_SaveTransaction.moc"
