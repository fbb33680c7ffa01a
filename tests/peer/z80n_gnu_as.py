#!/usr/bin/env python3
"""Checks an encoding table against Zelmar and against the GNU assembler.

    z80n_gnu_as.py --bin-dir DIR [--as AS] [--objcopy OBJCOPY] TABLE.asm

Every line of the table that holds an instruction gives its expected bytes in
hexadecimal after ';'. A second comment "GNU as refuses" marks a form that only
Zelmar takes. Both programs (zelmar and zelmar-noscript, with --zxnext=cspect)
must assemble the whole table, without a message, to the expected bytes; the
GNU assembler (-march=z80n) must assemble the untagged lines to the same bytes
without a message, and must refuse every tagged line. A mismatch names the
lines that differ.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

REFUSED_TAG = 'GNU as refuses'
HEX_RE = re.compile(r'^(?:[0-9A-Fa-f]{2}\s*)+$')


class TableError(Exception):
    pass


def read_table(path):
    rows = []
    with open(path, encoding='latin-1') as f:
        for number, text in enumerate(f, 1):
            text = text.rstrip('\n')
            if not text.strip() or text.lstrip().startswith(';'):
                continue
            fields = [s.strip() for s in text.split(';')]
            if len(fields) < 2 or not HEX_RE.match(fields[1]):
                raise TableError('%s:%d: no expected bytes after ";"' % (path, number))
            tags = fields[2:]
            if any(t and t != REFUSED_TAG for t in tags):
                raise TableError('%s:%d: unknown tag %r' % (path, number, tags))
            rows.append({'line': number, 'code': text.split(';', 1)[0].rstrip(),
                         'bytes': bytes.fromhex(fields[1]), 'refused': REFUSED_TAG in tags})
    if not rows:
        raise TableError('%s: no instructions' % path)
    return rows


def hexdump(data):
    return ' '.join('%02X' % b for b in data) or '(nothing)'


def run(argv, cwd):
    return subprocess.run(argv, cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=60)


def zelmar(program, rows, work):
    """Bytes of the rows assembled as one source, or the reason they are not."""
    with open(os.path.join(work, 'table.asm'), 'w', encoding='latin-1') as f:
        f.write(''.join(r['code'] + '\n' for r in rows))
    out = os.path.join(work, 'table.bin')
    if os.path.exists(out):
        os.remove(out)
    proc = run([program, '--nologo', '--zxnext=cspect', '--raw=table.bin', 'table.asm'], work)
    if proc.returncode != 0 or proc.stderr:
        return None, 'exit %d: %s' % (proc.returncode, proc.stderr.decode('latin-1').strip())
    with open(out, 'rb') as f:
        return f.read(), None


def gnu_as(tools, rows, work):
    src, obj, out = (os.path.join(work, n) for n in ('table.s', 'table.o', 'table.raw'))
    with open(src, 'w', encoding='latin-1') as f:
        f.write(''.join(r['code'] + '\n' for r in rows))
    for path in (obj, out):
        if os.path.exists(path):
            os.remove(path)
    proc = run([tools.gnu_as, '-march=z80n', '-o', obj, src], work)
    if proc.returncode != 0 or proc.stderr:
        return None, 'exit %d: %s' % (proc.returncode, proc.stderr.decode('latin-1').strip())
    proc = run([tools.objcopy, '-O', 'binary', obj, out], work)
    if proc.returncode != 0:
        return None, 'objcopy: ' + proc.stderr.decode('latin-1').strip()
    with open(out, 'rb') as f:
        return f.read(), None


def compare(name, assemble, rows, work):
    """Failures of one assembler over rows: the whole table first, then, when
    it differs, line by line, so that the report names the faulty lines."""
    got, why = assemble(rows, work)
    if got == b''.join(r['bytes'] for r in rows):
        return []
    failures = []
    for r in rows:
        one, why = assemble([r], work)
        if one != r['bytes']:
            failures.append('%s, line %d "%s": expected %s, got %s' % (
                name, r['line'], r['code'].strip(), hexdump(r['bytes']), why or hexdump(one)))
    if not failures:
        failures.append('%s: every line alone is right, the whole table is not: %s' % (
            name, why or hexdump(got)))
    return failures


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--as', dest='gnu_as', default='z80-unknown-coff-as')
    ap.add_argument('--objcopy', default='z80-unknown-coff-objcopy')
    ap.add_argument('table')
    tools = ap.parse_args()
    try:
        rows = read_table(tools.table)
    except TableError as e:
        print('bad table: %s' % e)
        return 2
    failures = []
    with tempfile.TemporaryDirectory(prefix='zelmar-peer-') as work:
        try:
            run([tools.gnu_as, '--version'], work)
        except OSError:
            print('%s not found: install binutils-z80 (tools/setup-deps)' % tools.gnu_as)
            return 2
        for program in ('zelmar', 'zelmar-noscript'):
            path = os.path.join(os.path.abspath(tools.bin_dir), program)
            failures += compare(program, lambda rs, w: zelmar(path, rs, w), rows, work)
        accepted = [r for r in rows if not r['refused']]
        failures += compare('GNU as', lambda rs, w: gnu_as(tools, rs, w), accepted, work)
        for r in rows:
            if r['refused'] and gnu_as(tools, [r], work)[0] is not None:
                failures.append('GNU as, line %d "%s": accepted, but tagged "%s"' % (
                    r['line'], r['code'].strip(), REFUSED_TAG))
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
