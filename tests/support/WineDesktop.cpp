// Runs a Windows test program under wine on a virtual desktop of its own:
//
//   wine WineDesktop.exe PROGRAM [ARGUMENTS...]
//
// The desktop is named by LUMENWARD_WINE_DESKTOP (the test's name) and is 1280 x 800, the
// screen the window tests are written for. Wine draws a virtual desktop as one X window
// and manages the windows on it itself: a test's windows are shown, activated and closed
// at once, where on the bare X display of a test run, which has no window manager, wine
// takes about two seconds for each window it shows and hides. And every desktop has its
// own foreground window: tests running side by side never take each other's focus.
// Programs the test starts run on its desktop too.
//
// The test runs in its own Windows profile, C:\users\<user>, of the user wine runs it as
// (USER, which the tests set to the test's name): this launcher sets the profile's
// variables for it and the programs it starts (profileEnvironment).
//
// The exit code is the program's own.
#include <windows.h>

#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <utility>

namespace
{

// The command line after the first argument (this program), exactly as it was given,
// so that the program's arguments keep their quoting.
const wchar_t *afterFirstArgument(const wchar_t *line)
{
    bool quoted = false;
    for (; *line; ++line) {
        if (*line == L'"')
            quoted = !quoted;
        else if (!quoted && (*line == L' ' || *line == L'\t'))
            break;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

// The known folder's path, made if it is missing; empty if there is none.
std::wstring knownFolder(REFKNOWNFOLDERID folder)
{
    PWSTR path = nullptr;
    std::wstring found;
    if (SUCCEEDED(SHGetKnownFolderPath(folder, KF_FLAG_CREATE, nullptr, &path)))
        found = path;
    CoTaskMemFree(path);
    return found;
}

// Sets the variables that name the user and the profile (USERNAME, USERPROFILE,
// HOMEDRIVE, HOMEPATH, APPDATA, LOCALAPPDATA, TEMP, TMP) to this process's user's, as
// Windows gives them at logon, and makes the folders; false if one cannot be.
//
// Wine gives a process started from the building machine's side the user's own name
// (GetUserNameW, from USER), and shell32 and userenv the folders of that name's profile
// (SHGetKnownFolderPath: Qt's writable locations), but those variables it takes from the
// registry's Volatile Environment, which wineboot writes for whoever started the wine
// server. The run's server is started by the prefix's set-up, for the whole run
// (make-wine-prefix.cmake), so without this every test would find the profile of the
// user who made the prefix in %APPDATA%, %USERPROFILE% and %TEMP% (QDir::tempPath, every
// QTemporaryDir), shared by all tests, while its own settings, backups and recovery
// files are in its own profile.
bool profileEnvironment()
{
    wchar_t user[256];
    DWORD userLength = 256;
    if (!GetUserNameW(user, &userLength))
        return false;
    const std::wstring profile = knownFolder(FOLDERID_Profile);
    const std::wstring roaming = knownFolder(FOLDERID_RoamingAppData);
    const std::wstring local = knownFolder(FOLDERID_LocalAppData);
    if (profile.size() < 3 || profile[1] != L':' || roaming.empty() || local.empty())
        return false;
    // Where wine keeps the temporary files of the prefix's own user.
    const std::wstring temporary = profile + L"\\Temp";
    if (!CreateDirectoryW(temporary.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return false;
    const std::pair<const wchar_t *, std::wstring> variables[] = {
        {L"USERNAME", user},
        {L"USERPROFILE", profile},
        {L"HOMEDRIVE", profile.substr(0, 2)},
        {L"HOMEPATH", profile.substr(2)},
        {L"APPDATA", roaming},
        {L"LOCALAPPDATA", local},
        {L"TEMP", temporary},
        {L"TMP", temporary},
    };
    for (const auto &[name, value] : variables) {
        if (!SetEnvironmentVariableW(name, value.c_str()))
            return false;
    }
    return true;
}

} // namespace

int wmain()
{
    wchar_t desktop[256];
    const DWORD length = GetEnvironmentVariableW(L"LUMENWARD_WINE_DESKTOP", desktop, 256);
    if (length == 0 || length >= 256) {
        std::fputws(L"WineDesktop: LUMENWARD_WINE_DESKTOP names no desktop\n", stderr);
        return 125;
    }
    std::wstring command = afterFirstArgument(GetCommandLineW());
    if (command.empty()) {
        std::fputws(L"WineDesktop: no program to run\n", stderr);
        return 125;
    }
    if (!profileEnvironment()) {
        std::fputws(L"WineDesktop: the user's profile could not be set up\n", stderr);
        return 125;
    }
    // Wine makes a desktop virtual when its size is registered for its name.
    const wchar_t size[] = L"1280x800";
    if (RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", desktop, REG_SZ, size,
                        sizeof size) != ERROR_SUCCESS) {
        std::fputws(L"WineDesktop: the desktop's size could not be registered\n", stderr);
        return 125;
    }

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"WineDesktop: could not start %ls (error %lu)\n", command.c_str(),
                      GetLastError());
        return 125;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 125;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}
