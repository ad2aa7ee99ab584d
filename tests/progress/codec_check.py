#!/usr/bin/python3
"""A second, independent implementation of the game's data codec, for tests.

    codec_check.py encode KEYHEX [CAPACITY] < plain > encoded
    codec_check.py decode KEYHEX [CAPACITY] < encoded > plain   (exit 1 if it fails)

Encoded form: lowercase hex of AES-128-ECB(PKCS#7(zlib.compress(plain))).
"""
import sys
import zlib

try:
    from Crypto.Cipher import AES
except ImportError:  # Debian installs pycryptodome under this name
    from Cryptodome.Cipher import AES

HEX = "0123456789abcdefABCDEF"


def encode(plain, key):
    packed = zlib.compress(plain)
    pad = 16 - len(packed) % 16
    packed += bytes([pad]) * pad
    return AES.new(key, AES.MODE_ECB).encrypt(packed).hex().encode()


def decode(text, key, capacity):
    # Anything but a hex digit reads as 0.
    text = "".join(c if c in HEX else "0" for c in text.decode("latin-1"))
    if len(text) % 2:
        text += "0"  # a lone last digit is a high nibble
    raw = bytes.fromhex(text)
    raw = raw[: len(raw) // 16 * 16]
    if not raw:
        return None
    plain = AES.new(key, AES.MODE_ECB).decrypt(raw)
    pad = plain[-1]
    if pad == 0 or pad > 16 or pad > len(plain):
        return None
    packed = plain[: len(plain) - pad]
    try:
        d = zlib.decompressobj()
        out = d.decompress(packed, capacity + 1)
    except zlib.error:
        return None
    if len(out) > capacity or not d.eof:
        return None
    return out


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("encode", "decode"):
        sys.stderr.write(__doc__)
        return 2
    key = bytes.fromhex(sys.argv[2])[:16]
    capacity = int(sys.argv[3]) if len(sys.argv) > 3 and int(sys.argv[3]) > 0 else 102400
    data = sys.stdin.buffer.read()
    if sys.argv[1] == "encode":
        sys.stdout.buffer.write(encode(data, key))
        return 0
    out = decode(data, key, capacity)
    if out is None:
        return 1
    sys.stdout.buffer.write(out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
