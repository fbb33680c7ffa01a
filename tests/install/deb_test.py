#!/usr/bin/env python3
"""cpack -G DEB builds a Debian package of the installed files whose Depends
field names the package of every shared library that the programs load, and
whose zelmar runs scripts.

    deb_test.py --build-dir DIR
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

FILES = ['./usr/bin/zelmar', './usr/bin/zelmar-noscript',
         './usr/share/man/man1/zelmar.1', './usr/share/man/man1/zelmar-noscript.1',
         './usr/share/doc/zelmar/README.md', './usr/share/doc/zelmar/usage.md',
         './usr/share/doc/zelmar/language.md', './usr/share/doc/zelmar/examples/Makefile',
         './usr/share/doc/zelmar/examples/sketch/sketch.asm',
         './usr/share/bash-completion/completions/zelmar',
         './usr/share/bash-completion/completions/zelmar-noscript']

failures = []


def run(*cmd, **kw):
    return subprocess.run(list(cmd), capture_output=True, text=True, **kw)


def library_packages(program):
    """The Debian packages of the shared libraries that ldd lists for program."""
    packages = set()
    for line in run('ldd', program).stdout.splitlines():
        m = re.search(r'=> (/\S+)', line)
        if not m:
            continue
        # /lib is a link to /usr/lib: dpkg knows a library by one of the names.
        real = os.path.realpath(m.group(1))
        names = [m.group(1), real, re.sub(r'^/usr/lib/', '/lib/', real)]
        owners = [run('dpkg', '-S', name) for name in names]
        owner = next((o.stdout for o in owners if o.returncode == 0), None)
        if owner is None:
            failures.append('no package owns %s, which %s loads' % (m.group(1), program))
            continue
        packages.add(owner.split(':')[0])
    return packages


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--build-dir', required=True)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        r = run('cpack', '-G', 'DEB', '--config', os.path.join(args.build_dir, 'CPackConfig.cmake'),
                '-B', tmp)
        debs = glob.glob(os.path.join(tmp, '*.deb'))
        if r.returncode != 0 or len(debs) != 1:
            print('FAIL: cpack -G DEB made %s\n%s%s' % (debs, r.stdout, r.stderr))
            return 1
        deb = debs[0]
        listing = run('dpkg-deb', '-c', deb).stdout
        names = {line.split()[-1] for line in listing.splitlines() if line.strip()}
        for f in FILES:
            if f not in names:
                failures.append('the package lacks %s' % f)
        fields = {name: run('dpkg-deb', '-f', deb, name).stdout.strip()
                  for name in ('Package', 'Version', 'Depends')}
        if fields['Package'] != 'zelmar':
            failures.append('the package is called %r' % fields['Package'])
        if not fields['Version'].startswith('1.8'):
            failures.append('the package version is %r' % fields['Version'])
        depends = {d.split()[0] for d in fields['Depends'].split(',') if d.strip()}
        root = os.path.join(tmp, 'root')
        run('dpkg-deb', '-x', deb, root, check=True)
        # The second instruction comes from a script: zelmar has its Lua
        # interpreter, whether linked in or loaded from the runtime package.
        with open(os.path.join(tmp, 'five.asm'), 'w') as f:
            f.write(' output "five.bin"\n ld a,5\n lua allpass\n  _pc("ret")\n endlua\n')
        r = run(os.path.join(root, 'usr/bin/zelmar'), '--nologo', 'five.asm', cwd=tmp)
        five = os.path.join(tmp, 'five.bin')
        if r.returncode != 0 or not os.path.exists(five) or open(five, 'rb').read() != bytes([0x3E, 0x05, 0xC9]):
            failures.append('zelmar from the package does not assemble ld a,5 / ret (from a script):\n' + r.stderr)
        needed = set()
        for program in ('zelmar', 'zelmar-noscript'):
            needed |= library_packages(os.path.join(args.build_dir, program))
        for package in sorted(needed):
            if package.split(':')[0] not in depends:
                failures.append('Depends (%s) does not name %s' % (fields['Depends'], package))
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
