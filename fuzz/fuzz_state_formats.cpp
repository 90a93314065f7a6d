// Random bytes through the decoders of every emulator's state format. The first byte
// chooses the wrapping, so that the fuzzer reaches the formats inside a container
// without having to find a valid checksum: 0 the bytes as they are, 1 a gzip member
// around them, 2 RetroArch's RZIP around them. Properties: no crash and no read outside
// the input (the sanitizers check); every refusal says why; an accepted state has its
// work RAM inside the stream, packs to a file that decodes to the same stream, and a
// changed WRAM byte is the only change after packing and unpacking again.

#include "StateFormats.h"

#include <QtEndian>

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{

[[noreturn]] void broken(const char *what)
{
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

QByteArray gzipped(const QByteArray &data)
{
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&z, uLong(data.size())) + 32), Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray rzipped(const QByteArray &data)
{
    const quint32 chunk = 128 * 1024; // the one chunk size RetroArch writes
    QByteArray file("#RZIPv\x01#", 8);
    uchar word[8];
    qToLittleEndian(chunk, word);
    file.append(reinterpret_cast<const char *>(word), 4);
    qToLittleEndian(quint64(data.size()), word);
    file.append(reinterpret_cast<const char *>(word), 8);
    for (qsizetype at = 0; at < data.size(); at += chunk) {
        const QByteArray packed = qCompress(data.mid(at, chunk), 1).mid(4);
        qToLittleEndian(quint32(packed.size()), word);
        file.append(reinterpret_cast<const char *>(word), 4);
        file += packed;
    }
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // A copy of exactly the input's bytes, so that a read beyond them is caught.
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QByteArray file;
    switch (data[0] % 3) {
    case 0:
        file = rest;
        break;
    case 1:
        file = gzipped(rest);
        break;
    default:
        file = rzipped(rest);
        break;
    }

    // From a file of several states, the last one listed: the one bsnes saved last.
    StateFormats::Problem problem;
    QString entry;
    if (StateFormats::isArchive(file)) {
        const std::optional<std::vector<StateFormats::ArchivedState>> states =
            StateFormats::archivedStates(file, &problem);
        if (states)
            entry = states->back().entry;
    }
    const std::optional<StateFormats::DecodedState> state = StateFormats::decode(file, &problem, entry);
    if (!state) {
        if (problem.text.isEmpty())
            broken("a refusal without a reason");
        return 0;
    }
    if (state->name.isEmpty())
        broken("an accepted state without a name");
    if (state->wram < 0 || state->wram + StateFormats::WramSize > state->stream.size())
        broken("work RAM outside the stream");

    StateFormats::DecodedState changed = *state;
    const qint64 at = state->wram + qint64(data[0]) * 509 % StateFormats::WramSize;
    changed.stream[at] = char(~changed.stream[at]);
    StateFormats::Problem again;
    const std::optional<StateFormats::DecodedState> reread =
        StateFormats::decode(StateFormats::encode(changed), &again, entry);
    if (!reread)
        broken("a changed state does not decode again");
    if (reread->name != state->name || reread->wram != state->wram)
        broken("a changed state decodes as another format");
    if (reread->stream != changed.stream)
        broken("packing and unpacking changed more than the WRAM byte");
    return 0;
}
