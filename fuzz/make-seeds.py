#!/usr/bin/env python3
"""Writes the seed files of the fuzz targets into fuzz/corpus/. The seeds are committed;
run this only to make them again."""
import os

here = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# Texts typed into number boxes.
for name, text in {
    "plain": "12", "negative-fraction": "-3.5", "hex": "&H1F", "octal": "&o17",
    "spaced": " 1 2 .\t5 e\n3", "huge": "1e400", "tiny": "1d-400", "above-word": "40000",
    "half": ".5", "trailing-letter": "4x", "lone-sign": "-", "many-digits": "9" * 40,
}.items():
    # The target takes its settings from the end of the input: Latin-1 text, blanks
    # inserted at 1 and 3 (a blank and a tab), and a double of all zero bits.
    settings = [0, 2, 0, 1, 0, 0, 3, 1] + [0] * 8
    write("fuzz_number_rules", name, text.encode("latin-1") + bytes(reversed(settings)))

# State files: the editors read and write bytes 6491 to 8211.
LENGTH = 8212


def patterned(length):
    return bytearray((i * 37 + i // 251 + 11) & 0xFF for i in range(length))


def put_word(data, offset, value):
    data[offset] = value & 0xFF
    data[offset + 1] = (value >> 8) & 0xFF


write("fuzz_file_roundtrip", "zeros", bytes(LENGTH))
write("fuzz_file_roundtrip", "ones", b"\xff" * LENGTH)
write("fuzz_file_roundtrip", "patterned", bytes(patterned(LENGTH + 64)))

# Values that the windows show in a way of their own.
odd = patterned(LENGTH)
odd[6625:6629] = bytes([8, 3, 9, 0])                      # party slots
for n, marker in enumerate([1, 0, 3, 4, 255, 6, 8], start=1):
    odd[6629 + 69 * (n - 1)] = marker                     # enabled markers
odd[6491] = 1                                             # secret character
odd[6551:6555] = bytes([2, 7, 9, 1])                      # speed, window, background, sound
odd[6557:6560] = bytes([15, 0, 0])                        # gold
odd[6560] = 0                                             # sprite
odd[6561:6565] = bytes([40, 255, 31, 150])                # two item slots
odd[6662:6665] = bytes([41, 42, 200])                     # magic slots of character 1
for i, (hp, max_hp) in enumerate([(0x7FFF, 0x8000), (0xFFFF, 500), (100, 0)]):
    put_word(odd, 8070 + 69 * i, hp)                      # enemy HP
    put_word(odd, 8072 + 69 * i, max_hp)
write("fuzz_file_roundtrip", "unusual-values", bytes(odd))

# Short inputs are repeated to full length by the target.
write("fuzz_file_roundtrip", "all-fifteen", b"\x0f")
write("fuzz_file_roundtrip", "all-eight", b"\x08")

# States of every format for the decoders. The first byte of an input chooses its
# wrapping (0 as it is, 1 gzip, 2 RZIP); the states the real emulators wrote that are
# small enough come from tests/states.
import gzip
import struct
import zlib

states = os.path.join(here, "..", "tests", "states")
for name in ["retroarch-bsnes-performance.state", "mednafen-snes.mca",
             # RetroArch with the bsnes cores (each version string) and snes9x2010, compressed
             "retroarch-bsnes-v115-sram2k-ppufastoff-rzip.state",
             "retroarch-bsnes-115.1-master-2025-09-sram8k-ppufastoff-rzip.state",
             "retroarch-bsnes-hd-beta-10.6-sram32k-ppufastoff-rzip.state",
             "retroarch-snes9x2010-sram32k-rzip.state",
             # uncompressed, so that changed bytes reach the bsnes decoder rather than a
             # checksum; the shortest bsnes state there is (no cartridge RAM)
             "retroarch-bsnes-115-nightly-2024-11-sram0k-ppufastoff-plain.state"]:
    with open(os.path.join(states, name), "rb") as f:
        write("fuzz_state_formats", name, b"\x00" + f.read())


def snes9x_stream():
    wram = bytearray(0x20000)
    for a in range(0x0D00, 0x1500):
        wram[a] = (a * 37 + a // 251 + 11) & 0xFF

    def block(name, data):
        return name + b":" + b"%06d" % len(data) + b":" + bytes(data)
    return (b"#!s9xsnp:0012\n" + block(b"NAM", b"Removed\x00") + block(b"CPU", bytes(51))
            + block(b"RAM", wram) + block(b"FIL", bytes(64)))


def retroarch(core):
    def block(tag, data):
        return tag + struct.pack("<I", len(data)) + data + bytes(-len(data) % 8)
    return b"RASTATE\x01" + block(b"MEM ", core) + block(b"END ", b"")


def rzip(data, chunk=131072):
    out = [b"#RZIPv\x01#" + struct.pack("<IQ", chunk, len(data))]
    for at in range(0, len(data), chunk):
        packed = zlib.compress(data[at:at + chunk], 6)
        out.append(struct.pack("<I", len(packed)) + packed)
    return b"".join(out)


write("fuzz_state_formats", "snes9x-gzip", b"\x00" + gzip.compress(snes9x_stream(), mtime=0))
write("fuzz_state_formats", "retroarch-snes9x-rzip", b"\x00" + rzip(retroarch(snes9x_stream())))
write("fuzz_state_formats", "snes9x-in-rzip", b"\x02" + snes9x_stream())
# RetroArch can hand the core a buffer larger than its snapshot: zeros follow it.
write("fuzz_state_formats", "retroarch-snes9x-padded", b"\x02" + retroarch(snes9x_stream() + bytes(1001)))

# States the decoders refuse, as the emulators themselves would.
with open(os.path.join(states, "mednafen-snes.mca"), "rb") as f:
    mednafen = gzip.decompress(f.read())
blob = mednafen.index(b"OmniCat") + 7 + 4  # the snes module's embedded bsnes state
no_signature = bytearray(mednafen)
no_signature[blob:blob + 4] = bytes(4)
write("fuzz_state_formats", "mednafen-snes-no-signature", b"\x00" + gzip.compress(no_signature, mtime=0))
blob_version = bytearray(mednafen)
blob_version[blob + 4] = 5
write("fuzz_state_formats", "mednafen-snes-blob-version-5", b"\x00" + gzip.compress(blob_version, mtime=0))
# A snapshot whose end was never written: zeros from inside the RAM block on.
zero_tail = bytearray(snes9x_stream())
zeros_from = zero_tail.index(b"FIL:") - 100
zero_tail[zeros_from:] = bytes(len(zero_tail) - zeros_from)
write("fuzz_state_formats", "snes9x-zero-tail", b"\x00" + zero_tail)
# Short starts of an ares state, a Mesen 2 state, the bsnes
# program's .bst file (its lengths add up) and .bsz archive, which are refused.
write("fuzz_state_formats", "ares", b"\x00BST1\x01v146" + bytes(12 + 512 + 64))
write("fuzz_state_formats", "mesen2", b"\x00MSS" + struct.pack("<IIIIIIII", 0x00020101, 4, 0, 0, 0, 0, 0, 0)
      + bytes(64))
write("fuzz_state_formats", "bsnes-program-bst", b"\x00" + struct.pack("<III", 0x5A220000, 40, 8) + bytes(48))
write("fuzz_state_formats", "bsnes-program-bsz",
      b"\x00PK\x03\x04" + bytes(22) + struct.pack("<HH", 14, 0) + b"Quick/Undo.bst" + bytes(64))
# States Mesen 2, ares and the bsnes program made (tests/states/): a Mesen 2 body, an
# ares v126 state, a .bst and a .bsz of two states.
for state in ["mesen2-2.1.1-sram2k.mss", "ares-v126-sram0k.bs1", "bsnes-115-sram8k.bst",
              "bsnes-115-sram2k-editor-roundtrip-0D11-5A.bsz"]:
    with open(os.path.join(here, "..", "tests", "states", state), "rb") as f:
        write("fuzz_state_formats", state, b"\x00" + f.read())
# 1-byte chunks, which RetroArch never writes; the header alone decides, so only the
# first chunks are kept.
one_byte = rzip(retroarch(snes9x_stream()), chunk=1)
write("fuzz_state_formats", "rzip-one-byte-chunks", b"\x00" + one_byte[:20 + 13 * 1000])
