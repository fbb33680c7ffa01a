#!/usr/bin/env python3
"""Makes the seed corpus of the fuzz target from the end-to-end cases, and
replays it.

    corpus.py OUTDIR                     writes one input per case into OUTDIR
    corpus.py --replay BIN OUTDIR        writes the corpus, then runs BIN (the
                                         replay build of the fuzz target) over it
                                         and over the crash findings

An input is the case's first source file, preceded by a line ';@ OPTIONS'
with the case's options that the target accepts, and followed by the case's
other files, each after a line ';@file NAME' (see assembler_fuzz.cpp).
The inputs under findings/ (crash-, oom- and slow-) are replayed as well:
each must now end without a crash, within the memory and time given.
"""
import argparse
import glob
import os
import shlex
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'e2e'))
import run_case  # noqa: E402

CASES = os.path.join(HERE, '..', 'e2e', 'cases')
FINDINGS = os.path.join(HERE, 'findings')


def seed(case):
    args = shlex.split(case['settings']['args'])
    files = dict(case['files'])
    sources = [a for a in args if not a.startswith('-') and a in files]
    options = [a for a in args if a.startswith('-') and a != '--nologo']
    main = sources[0] if sources else 'main.asm'
    out = bytearray()
    if options:
        out += (';@ ' + ' '.join(options) + '\n').encode('latin-1')
    out += files.get(main, b'')
    for name, data in case['files']:
        if name == main:
            continue
        if out and not out.endswith(b'\n'):
            out += b'\n'
        out += b';@file ' + name.encode('latin-1') + b'\n' + data
    return bytes(out)


def make_corpus(outdir):
    os.makedirs(outdir, exist_ok=True)
    names = []
    for path in sorted(glob.glob(os.path.join(CASES, '**', '*.t'), recursive=True)):
        rel = os.path.relpath(path, CASES)[:-2].replace(os.sep, '-')
        target = os.path.join(outdir, rel + '.asm')
        with open(target, 'wb') as f:
            f.write(seed(run_case.parse_case(path)))
        names.append(target)
    return names


def main():
    ap = argparse.ArgumentParser(description='Make or replay the seed corpus of the fuzz target.')
    ap.add_argument('--replay', metavar='BIN')
    ap.add_argument('outdir')
    args = ap.parse_args()
    inputs = make_corpus(args.outdir)
    if not args.replay:
        print('%d seeds written to %s' % (len(inputs), args.outdir))
        return 0
    inputs += sorted(p for p in glob.glob(os.path.join(FINDINGS, '*'))
                     if os.path.basename(p).startswith(('crash-', 'oom-', 'slow-')))
    env = dict(os.environ, ZELMAR_FUZZ_CHILD_SECONDS='30', ZELMAR_FUZZ_RSS_MB='1024')
    proc = subprocess.run([args.replay] + inputs, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    out = proc.stdout.decode('latin-1')
    if proc.returncode != 0:
        # The last name the replay printed is the input that failed.
        err = proc.stderr.decode('latin-1').splitlines()
        print('\n'.join(err[-40:]))
        print('replay failed with status %d' % proc.returncode)
        return 1
    print(out.strip())
    return 0


if __name__ == '__main__':
    sys.exit(main())
