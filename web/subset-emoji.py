#!/usr/bin/python3
"""Writes the colour emoji font cut down to the characters the game can show: every
character beyond ASCII in the content and in the game's sources (labels written in code).
The whole font is 10 MB, most of the page's download; the cut one holds what the game draws,
emoji sequences included, since every layout feature is kept.

usage: subset-emoji.py FONT OUT SOURCE_DIR"""
import pathlib
import sys

from fontTools import subset

font, out, source = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
folders = ['content', 'engine', 'play', 'shell', 'characters', 'scenes', 'rewards', 'services', 'crosspromo', 'app']
chars = set()
for folder in folders:
    for path in (source / folder).rglob('*'):
        if path.suffix in ('.json', '.cpp', '.h') and path.is_file():
            chars.update(c for c in path.read_text(encoding='utf-8', errors='ignore') if ord(c) > 0x7f)
options = subset.Options()
options.layout_features = ['*']
with subset.load_font(font, options) as f:
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=[ord(c) for c in chars])
    cutter.subset(f)
    subset.save_font(f, out, options)
