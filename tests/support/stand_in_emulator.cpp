// A stand-in for an emulator that saves its state again and again, as RetroArch and
// Mednafen do (the existing file opened with O_TRUNC and written in place) or as other
// emulators do (a new file renamed over the old one), to race the editor's passes with
// a real process.
//
//   stand_in_emulator STATE in-place|rename MAXIMUM-PAUSE-US MAXIMUM-SAVES IMAGE...
//
// Save n writes IMAGE number n modulo their count. The emulator starts paused and
// prints "ready". SIGUSR2 starts or resumes saving, with a random pause of up to
// MAXIMUM-PAUSE-US microseconds before each save, for a random number of saves from 1
// to MAXIMUM-SAVES (then it waits): however slow the machine, a reader racing it meets
// a bounded number of saves. SIGUSR1 pauses it after the save in
// progress and prints "paused SAVES INDEX SHOWN": the saves made so far, the image index
// of the last one and the CLOCK_MONOTONIC time in nanoseconds by which any reader of
// the path saw it (the truncating open or the rename had returned). SIGTERM ends it.

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace
{

long long now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::vector<char> readFile(const char *path)
{
    std::vector<char> bytes;
    FILE *file = std::fopen(path, "rb");
    if (!file) {
        std::perror(path);
        std::exit(2);
    }
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}

// Writes in pieces, as a buffered writer does, so that a reader can catch a file half
// written.
void writeAll(int fd, const std::vector<char> &bytes)
{
    constexpr size_t Piece = 4096;
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, std::min(Piece, bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            std::perror("write");
            std::exit(2);
        }
        done += size_t(put);
    }
}

// Returns the time by which the save had changed what path holds.
long long save(const std::string &path, bool inPlace, const std::vector<char> &bytes)
{
    if (inPlace) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const long long shown = now();
        if (fd < 0) {
            std::perror(path.c_str());
            std::exit(2);
        }
        writeAll(fd, bytes);
        ::close(fd);
        return shown;
    }
    const std::string temporary = path + ".stand-in";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror(temporary.c_str());
        std::exit(2);
    }
    writeAll(fd, bytes);
    ::close(fd);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::perror("rename");
        std::exit(2);
    }
    return now();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 6 || (std::strcmp(argv[2], "in-place") != 0 && std::strcmp(argv[2], "rename") != 0)) {
        std::fprintf(stderr, "usage: %s STATE in-place|rename MAXIMUM-PAUSE-US MAXIMUM-SAVES IMAGE...\n",
                     argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const bool inPlace = std::strcmp(argv[2], "in-place") == 0;
    const long maximumPause = std::atol(argv[3]) * 1000;
    const int maximumSaves = std::max(1, std::atoi(argv[4]));
    std::vector<std::vector<char>> images;
    for (int i = 5; i < argc; ++i)
        images.push_back(readFile(argv[i]));

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR1);
    sigaddset(&signals, SIGUSR2);
    sigaddset(&signals, SIGTERM);
    sigprocmask(SIG_BLOCK, &signals, nullptr);

    std::mt19937 random(12345);
    std::uniform_int_distribution<long> delay(0, maximumPause);
    std::uniform_int_distribution<int> roundSaves(1, maximumSaves);
    int savesLeft = 0;
    long long saves = 0;
    size_t lastIndex = 0;
    long long lastShown = 0;
    bool paused = true;
    bool pauseOnResume = false;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        int signal;
        if (paused || savesLeft == 0) {
            signal = sigwaitinfo(&signals, nullptr);
        } else {
            const timespec wait{0, delay(random)};
            signal = sigtimedwait(&signals, nullptr, &wait);
        }
        if (signal < 0) {
            if (errno != EAGAIN)
                continue;
            lastIndex = size_t(saves) % images.size();
            lastShown = save(path, inPlace, images[lastIndex]);
            ++saves;
            --savesLeft;
            continue;
        }
        if (signal == SIGTERM)
            return 0;
        // A resume and a pause sent in that order may be taken the other way round (the
        // lower signal number first): a pause that comes while paused waits for the resume.
        if (signal == SIGUSR1 && paused) {
            pauseOnResume = true;
        } else if (signal == SIGUSR1 || (signal == SIGUSR2 && pauseOnResume)) {
            pauseOnResume = false;
            paused = true;
            std::printf("paused %lld %zu %lld\n", saves, lastIndex, lastShown);
            std::fflush(stdout);
        } else if (signal == SIGUSR2) {
            paused = false;
            savesLeft = roundSaves(random);
        }
    }
}
