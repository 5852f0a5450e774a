#!/usr/bin/env python3
"""Fills the translations of translations/kwintrel_<lang>.ts from a JSON list of
{"source": ..., "<lang>": ...} objects (the English text as the program holds it, and its
translation per language), matching on the source text. Only unfinished or empty entries are
filled unless --overwrite is given; entries that stay unfinished are listed at the end.

    scripts/translations-import.py translations.json [--overwrite] [translations/kwintrel_de.ts ...]
"""
import glob
import json
import os
import sys
import xml.etree.ElementTree as ET

HEADER = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'


def language_of(root, path):
    lang = root.get("language") or os.path.basename(path).split("_", 1)[1].split(".")[0]
    return lang.split("_")[0]


def fill(path, table, overwrite):
    tree = ET.parse(path)
    root = tree.getroot()
    lang = language_of(root, path)
    filled, missing = 0, []
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        unfinished = translation.get("type") == "unfinished" or not (translation.text or "")
        if translation.get("type") in ("obsolete", "vanished"):
            continue
        text = table.get(source, {}).get(lang)
        if text and (unfinished or overwrite):
            translation.text = text
            translation.attrib.pop("type", None)
            filled += 1
        elif unfinished:
            missing.append(source)
    ET.indent(tree, space="    ")
    with open(path, "w", encoding="utf-8") as out:
        out.write(HEADER + ET.tostring(root, encoding="unicode") + "\n")
    return lang, filled, missing


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    overwrite = "--overwrite" in argv
    with open(args[0], encoding="utf-8") as f:
        table = {e["source"]: e for e in json.load(f) if isinstance(e, dict) and "source" in e}
    here = os.path.dirname(os.path.abspath(__file__))
    files = args[1:] or sorted(glob.glob(os.path.join(here, "..", "translations", "kwintrel_*.ts")))
    for path in files:
        lang, filled, missing = fill(path, table, overwrite)
        print(f"{os.path.basename(path)}: {filled} filled, {len(missing)} still unfinished")
        for source in missing:
            print(f"  [{lang}] {source[:100]!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
