#!/usr/bin/env python3
"""Copies a UTF-8 C++ source, writing every string or character literal that
holds non-ASCII text as octal escapes of its code page 936 bytes: what
-fexec-charset=CP936 does, for compilers that lack it (clang).

usage: Cp936Literals.py IN OUT
"""
import os
import sys


def escape(body):
    if body.isascii():
        return body
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == "\\":  # an escape stays as written
            out.append(body[i:i + 2])
            i += 2
            continue
        if c.isascii():
            out.append(c)
        else:
            out.extend("\\%03o" % b for b in c.encode("cp936"))
        i += 1
    return "".join(out)


def convert(text):
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif text[i] in "\"'":
            quote = text[i]
            j = i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(quote + escape(text[i + 1:j]) + quote)
            i = j + 1
            continue
        else:
            end = i + 1
        out.append(text[i:end])
        i = end
    return "".join(out)


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        f.write('#line 1 "%s"\n' % source)
        f.write(convert(text))


if __name__ == "__main__":
    main()
