#!/usr/bin/env python3
"""The progress bar of encrypt-file and decrypt-file: on a terminal, a run that
takes more than a second shows bytes done (of the total, for a file) and the
rate, and clears its line at the end; with stderr on a pipe nothing is written.
The runs are made slow by their pipes (a reader that waits, a writer that
pauses), not by their size.

Usage: progress_test.py VELANTRIX_CLI"""

import os
import pty
import re
import subprocess
import sys
import tempfile
import threading
import time

CLI = sys.argv[1]
Clear = b"\r\x1b[K"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(args, stdin_chunks=None, stderr_terminal=True, wait_before_reading=1.5):
    """Runs the CLI; returns (status, stdout bytes, stderr bytes). stdout is a
    pipe that is read only after wait_before_reading seconds; stdin, when
    stdin_chunks is given, is a pipe fed with them (a float is a pause in
    seconds). The feeder writes to its own end of the pipe, so that it never
    holds a lock that communicate() waits for."""
    master = slave = None
    if stderr_terminal:
        master, slave = pty.openpty()
    feed_read = feed_write = None
    if stdin_chunks is not None:
        feed_read, feed_write = os.pipe()
    process = subprocess.Popen([CLI] + args, stdin=feed_read if feed_read is not None else subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=slave if stderr_terminal else subprocess.PIPE)
    terminal = bytearray()
    threads = []
    if stderr_terminal:
        os.close(slave)

        def read_terminal():
            while True:
                try:
                    data = os.read(master, 4096)
                except OSError:  # EIO once the last writer has closed it
                    break
                if not data:
                    break
                terminal.extend(data)

        threads.append(threading.Thread(target=read_terminal))
    if feed_read is not None:
        os.close(feed_read)

        def feed():
            try:
                for chunk in stdin_chunks:
                    if isinstance(chunk, float):
                        time.sleep(chunk)
                        continue
                    view = memoryview(chunk)
                    while view:
                        view = view[os.write(feed_write, view):]
            except BrokenPipeError:
                pass
            finally:
                os.close(feed_write)

        threads.append(threading.Thread(target=feed))
    for thread in threads:
        thread.start()
    time.sleep(wait_before_reading)
    try:
        out, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        failures.append(f"{args} did not finish within 60 s")
    for thread in threads:
        thread.join()
    if master is not None:
        os.close(master)
    return process.returncode, out, bytes(terminal) if stderr_terminal else err


with tempfile.TemporaryDirectory() as work:
    keys = os.path.join(work, "keys")
    with open(keys, "wb") as f:
        f.write(subprocess.run([CLI, "keygen", "--seed", "5"], check=True, stdout=subprocess.PIPE).stdout)
    plain = os.path.join(work, "plain")
    message = os.urandom(1_000_000)
    with open(plain, "wb") as f:
        f.write(message)

    # A file in, the output held up by its reader: the bar shows the total.
    status, cipher, terminal = run(["encrypt-file", keys, plain, "-", "--seed", "3"])
    check(status == 0, f"encrypt-file exited {status}: {terminal!r}")
    check(b" of 1.0 MB (" in terminal and b"/s" in terminal, f"encrypt-file showed no bar with the total: {terminal!r}")
    check(terminal.endswith(Clear), f"encrypt-file did not clear its bar: {terminal[-40:]!r}")
    expected = subprocess.run([CLI, "encrypt-file", keys, plain, "-", "--seed", "3"], check=True,
                              stdout=subprocess.PIPE).stdout
    check(cipher == expected, "the bar changed what encrypt-file wrote")

    encrypted = os.path.join(work, "cipher")
    with open(encrypted, "wb") as f:
        f.write(cipher)
    status, back, terminal = run(["decrypt-file", keys, encrypted, "-"])
    check(status == 0, f"decrypt-file exited {status}: {terminal!r}")
    check(b" of " in terminal and b"/s" in terminal, f"decrypt-file showed no bar: {terminal!r}")
    check(terminal.endswith(Clear), f"decrypt-file did not clear its bar: {terminal[-40:]!r}")
    check(back == message, "decrypt-file with a bar did not give the message back")

    # A pipe in that pauses: no total, bytes and rate all the same.
    chunks = [message[:200_000], 1.5, message[200_000:400_000]]
    status, _, terminal = run(["encrypt-file", keys, "-", "-"], stdin_chunks=chunks, wait_before_reading=0.0)
    check(status == 0, f"encrypt-file from a pipe exited {status}")
    check(re.search(rb"\r[0-9.]+ kB, [0-9.]+ [kM]?B/s\x1b\[K", terminal) is not None and b" of " not in terminal,
          f"encrypt-file from a pipe showed no bar of bytes and rate: {terminal!r}")
    check(terminal.endswith(Clear), "encrypt-file from a pipe did not clear its bar")

    # stderr on a pipe: the same slow runs write nothing there.
    status, _, err = run(["encrypt-file", keys, plain, "-"], stderr_terminal=False)
    check(status == 0 and err == b"", f"encrypt-file with stderr on a pipe wrote {err[:80]!r} (status {status})")
    status, _, err = run(["encrypt-file", keys, "-", "-"], stdin_chunks=chunks, stderr_terminal=False,
                         wait_before_reading=0.0)
    check(status == 0 and err == b"", f"encrypt-file from a pipe, stderr on a pipe, wrote {err[:80]!r}")

    # A short run on a terminal shows nothing.
    status, _, terminal = run(["encrypt-file", keys, keys, "-"], wait_before_reading=0.0)
    check(status == 0 and terminal == b"", f"a short encrypt-file wrote {terminal!r} on the terminal")

for failure in failures:
    print("FAIL:", failure)
if not failures:
    print("progress bar: ok")
sys.exit(1 if failures else 0)
