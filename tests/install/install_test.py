#!/usr/bin/env python3
"""cmake --install into a temporary prefix installs exactly the programs, the
manual pages, the documentation with the examples and the bash completion,
and the installed programs and examples work from there.

    install_test.py --build-dir DIR --source-dir DIR
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

failures = []


def expected_files(source):
    files = {'bin/zelmar', 'bin/zelmar-noscript',
             'share/man/man1/zelmar.1', 'share/man/man1/zelmar-noscript.1',
             'share/doc/zelmar/README.md', 'share/doc/zelmar/usage.md',
             'share/doc/zelmar/language.md',
             'share/bash-completion/completions/zelmar',
             'share/bash-completion/completions/zelmar-noscript'}
    examples = os.path.join(source, 'examples')
    for root, _, names in os.walk(examples):
        for name in names:
            if name.endswith('.asm') or name == 'Makefile':
                rel = os.path.relpath(os.path.join(root, name), examples)
                files.add('share/doc/zelmar/examples/' + rel)
    return files


def installed_files(prefix):
    found = set()
    for root, _, names in os.walk(prefix):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), prefix))
    return found


def render(directory, page):
    return subprocess.run(['groff', '-man', '-Tascii', '-P-c', '-P-b', '-P-u', page], cwd=directory,
                          capture_output=True, text=True, check=True).stdout


def check_programs(prefix, work):
    with open(os.path.join(work, 'five.asm'), 'w') as f:
        f.write(' output "five.bin"\n ld a,5\n ret\n')
    for program in ('zelmar', 'zelmar-noscript'):
        out = os.path.join(work, 'five.bin')
        if os.path.exists(out):
            os.remove(out)
        r = subprocess.run([os.path.join(prefix, 'bin', program), '--nologo', 'five.asm'],
                           cwd=work, capture_output=True, text=True)
        got = open(out, 'rb').read() if os.path.exists(out) else None
        if r.returncode != 0 or got != bytes([0x3E, 0x05, 0xC9]):
            failures.append('the installed %s gives exit %d and %r for ld a,5 / ret\n%s'
                            % (program, r.returncode, got, r.stderr))


def check_examples(prefix, work):
    examples = os.path.join(work, 'examples')
    shutil.copytree(os.path.join(prefix, 'share/doc/zelmar/examples'), examples)
    r = subprocess.run(['make', 'ZELMAR=' + os.path.join(prefix, 'bin', 'zelmar')], cwd=examples,
                       capture_output=True, text=True)
    built = [t for t in ('sketch/sketch.tap', 'sketch/sketch.sna', 'hello.bin')
             if os.path.exists(os.path.join(examples, t))]
    if r.returncode != 0 or len(built) != 3:
        failures.append('make in the installed examples builds %s\n%s%s' % (built, r.stdout, r.stderr))


def check_completion(prefix):
    script = 'source "$1"; complete -p zelmar zelmar-noscript'
    for name in ('zelmar', 'zelmar-noscript'):
        path = os.path.join(prefix, 'share/bash-completion/completions', name)
        r = subprocess.run(['bash', '-c', script, 'bash', path], capture_output=True, text=True)
        if r.returncode != 0:
            failures.append('the installed completion %s does not complete both programs:\n%s'
                            % (name, r.stderr))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build-dir', required=True)
    ap.add_argument('--source-dir', required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, 'prefix')
        r = subprocess.run(['cmake', '--install', args.build_dir, '--prefix', prefix],
                           capture_output=True, text=True)
        if r.returncode != 0:
            print('FAIL: cmake --install:', r.stdout, r.stderr)
            return 1
        want, got = expected_files(args.source_dir), installed_files(prefix)
        for f in sorted(want - got):
            failures.append('not installed: ' + f)
        for f in sorted(got - want):
            failures.append('installed but not expected: ' + f)
        if not failures:
            page = open(os.path.join(prefix, 'share/man/man1/zelmar.1')).read()
            if page != open(os.path.join(args.source_dir, 'docs/zelmar.1')).read():
                failures.append('the installed zelmar.1 is not docs/zelmar.1')
            man = os.path.join(prefix, 'share/man')
            if render(man, 'man1/zelmar-noscript.1') != render(man, 'man1/zelmar.1'):
                failures.append('zelmar-noscript.1 does not show the page of zelmar.1')
            for program in ('zelmar', 'zelmar-noscript'):
                if not os.access(os.path.join(prefix, 'bin', program), os.X_OK):
                    failures.append('bin/%s is not executable' % program)
            work = os.path.join(tmp, 'work')
            os.mkdir(work)
            check_programs(prefix, work)
            check_examples(prefix, work)
            check_completion(prefix)
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
