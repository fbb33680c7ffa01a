#!/usr/bin/env python3
"""The manual page renders without warnings and names every option that
--help prints, in the form --help shows, and every row of the program's
option table (src/driver/options.cpp), also those --help leaves out; the
bash completion offers every one of them, and the documented values of
--default-cpu, --msg, --zxnext and --syntax.

    options_documented.py --bin-dir DIR --man docs/zelmar.1 --completion FILE
                          --options src/driver/options.cpp
"""
import argparse
import os
import re
import subprocess
import sys

# A row of the option table: {"name", Kind::Flag|Value|Optional, ...}.
TABLE_ROW = re.compile(r'\{"([a-z0-9-]+)",\s*Kind::(Flag|Value|Optional)\b')


def table_options(source):
    """The forms of every row of the option table: a flag stands alone, a
    value follows '=', and an optional value gives both forms."""
    with open(source) as f:
        rows = TABLE_ROW.findall(f.read())
    if not rows:
        sys.exit('%s holds no option rows' % source)
    forms = []
    for name, kind in rows:
        if kind in ('Flag', 'Optional'):
            forms.append(('--' + name, ''))
        if kind in ('Value', 'Optional'):
            forms.append(('--' + name, '='))
    return forms


def help_options(program):
    """The option forms of the help text: ('--lst', '=') for --lst=<filename>,
    ('-i', '<') for -i<path>, ('--help', '') for a flag."""
    out = subprocess.run([program, '--help'], capture_output=True, text=True, check=True).stdout
    forms = []
    for line in out.splitlines():
        if not line.startswith('  -'):
            continue
        for m in re.finditer(r'(?<![\w-])(-{1,2}[A-Za-z][\w-]*)([=<]?)', line.split('  ', 2)[1]):
            forms.append((m.group(1), m.group(2)))
    if not forms:
        sys.exit('%s --help lists no options' % program)
    return forms


def form_pattern(name, tail):
    """A regular expression for the option as rendered text: a value after
    '=' or attached to a short option must follow, a flag stands alone."""
    start = r'(?<![\w-])' + re.escape(name)
    if tail == '=':
        return start + '='
    if tail == '<':
        return start + '[A-Za-z]'
    return start + r'(?![\w=-])'


def check_man(man, forms, failures):
    lint = subprocess.run(['groff', '-man', '-ww', '-z', man], capture_output=True, text=True)
    if lint.returncode or lint.stderr or lint.stdout:
        failures.append('groff -man -ww -z %s reports:\n%s%s' % (man, lint.stdout, lint.stderr))
    text = subprocess.run(['groff', '-man', '-Tascii', '-P-c', '-P-b', '-P-u', man],
                          capture_output=True, text=True, check=True).stdout
    text = re.sub(r'-\n\s+', '-', text)  # words hyphenated at a line end
    for name, tail in forms:
        if not re.search(form_pattern(name, tail), text):
            failures.append('the manual page does not name %s%s' % (name, '=...' if tail == '=' else ''))
    for program in ('zelmar', 'zelmar-noscript'):
        if not re.search(r'(?<![\w-])%s(?![\w-])' % re.escape(program), text):
            failures.append('the manual page does not name %s' % program)


def complete(completion, line):
    """COMPREPLY of the completion function for a command line that ends at the cursor."""
    script = r'''
source "$1"
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
COMP_WORDBREAKS=${COMP_WORDBREAKS:-$' \t\n"'"'"'><=;|&(:'}
read -ra COMP_WORDS <<<"${COMP_LINE//=/ = }"
[[ $COMP_LINE == *[[:space:]] ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
_zelmar zelmar
printf '%s\n' "${COMPREPLY[@]}"
'''
    out = subprocess.run(['bash', '-c', script, 'bash', completion, line],
                         capture_output=True, text=True, check=True).stdout
    return [w for w in out.split('\n') if w]


def check_completion(completion, forms, failures):
    offered = complete(completion, 'zelmar -')
    for name, tail in forms:
        word = name + ('=' if tail == '=' else '')
        if word not in offered:
            failures.append('the completion of "zelmar -" does not offer %s (offers %s)' % (word, offered))
    cases = [
        ('zelmar --default-cpu=', ['Z80', 'Z80-STRICT']),
        ('zelmar --default-cpu=Z80-', ['Z80-STRICT']),
        ('zelmar --nol', ['--nologo']),
        ('zelmar main.asm --nol', ['--nologo']),  # options also after a file name
        ('zelmar -- --nol', []),  # after '--' every word is a file name
        ('zelmar --msg=', ['all', 'war', 'err', 'none']),
        ('zelmar --zxnext=', ['cspect']),
        ('zelmar --syntax=', ['a']),
    ]
    for line, expected in cases:
        got = complete(completion, line)
        if got != expected:
            failures.append('completing %r gives %s, expected %s' % (line, got, expected))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--man', required=True)
    ap.add_argument('--completion', required=True)
    ap.add_argument('--options', required=True)
    args = ap.parse_args()
    forms = []
    for program in ('zelmar', 'zelmar-noscript'):
        for form in help_options(os.path.join(args.bin_dir, program)):
            if form not in forms:
                forms.append(form)
    for form in table_options(args.options):
        if form not in forms:
            forms.append(form)
    failures = []
    check_man(args.man, forms, failures)
    check_completion(args.completion, forms, failures)
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
