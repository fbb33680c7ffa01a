#!/usr/bin/env python3
"""The editor patterns of the documentation find the messages of a real run.

Takes the Vim errorformat, the Emacs compilation-error-regexp-alist entry and
the VS Code problem matcher exactly as docs/usage.md writes them, turns each
into a Python regular expression the way the editor reads it, runs both
programs on sources with errors and warnings (in an included file, and in Lua
scripts for zelmar) with the command of the VS Code task, and checks that
each pattern picks out exactly the expected file, line and kind of every
message with file and line, and nothing else of the output.

    editor_patterns.py --bin-dir DIR --doc docs/usage.md
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

MAIN = [
    ' include "sub/part.asm"',
    ' undefine nosuch',           # 2: warning, from pass 2 on
    ' nop',
    ' frobnicate 1,2',            # 4: error, from pass 3 on
]
PART = [
    ' nop',
    ' ld q,1',                    # sub/part.asm 2: error
]
LUA = [                           # zelmar only, after MAIN
    ' lua',
    '  x = nil + 1',              # 6: error of the script (one colon)
    ' endlua',
    ' lua',
    '  dv.warning("careful")',    # 9: warning of the script (one colon)
    ' endlua',
]
EXPECTED = {                      # (file, line, kind) -> start of the message
    ('main.asm', 2, 'warning'): '[UNDEFINE] Identifier not found',
    ('main.asm', 4, 'error'): 'Unrecognized instruction',
    ('sub/part.asm', 2, 'error'): '',
}
EXPECTED_LUA = {
    ('main.asm', 6, 'error'): '[LUA]',
    ('main.asm', 9, 'warning'): 'careful',
}


def section(doc, title):
    text = open(doc, encoding='utf-8').read()
    m = re.search(r'^## %s\n(.*?)(?=^## |\Z)' % re.escape(title), text, re.S | re.M)
    if not m:
        sys.exit('%s has no section "%s"' % (doc, title))
    return m.group(1)


def fenced(text, lang):
    blocks = re.findall(r'^```%s\n(.*?)^```' % re.escape(lang), text, re.S | re.M)
    if len(blocks) != 1:
        sys.exit('expected one ```%s block in the editor section, found %d' % (lang, len(blocks)))
    return blocks[0]


# --- Vim: 'errorformat' is a comma-separated list of scanf-like formats.

VIM_ITEMS = {'f': r'(?P<file>.+?)', 'l': r'(?P<line>\d+)', 't': r'(?P<type>.)',
             'm': r'(?P<msg>.+)', '.': '.', '#': '*', '%': '%'}


def vim_entries(block):
    m = re.search(r'^set errorformat=(.*)$', block, re.M)
    value = m.group(1)
    entries, cur, i = [], '', 0
    while i < len(value):                      # ':set' takes '\ ' for a blank, '\,' for a comma
        c = value[i]
        if c == '\\' and i + 1 < len(value):
            cur += value[i + 1] if value[i + 1] in ' ,\\' else c + value[i + 1]
            i += 2
            continue
        if c == ',':
            entries.append(cur)
            cur = ''
        else:
            cur += c
        i += 1
    entries.append(cur)
    return [vim_format(e) for e in entries]


def vim_format(fmt):
    """(ignore?, regex) for one format: %-G entries drop the lines they match."""
    ignore = fmt.startswith('%-G')
    if ignore:
        fmt = fmt[3:]
    out, i = '', 0
    while i < len(fmt):
        if fmt[i] == '%':
            out += VIM_ITEMS[fmt[i + 1]]
            i += 2
        else:
            out += re.escape(fmt[i])
            i += 1
    return ignore, re.compile(out)


def vim_match(entries, line):
    for ignore, regex in entries:
        m = regex.fullmatch(line)
        if m:
            if ignore:
                return None
            kind = {'e': 'error', 'w': 'warning'}[m.group('type')]
            return m.group('file'), int(m.group('line')), kind, m.group('msg')
    return None


# --- Emacs: an Elisp string holding an Emacs regular expression.

def elisp_string(text):
    out, i = '', 0
    while i < len(text):
        if text[i] == '\\':
            out += {'n': '\n', 't': '\t'}.get(text[i + 1], text[i + 1])
            i += 2
        else:
            out += text[i]
            i += 1
    return out


def emacs_to_python(rx):
    out, i, in_class = '', 0, False
    while i < len(rx):
        c = rx[i]
        if in_class:
            out += '\\\\' if c == '\\' else c
            in_class = c != ']' or out.endswith('[]')
        elif c == '[':
            out += c
            in_class = True
        elif c == '\\':
            n = rx[i + 1]
            if n == '(' and rx[i + 2:i + 4] == '?:':
                out += '(?:'
                i += 4
                continue
            out += {'(': '(', ')': ')', '|': '|', '{': '{', '}': '}'}.get(n, '\\' + n)
            i += 2
            continue
        elif c in '(){}|':
            out += '\\' + c
        else:
            out += c
        i += 1
    return out


def emacs_entry(block):
    m = re.search(r"'\(zelmar \"((?:[^\"\\]|\\.)*)\" (\d+) (\d+) nil \((\d+)\)\)", block)
    if not m:
        sys.exit('the Emacs entry does not have the form (zelmar "REGEXP" FILE LINE nil (WARNING))')
    return re.compile(emacs_to_python(elisp_string(m.group(1)))), int(m.group(2)), int(m.group(3)), int(m.group(4))


def emacs_match(entry, line):
    regex, file_group, line_group, warning_group = entry
    m = regex.search(line)
    if not m:
        return None
    kind = 'warning' if m.group(warning_group) else 'error'
    return m.group(file_group), int(m.group(line_group)), kind, line[m.end():]


# --- VS Code: a JSON task with a problem matcher.

def vscode_task(block):
    return json.loads(block)['tasks'][0]


def vscode_match(task, line):
    p = task['problemMatcher']['pattern']
    m = re.search(p['regexp'], line)
    if not m:
        return None
    return m.group(p['file']), int(m.group(p['line'])), m.group(p['severity']), m.group(p['message'])


def run(program, task, directory, with_lua):
    write(os.path.join(directory, 'main.asm'), MAIN + (LUA if with_lua else []))
    write(os.path.join(directory, 'sub', 'part.asm'), PART)
    source = os.path.join(directory, 'main.asm')
    args = [a.replace('${file}', source) for a in task['args']]
    cwd = task['options']['cwd'].replace('${fileDirname}', directory)
    r = subprocess.run([program] + args, cwd=cwd, capture_output=True, text=True)
    if r.returncode != 2:
        sys.exit('%s exited with %d, expected 2' % (program, r.returncode))
    return r.stdout.splitlines() + r.stderr.splitlines()


def write(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write('\n'.join(lines) + '\n')


def check(name, matcher, lines, expected, directory, failures):
    found = {}
    for line in lines:
        hit = matcher(line)
        if hit is None:
            if re.match(r'.*\(\d+\)::? (error|warning): ', line):
                failures.append('%s misses the message %r' % (name, line))
            continue
        file, number, kind, msg = hit
        key = (os.path.relpath(file, directory), number, kind)
        if key not in expected:
            failures.append('%s takes %r for %s' % (name, line, key))
        elif not msg.startswith(expected[key]):
            failures.append('%s gives the message %r for %s' % (name, msg, key))
        found[key] = True
    for key in expected:
        if key not in found:
            failures.append('%s finds no %s' % (name, key))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--doc', required=True)
    args = ap.parse_args()
    text = section(args.doc, 'Editor integration')
    vim = vim_entries(fenced(text, 'vim'))
    emacs = emacs_entry(fenced(text, 'elisp'))
    task = vscode_task(fenced(text, 'json'))
    if task['problemMatcher']['fileLocation'] != 'absolute' or '--fullpath' not in task['args']:
        sys.exit('the VS Code task must name files by their full path')
    failures = []
    for program, with_lua in (('zelmar', True), ('zelmar-noscript', False)):
        with tempfile.TemporaryDirectory() as directory:
            directory = os.path.realpath(directory)
            lines = run(os.path.abspath(os.path.join(args.bin_dir, program)), task, directory, with_lua)
            expected = {**EXPECTED, **(EXPECTED_LUA if with_lua else {})}
            for name, matcher in (('vim', lambda l: vim_match(vim, l)),
                                  ('emacs', lambda l: emacs_match(emacs, l)),
                                  ('vscode', lambda l: vscode_match(task, l))):
                check('%s (%s)' % (name, program), matcher, lines, expected, directory, failures)
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
