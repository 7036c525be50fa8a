#!/usr/bin/python3
"""Reads and writes save files by docs/save-format.md alone, as a check on the game's own code.

usage: save_file.py read USER_FOLDER FILE     prints the record as JSON
       save_file.py write USER_FOLDER FILE    takes the record as JSON from standard input; makes missing keys
"""

import base64
import hmac
import json
import os
import struct
import sys
from pathlib import Path

import lz4.block
import msgpack
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
from cryptography.hazmat.primitives.padding import PKCS7

KEY_SIZES = {"aes_vrdpweq_gjhleiqip_cwg": 32, "hmac_emyofnh_topknovdd_nuce": 64}
BLOCK_ARRAY = 98
# Nothing like the game's own block size, to show that it reads any cut.
BLOCK_SIZE = 1000


def read_keys(folder):
    master = AESGCM((folder / "master.key").read_bytes())
    stored = [(folder / "Keys" / f"{name}.key").read_bytes() for name in KEY_SIZES]
    return [base64.b64decode(master.decrypt(value[:12], value[12:], None).decode("utf-16-le")) for value in stored]


def make_missing_keys(folder):
    (folder / "Keys").mkdir(parents=True, exist_ok=True)
    if not (folder / "master.key").exists():
        (folder / "master.key").touch(0o600)
        (folder / "master.key").write_bytes(os.urandom(32))
    master = AESGCM((folder / "master.key").read_bytes())
    for name, size in KEY_SIZES.items():
        file = folder / "Keys" / f"{name}.key"
        if not file.exists():
            nonce = os.urandom(12)
            text = base64.b64encode(os.urandom(size)).decode().encode("utf-16-le")
            file.write_bytes(nonce + master.encrypt(nonce, text, None))


def unwrap(payload):
    value = msgpack.unpackb(payload)
    if not (isinstance(value, list) and isinstance(value[0], msgpack.ExtType) and value[0].code == BLOCK_ARRAY):
        return value
    lengths = msgpack.Unpacker()
    lengths.feed(value[0].data)
    blocks = [lz4.block.decompress(block, length) for block, length in zip(value[1:], lengths, strict=True)]
    return msgpack.unpackb(b"".join(blocks))


def wrap(record):
    plain = msgpack.packb(record)
    if len(plain) < 64:
        return plain
    blocks = [plain[start : start + BLOCK_SIZE] for start in range(0, len(plain), BLOCK_SIZE)]
    lengths = msgpack.ExtType(BLOCK_ARRAY, b"".join(msgpack.packb(len(block)) for block in blocks))
    payload = msgpack.Packer().pack_array_header(1 + len(blocks)) + msgpack.packb(lengths)
    for block in blocks:
        packed = lz4.block.compress(block, store_size=False)
        payload += struct.pack(">BI", 0xC6, len(packed)) + packed
    return payload


def read(folder, file):
    aes_key, hmac_key = read_keys(folder)
    data = file.read_bytes()
    content, trailer = data[:-32], data[-32:]
    if not hmac.compare_digest(hmac.digest(hmac_key, content, "sha256"), trailer):
        sys.exit(f"{file}: the hash does not match")
    cipher = Cipher(algorithms.AES(aes_key), modes.CBC(content[:16])).decryptor()
    padding = PKCS7(128).unpadder()
    payload = padding.update(cipher.update(content[16:]) + cipher.finalize()) + padding.finalize()
    print(json.dumps(unwrap(payload), separators=(",", ":"), ensure_ascii=False, default=str))


def write(folder, file):
    make_missing_keys(folder)
    aes_key, hmac_key = read_keys(folder)
    iv = os.urandom(16)
    padding = PKCS7(128).padder()
    cipher = Cipher(algorithms.AES(aes_key), modes.CBC(iv)).encryptor()
    content = iv + cipher.update(padding.update(wrap(json.load(sys.stdin))) + padding.finalize()) + cipher.finalize()
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_bytes(content + hmac.digest(hmac_key, content, "sha256"))


if __name__ == "__main__":
    commands = {"read": read, "write": write}
    if len(sys.argv) != 4 or sys.argv[1] not in commands:
        sys.exit(__doc__)
    commands[sys.argv[1]](Path(sys.argv[2]), Path(sys.argv[2]) / sys.argv[3])
