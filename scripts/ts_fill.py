#!/usr/bin/env python3
"""Fills translations into a .ts file from a table: ts_fill.py FILE.ts TABLE.tsv
TABLE.tsv lines: context<TAB>comment-or-empty<TAB>source<TAB>translation (\\t, \\n escaped).
Only entries whose translation is empty or unfinished are filled; the rest are kept."""
import sys
import xml.etree.ElementTree as ET

def unesc(s):
    return s.replace('\\t', '\t').replace('\\n', '\n')

ts_path, table_path = sys.argv[1], sys.argv[2]
table = {}
for line in open(table_path, encoding='utf-8'):
    line = line.rstrip('\n')
    if not line or line.startswith('#'):
        continue
    ctx, comment, src, tr = line.split('\t')
    table[(ctx, comment, unesc(src))] = unesc(tr)

tree = ET.parse(ts_path)
for ctx in tree.getroot().findall('context'):
    name = ctx.findtext('name')
    for msg in ctx.findall('message'):
        src = msg.findtext('source') or ''
        comment = msg.findtext('comment') or ''
        key = (name, comment, src)
        if key not in table:
            continue
        tr = msg.find('translation')
        if tr.text and tr.get('type') != 'unfinished':
            continue
        tr.text = table[key]
        if 'type' in tr.attrib:
            del tr.attrib['type']
with open(ts_path, 'wb') as f:
    f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    tree.write(f, encoding='utf-8', xml_declaration=False)
