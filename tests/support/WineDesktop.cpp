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
// The exit code is the program's own.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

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
