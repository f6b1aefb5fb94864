#!/usr/bin/env python3
"""Copies a UTF-8 C++ source, writing every narrow string or character
literal that holds non-ASCII text as octal escapes of its code page 936
bytes, so that the program holds its texts in code page 936 whatever the
compiler. Literals with an encoding prefix (u8, u, U, L) stay as written, and
so do comments; a narrow raw string must be ASCII.

usage: Cp936Literals.py IN OUT
"""
import os
import sys

PREFIXES = {"u8", "u", "U", "L"}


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


def word_before(text, i):
    """The identifier or number that ends at i."""
    j = i
    while j > 0 and (text[j - 1].isalnum() or text[j - 1] == "_"):
        j -= 1
    return text[j:i]


def literal_end(text, i):
    """The index after the quoted literal that opens at i."""
    quote = text[i]
    j = i + 1
    while j < len(text) and text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    return j + 1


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
            word = word_before(text, i)
            if word.endswith("R") and text[i] == '"' and word[:-1] in PREFIXES | {""}:
                delimiter = text[i + 1:text.index("(", i)]
                end = text.index(")" + delimiter + '"', i) + len(delimiter) + 2
                if not word[:-1] and not text[i:end].isascii():
                    sys.exit("%s: a raw string cannot hold code page 936 text" % sys.argv[1])
            elif word in PREFIXES:
                end = literal_end(text, i)
            elif word and text[i] == "'":  # a digit separator
                end = i + 1
            else:
                end = literal_end(text, i)
                out.append(text[i] + escape(text[i + 1:end - 1]) + text[i])
                i = end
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
