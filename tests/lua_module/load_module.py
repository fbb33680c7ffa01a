#!/usr/bin/env python3
"""A script of the scripting program loads a compiled Lua module.

    load_module.py --bin-dir DIR --module-dir MODDIR

MODDIR holds twice_module.so, a module linked against nothing: it calls the
interpreter's functions and the mathematics library of the program that
loads it. The script requires it and emits what it computes; the run must
succeed, without a message, and write those bytes.
"""
import argparse
import os
import subprocess
import sys
import tempfile

SOURCE = ''' lua allpass
  package.cpath = "{moddir}/?.so"
  local m = require "twice_module"
  _pc("db " .. m.twice(21) .. ", " .. m.remainder(7, 3))
 endlua
'''


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--module-dir', required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, 'main.asm'), 'w') as f:
            f.write(SOURCE.format(moddir=os.path.abspath(args.module_dir)))
        run = subprocess.run([os.path.join(args.bin_dir, 'zelmar'), '--nologo', '--raw=out.bin', 'main.asm'],
                             cwd=work, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
        problems = []
        if run.returncode != 0:
            problems.append('exit status %d' % run.returncode)
        if run.stderr:
            problems.append('messages:\n' + run.stderr)
        out = os.path.join(work, 'out.bin')
        data = open(out, 'rb').read() if os.path.exists(out) else None
        if data != bytes([42, 1]):
            problems.append('out.bin holds %r, expected 2A 01' % data)
    if problems:
        print('\n'.join(problems))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
