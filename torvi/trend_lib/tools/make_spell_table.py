#!/usr/bin/env python3
"""Writes src/expr/spell_table.cpp, the Mandarin reading of every GBK double-byte position.

The build uses the committed table; this script is run by hand only to remake it, on a
machine with the Debian package unicode-data, whose Unihan readings it reads:

    torvi/trend_lib/tools/make_spell_table.py [Unihan_Readings.txt.bz2]

The table has one syllable number for each lead byte 0x81-0xFE and trail byte 0x40-0xFE
(0 where the position holds no character with a reading). Syllables 1-393 are the standard
ones in alphabetical order, 394 is empty and 395-405 the rarer ones the spell codes keep
apart; "v" stands for u with diaeresis. A character takes the first of its kMandarin
readings, but for a few whose stock-name reading differs; the few readings outside both lists
fold into the nearest standard syllable with the same first letter.
"""

import bz2
import pathlib
import sys
import unicodedata

READINGS = pathlib.Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
TARGET = pathlib.Path(__file__).resolve().parent.parent / "src" / "expr" / "spell_table.cpp"

EXTRA = ["ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv"]
# Interjections and dialect readings that the standard list leaves out.
FOLDED = {
    "chua": "chuo", "den": "deng", "eng": "en", "fiao": "fu", "hm": "hen", "kei": "ke",
    "lo": "luo", "me": "mo", "nun": "nen", "rua": "ruo", "shei": "shui", "yo": "you",
    "lve": "lue", "nve": "nue",
}
# Characters whose first reading is not the one stock names use: 银行, 厦门, 长江, 重庆,
# 成都, 西藏.
NAME_READINGS = {"行": "hang", "厦": "xia", "长": "chang", "重": "chong", "都": "du", "藏": "zang"}
STANDARD_COUNT = 393


def plain(reading):
    """The reading without tone marks, lower case, u with diaeresis as v."""
    text = unicodedata.normalize("NFD", reading).replace("u\u0308", "v").replace("U\u0308", "v")
    return "".join(c for c in text if not unicodedata.combining(c)).lower()


def first_readings(path):
    readings = {}
    with bz2.open(path, "rt", encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or not line.strip():
                continue
            code, key, value = line.rstrip("\n").split("\t")
            if key == "kMandarin":
                readings[int(code[2:], 16)] = plain(value.split()[0])
    return readings


def gbk_character(lead, trail):
    try:
        text = bytes([lead, trail]).decode("gbk")
    except UnicodeDecodeError:
        return None
    return text if len(text) == 1 else None


def main():
    readings = first_readings(pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else READINGS)
    positions = {}
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            character = gbk_character(lead, trail)
            if character is None or ord(character) not in readings:
                continue
            syllable = NAME_READINGS.get(character, readings[ord(character)])
            positions[(lead, trail)] = FOLDED.get(syllable, syllable)

    standard = sorted({s for s in positions.values() if s not in EXTRA})
    if len(standard) != STANDARD_COUNT or standard[0] != "a" or standard[-1] != "zuo":
        sys.exit(f"the readings give {len(standard)} standard syllables, not {STANDARD_COUNT}")
    syllables = [""] + standard + [""] + EXTRA
    number = {s: i for i, s in enumerate(syllables) if s}
    if max(len(s) for s in syllables) > 6:
        sys.exit("a syllable is longer than 6 letters")

    out = [
        "// The Mandarin readings of the GBK double-byte positions, made by",
        "// tools/make_spell_table.py from the Unihan readings of Debian's unicode-data; remake it",
        "// with that script rather than editing it.",
        '#include "expr/spell_table.h"',
        "",
        "namespace trv {",
        "",
        f"const char kSpellSyllables[{len(syllables)}][7] = {{",
    ]
    for start in range(0, len(syllables), 12):
        out.append("    " + " ".join(f'"{s}",' for s in syllables[start:start + 12]))
    out += ["};", "", "const unsigned short kSpellReadings[126][191] = {"]
    for lead in range(0x81, 0xFF):
        row = [number[positions[(lead, t)]] if (lead, t) in positions else 0 for t in range(0x40, 0xFF)]
        out.append("    {")
        for start in range(0, len(row), 24):
            out.append("        " + " ".join(f"{n}," for n in row[start:start + 24]))
        out.append("    },")
    out += ["};", "", "}  // namespace trv", ""]
    TARGET.write_text("\n".join(out), encoding="utf-8")
    print(f"{TARGET}: {len(positions)} positions with a reading")


if __name__ == "__main__":
    main()
