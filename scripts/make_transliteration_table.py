#!/usr/bin/env python3
"""Writes base/text/transliterationtable.inc: the Latin letters that file
names may not keep, each with its plain ASCII replacement.

The replacement of a letter comes from, in this order: the fixed list below;
its compatibility decomposition without combining marks, when that is plain
ASCII letters; the Latin letter (or pair) its Unicode name is built on.
Run it again only when the key ranges or the fixed list change.
"""
import sys
import unicodedata

RANGES = """00C0-00CF 00D1-00D6 00D8-00DD 00DF-00EF 00F1-00F6 00F8-00FD 00FF-01A1
01A4-01B6 01C5-01C6 01C8-01C9 01CB-01E1 01E4-01ED 01F0 01F2-01F6 01F8-01FB
01FE-021B 021E-0221 0224-0240 0243-024F 0253-025C 025E-026D 026F-0275
0277-028F 0291 029A 029C-02A0 02A3-02A6 02A9-02AC 02AE-02B4 02B6-02B8
02E0-02E3 1D02 1D05 1D07-1D13 1D16-1D22 1D30-1D3C 1D3E-1D42 1D48-1D5B
1D62-1D65 1D6B-1D77 1D79 1D7B-1D82 1D84-1D99 1D9F-1DB1 1DB3-1DBB 1DBD
1E00-1E9D 1E9F-1EFF 2071 207F 2091-2094 2C60-2C6C 2C6E 2C71-2C7F A726-A727
A730-A737 A73E-A74D A750-A75F A762-A763 A771-A777 A77D A7FB-A7FF"""

# Letters borrowed from other alphabets, abbreviation and phonetic letters,
# and a few irregular ones: their value is fixed.
FIXED = {
    "a": [0x1D90], "B": [0x0184], "b": [0x0185], "d": [0x018D, 0x1E9F, 0xA771],
    "dz": [0x02A4], "E": [0x018F], "e": [0x0259, 0x025A, 0x1D4A, 0x1D95, 0x2094],
    "f": [0x0278, 0x02A9, 0x2C77], "G": [0x0194], "g": [0x0263, 0x0264, 0x02E0],
    "H": [0x01F6, 0xA726], "h": [0x0195, 0x0267, 0xA727], "I": [0x0196],
    "i": [0x0130, 0x0269, 0x1D7C, 0x1DA5], "k": [0x0138], "l": [0x019B, 0xA772],
    "lz": [0x02AE], "m": [0xA773], "N": [0x014A], "n": [0x0149, 0x014B, 0x1D51, 0xA774],
    "o": [0x0277], "q": [0x0239], "R": [0x01A6, 0xA75C], "r": [0xA75D, 0xA775, 0xA776],
    "S": [0x01A7, 0x01A9],
    "s": [0x01A8, 0x01AA, 0x0283, 0x0284, 0x0285, 0x0286, 0x1D8B, 0x1D98, 0x1DB4],
    "SS": [0x1E68], "ss": [0x00DF], "t": [0xA777], "U": [0x01B1],
    "u": [0x028A, 0x1D7F, 0x1DB7], "w": [0x02AC],
}

PREFIXES = [  # longest first, so that the more specific one wins
    "MODIFIER LETTER SMALL CAPITAL ", "LATIN LETTER SMALL CAPITAL ",
    "LATIN SMALL CAPITAL LETTER ", "LATIN SUBSCRIPT SMALL LETTER ",
    "SUPERSCRIPT LATIN SMALL LETTER ", "LATIN CAPITAL LIGATURE ",
    "LATIN SMALL LIGATURE ", "LATIN CAPITAL LETTER ", "LATIN SMALL LETTER ",
    "MODIFIER LETTER CAPITAL ", "MODIFIER LETTER SMALL ",
    "LATIN EPIGRAPHIC LETTER ", "LATIN LETTER ",
]
CAPITAL_PREFIXES = ("LATIN CAPITAL", "MODIFIER LETTER CAPITAL", "LATIN EPIGRAPHIC")
DESCRIPTIVE = ["TOP HALF", "BOTTOM HALF", "TURNED", "REVERSED", "DOTLESS", "SCRIPT",
               "SIDEWAYS", "BARRED", "INVERTED", "CLOSED", "OPEN", "BROKEN", "INSULAR",
               "LONG", "DOUBLE", "MIDDLE-WELSH", "AFRICAN", "SMALL", "DIAERESIZED",
               "HALF", "ARCHAIC", "VISIGOTHIC"]
FOLLOWERS = ("DIGRAPH", "BAR", "ROTUNDA", "LONGA")


def keys():
    for item in RANGES.split():
        lo, _, hi = item.partition("-")
        for cp in range(int(lo, 16), int(hi or lo, 16) + 1):
            yield cp


def from_name(ch):
    name = unicodedata.name(ch, "")
    for prefix in PREFIXES:
        if name.startswith(prefix):
            break
    else:
        return None
    rest = name[len(prefix):].split(" ")
    while rest:
        for word in DESCRIPTIVE:
            parts = word.split(" ")
            if rest[:len(parts)] == parts and len(rest) > len(parts):
                rest = rest[len(parts):]
                break
        else:
            break
    if not rest or not (1 <= len(rest[0]) <= 2) or not rest[0].isalpha() or not rest[0].isascii():
        return None
    tail = rest[1:]
    if tail and not (tail[0] in FOLLOWERS or tail[0] == "WITH"):
        return None
    if tail and tail[0] in FOLLOWERS and len(tail) > 1 and tail[1] != "WITH":
        return None
    letters = rest[0]
    return letters.upper() if prefix.startswith(CAPITAL_PREFIXES) else letters.lower()


def from_decomposition(ch):
    text = "".join(c for c in unicodedata.normalize("NFKD", ch)
                   if not unicodedata.combining(c) and unicodedata.category(c)[0] != "M")
    return text


def value_of(cp, fixed):
    if cp in fixed:
        return fixed[cp], 3
    ch = chr(cp)
    text = from_decomposition(ch)
    if text and text.isascii() and text.isalpha():
        return text, 1
    if len(text) == 1 and not text.isascii():
        ch = text
    value = from_name(ch)
    return value, 2


def main():
    fixed = {cp: value for value, cps in FIXED.items() for cp in cps}
    entries, counts, missing = [], {1: 0, 2: 0, 3: 0}, []
    for cp in keys():
        value, rule = value_of(cp, fixed)
        if not value:
            missing.append("%04X %s" % (cp, unicodedata.name(chr(cp), "?")))
            continue
        counts[rule] += 1
        entries.append((cp, value))
    if missing:
        sys.exit("no value for:\n" + "\n".join(missing))
    out = ["// Made by scripts/make_transliteration_table.py; do not edit.",
           "// Each entry: a Latin letter and its plain ASCII replacement."]
    for cp, value in entries:
        out.append('{ 0x%04X, "%s" },' % (cp, value))
    target = sys.argv[1] if len(sys.argv) > 1 else "base/text/transliterationtable.inc"
    with open(target, "w") as f:
        f.write("\n".join(out) + "\n")
    print("entries %d (decomposition %d, name %d, fixed %d)"
          % (len(entries), counts[1], counts[2], counts[3]), file=sys.stderr)


if __name__ == "__main__":
    main()
