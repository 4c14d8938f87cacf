#!/usr/bin/env python3
"""Reference ciphertexts for the password encryption tests, computed without
the library: MD5 from Python's hashlib, RC4 written out below, and the key of
a 40-bit RC4 key derived by the Windows base provider (the first 5 bytes of
the MD5 hash of the pass phrase, then 11 zero bytes of salt).

Prints one line per case: pass phrase, plain text, ciphertext in hex."""
import hashlib


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) % 256
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray()
    for b in data:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) % 256])
    return bytes(out)


def encrypt(phrase, plain):
    key = hashlib.md5(phrase).digest()[:5] + bytes(11)
    return rc4(key, plain)


for phrase, plain in [(b"KvTambrn", b"tiger"), (b"KvTambrn", b"Secret#2024"),
                      (b"KvTambrn", b"x" * 31), (b"OtherKey", b"tiger")]:
    print(phrase.decode(), plain.decode(), encrypt(phrase, plain).hex())
# the first keystream bytes for the default phrase
print("keystream", encrypt(b"KvTambrn", bytes(8)).hex())
