#!/usr/bin/env python3
"""examples/Makefile rebuilds the tape and the snapshot only when a source
has changed, and deletes both when the assembler fails.

    makefile_test.py --bin-dir DIR --examples examples
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

TARGETS = ['sketch/sketch.tap', 'sketch/sketch.sna']
failures = []


def make(directory, *args):
    return subprocess.run(['make', '--no-print-directory'] + list(args), cwd=directory,
                          capture_output=True, text=True)


def stamps(directory):
    return {t: os.stat(os.path.join(directory, t)).st_mtime_ns
            for t in TARGETS if os.path.exists(os.path.join(directory, t))}


def age(directory, seconds):
    """Sets every file back in time, so that a touched file is newer."""
    for root, _, files in os.walk(directory):
        for name in files:
            path = os.path.join(root, name)
            st = os.stat(path)
            os.utime(path, ns=(st.st_atime_ns - seconds * 10**9, st.st_mtime_ns - seconds * 10**9))


def expect(condition, text, run=None):
    if not condition:
        failures.append(text + ('\n' + run.stdout + run.stderr if run else ''))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--examples', required=True)
    args = ap.parse_args()
    zelmar = 'ZELMAR=' + os.path.abspath(os.path.join(args.bin_dir, 'zelmar'))
    with tempfile.TemporaryDirectory() as tmp:
        d = os.path.join(tmp, 'examples')
        shutil.copytree(args.examples, d, ignore=shutil.ignore_patterns('*.tap', '*.sna', '*.bin'))

        r = make(d, zelmar)
        expect(r.returncode == 0 and len(stamps(d)) == 2, 'the first make does not build both files', r)
        expect(os.path.exists(os.path.join(d, 'hello.bin')), 'the first make does not build hello.bin', r)
        age(d, 10)
        before = stamps(d)

        r = make(d, zelmar)
        expect(r.returncode == 0 and stamps(d) == before and 'zelmar' not in r.stdout,
               'a second make runs the assembler again', r)
        expect(make(d, '-q', zelmar).returncode == 0, 'make -q finds the files out of date')

        os.utime(os.path.join(d, 'sketch', 'sound.asm'))
        r = make(d, zelmar)
        after = stamps(d)
        expect(r.returncode == 0 and all(after[t] > before[t] for t in TARGETS),
               'touching an included source does not rebuild both files', r)

        with open(os.path.join(d, 'sketch', 'keys.asm'), 'a') as f:
            f.write(' frobnicate\n')
        r = make(d, zelmar)
        expect(r.returncode != 0, 'make succeeds on a broken source', r)
        expect(stamps(d) == {}, 'a failed run leaves %s behind' % sorted(stamps(d)), r)
        r = make(d, zelmar)
        expect(r.returncode != 0 and stamps(d) == {}, 'the next make takes the broken run for done', r)

        noscript = 'ZELMAR=' + os.path.abspath(os.path.join(args.bin_dir, 'zelmar-noscript'))
        shutil.copy(os.path.join(args.examples, 'sketch', 'keys.asm'), os.path.join(d, 'sketch'))
        r = make(d, 'NOSCRIPT=1', noscript)
        expect(r.returncode == 0 and len(stamps(d)) == 2 and 'sketch-noscript.asm' in r.stdout,
               'make NOSCRIPT=1 does not build from sketch-noscript.asm', r)
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
