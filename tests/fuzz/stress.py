#!/usr/bin/env python3
"""Feeds mutated and random sources to the assembler and fails on a crash,
a sanitizer report or a hang.

    stress.py --bin-dir DIR [--runs N] [--seed S] [--keep DIR]

The seeds are the source files of the end-to-end cases plus a few built-in
snippets; most runs mutate one of them (byte changes, spliced lines, inserted
words of the source language, extreme numbers, long lines, deep nesting), the
others assemble a random program of nested macros, repeat blocks,
conditionals, structures, modules and scripts. Each runs in a fresh directory
with randomly chosen options. The same seed
gives the same inputs. An input that fails is written to --keep (default: the
current directory) as fuzz-failure-N.asm together with the command line.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'e2e'))
import run_case  # noqa: E402

WORDS = [
    'nop', 'ld', 'a', 'b', 'hl', '(ix+5)', '(iy-128)', 'push', 'pop', 'jr', 'jp', 'call', 'ret', 'djnz', 'ex',
    "af,af'", 'add', 'adc', 'sub', 'sbc', 'and', 'or', 'xor', 'cp', 'inc', 'dec', 'rl', 'rr', 'sla', 'sll',
    'bit', 'set', 'res', 'in', 'out', '(c)', 'im', 'rst', 'ldi', 'ldir', 'mulub', 'muluw',
    'nextreg', 'test', 'mirror', 'swapnib', 'bsla', 'mul', 'ldirx', 'break', 'de,b', 'd,e',
    'org', 'db', 'dw', 'dd', 'd24', 'ds', 'dc', 'dz', 'abyte', 'abytec', 'abytez', 'block', 'align', 'equ',
    'defl', '=', 'field', '#', '##', 'map', 'endmap', 'if', 'ifn', 'ifdef', 'ifndef', 'ifused', 'ifnused',
    'else', 'endif', 'cond', 'endc', 'macro', 'endm', 'dup', 'rept', 'edup', 'endr', 'define', 'undefine',
    'defarray', 'struct', 'ends', 'module', 'endmodule', 'include', 'incbin', 'output', 'size', 'fpos',
    'textarea', 'disp', 'ent', 'end', 'export', 'assert', 'display', 'encoding', 'labelslist', 'device',
    'zxspectrum48', 'ZXSPECTRUM128', 'slot', 'page', 'savebin', 'savesna', 'savetap', 'savetrd',
    'emptytrd', 'savehob', 'inchob', 'inctrd', 'lua', 'endlua', 'includelua', 'emptytap', 'tapout', 'tapend',
    'basic', 'code', 'numbers', 'chars', 'headless', 'opt', 'reset', '--syntax=a', ',,',
    '$', '$$', '{', '}', '(', ')', '[', ']', ',', ':', ';', '//', '/*', '*/', '"', "'", '<', '>', '!',
    '\\', '@', '.', '.3', '.(2)', '1b', '1f', '0FFh', '#FF', '%101', '0x7fffffff', '4294967296',
    '-2147483648', '/0', 'high', 'low', 'not', 'mod', 'shl', 'shr', '<<', '>>>', '&&', '||', '<?', '>?',
]

SNIPPETS = [
    ' org 8000h\nstart: ld a,1\n jr start\n',
    ' macro m x\n ld a,x\n m x\n endm\n m 1\n',
    ' dup 3\n nop\n edup\n',
    ' define a b\n define b a\n ld a,a\n',
    ' if 1\n if 0\n nop\n else\n halt\n endif\n',
    ' struct s\nf byte 1\n ends\nv s 2\n',
    ' device zxspectrum128\n org 0xc000,7\n db 1\n savebin "x.bin",0xc000,1\n',
    ' include "main.asm"\n',
    '1 jr 1b\n jr 1f\n1 nop\n',
    ' device zxspectrum48\n tapout "t.tap",1\n db 1\n savetap "t.tap",code,"c",0,1\n tapend\n',
    ' opt push --syntax=a\n push af,,bc\n and a,224\n opt pop\n',
]


OPERANDS = ['a', 'b', 'hl', '(hl)', '(ix+3)', 'iy', '5', 'x', 'x+1', '$', '1b', '1f', '.l', '@g', 'low x', '"s"',
            "'c'", '-1', '0FFFFh', '{8000h}', '$$', 'n', 'm.y', '(2+3)*4']


def generate(rng, depth=0):
    """A random program of nested blocks whose content is random too."""
    lines = []
    for _ in range(rng.randint(1, 12)):
        kind = rng.randrange(14 if depth < 4 else 6)
        if kind == 0:
            lines.append('%s %s %s' % (rng.choice(['x', 'y', '.l', 'n', 'm.y', '1', '@g']),
                                       rng.choice(['equ', '=', 'defl', '#', '']), rng.choice(OPERANDS)))
        elif kind in (1, 2, 3):
            ops = ','.join(rng.choice(OPERANDS) for _ in range(rng.randint(0, 3)))
            lines.append(' %s %s' % (rng.choice(WORDS), ops))
        elif kind == 4:
            lines.append(' db %s' % ','.join(rng.choice(OPERANDS) for _ in range(rng.randint(1, 5))))
        elif kind == 5:
            lines.append(rng.choice([' org 8000h', ' device zxspectrum128', ' page 3', ' slot 2', ' disp 4000h',
                                     ' ent', ' align 16', ' ds 3', ' map 10', ' endmap', ' end']))
        elif kind == 6:
            name = rng.choice(['mac', 'mac2', 'nop'])
            lines += [' macro %s p,q' % name] + ['  ' + ln for ln in generate(rng, depth + 1)] + [' endm']
            lines.append(' %s %s' % (name, ','.join(rng.choice(OPERANDS) for _ in range(rng.randint(0, 3)))))
        elif kind == 7:
            lines += [' dup %s' % rng.choice(['2', '3', 'n', '0', '-1'])] + generate(rng, depth + 1) + [' edup']
        elif kind == 8:
            lines += [' if %s' % rng.choice(OPERANDS)] + generate(rng, depth + 1)
            if rng.randrange(2):
                lines += [' else'] + generate(rng, depth + 1)
            lines.append(' endif')
        elif kind == 9:
            lines += [' struct s%d' % depth, 'f byte 1', 'g word', ' ends', 'v%d s%d 1,2' % (depth, depth)]
        elif kind == 10:
            lines += [' module m'] + generate(rng, depth + 1) + [' endmodule']
        elif kind == 11:
            lines += [' define %s %s' % (rng.choice(['D', 'x', 'n']), rng.choice(OPERANDS))]
        elif kind == 12:
            lines += [' lua %s' % rng.choice(['', 'allpass', 'pass1']),
                      rng.choice(['  _pc("nop")', '  _pl("z nop")', '  dv.add_byte(1)', '  error("x")',
                                  '  x = dv.calc("1+")', '  _pc("db 1") _pc("dup 2") _pc("nop") _pc("edup")']),
                      ' endlua']
        else:
            lines += [' .%d %s' % (rng.randint(0, 3), rng.choice(WORDS))]
    return lines


def sanitise(text):
    # Keep the runs inside their own directory and never start programs.
    lines = [ln for ln in text.split('\n') if 'shellexec' not in ln.lower()]
    return '\n'.join(lines).replace('..', '._').replace('"/', '"_')


def mutate(rng, text):
    data = list(text)
    for _ in range(rng.randint(1, 8)):
        op = rng.randrange(9)
        pos = rng.randint(0, len(data))
        if op == 0 and data:
            data[min(pos, len(data) - 1)] = chr(rng.randrange(256))
        elif op == 1:
            data[pos:pos] = list(' ' + rng.choice(WORDS) + rng.choice([' ', ',', '\n', '']))
        elif op == 2 and data:
            del data[pos:pos + rng.randint(1, 16)]
        elif op == 3:
            data[pos:pos] = list('\n' + ' '.join(rng.choice(WORDS) for _ in range(rng.randint(1, 6))) + '\n')
        elif op == 4:
            data[pos:pos] = list(rng.choice(['x' * rng.randint(60, 3000), '(' * 300, '"' * 7, ':' * 50,
                                             '\r', '\r\n', '\n\r', '\x00', '\x80\xff']))
        elif op == 5 and data:
            a, b = sorted((rng.randrange(len(data)), rng.randrange(len(data))))
            data[pos:pos] = data[a:b][:4000]
        elif op == 6:
            data[pos:pos] = list(' ' + rng.choice(['ds', 'block', 'align', 'dup', 'org', 'db', 'dw']) + ' '
                                 + rng.choice(['-1', '65536', '0x7fffffff', '-2147483648', '100000', '0']))
        elif op == 7:
            data[pos:pos] = list('\n ' + rng.choice(['macro', 'dup', 'if', 'ifdef', 'struct', 'lua']) + ' x\n')
        else:
            data[pos:pos] = list('\n ' + rng.choice(['endm', 'edup', 'endif', 'else', 'ends', 'endlua', 'end']) + '\n')
    return ''.join(data)


def seeds():
    found = list(SNIPPETS)
    cases = os.path.join(HERE, '..', 'e2e', 'cases')
    for root, _, files in os.walk(cases):
        for name in sorted(files):
            if not name.endswith('.t'):
                continue
            try:
                case = run_case.parse_case(os.path.join(root, name))
            except run_case.CaseError:
                continue
            for fname, data in case['files']:
                if fname.endswith('.asm') or fname.endswith('.a80'):
                    found.append(data.decode('latin-1'))
    return found


OPTIONS = ['--tarvex-mode', '--kelvo-mode', '--dirbol', '--reversepop', '--lst=out.lst', '--lstlab',
           '--sym=out.sym', '--exp=out.exp', '--dos866', '--default-cpu=Z80-STRICT', '--fullpath',
           '--zxnext=cspect', '--syntax=a', '--msg=err', '--nofakes', '--sld']

BAD = re.compile(r'(AddressSanitizer|UndefinedBehaviorSanitizer|runtime error:|LeakSanitizer|stack-overflow)')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--runs', type=int, default=200)
    ap.add_argument('--seed', type=int, default=1)
    ap.add_argument('--keep', default='.')
    args = ap.parse_args()
    rng = random.Random(args.seed)
    corpus = sorted(set(seeds()))
    args.bin_dir = os.path.abspath(args.bin_dir)
    programs = [p for p in ('zelmar', 'zelmar-noscript') if os.path.exists(os.path.join(args.bin_dir, p))]
    env = dict(os.environ)
    env.setdefault('ASAN_OPTIONS', 'detect_leaks=0:abort_on_error=0')
    env.setdefault('UBSAN_OPTIONS', 'print_stacktrace=1:halt_on_error=1')
    failures = 0
    for run in range(args.runs):
        if rng.randrange(3):
            text = sanitise(mutate(rng, rng.choice(corpus)))
        else:
            text = sanitise('\n'.join(generate(rng)) + '\n')
        opts = ['--nologo', '--raw=out.bin'] + rng.sample(OPTIONS, rng.randint(0, 4))
        program = rng.choice(programs)
        with tempfile.TemporaryDirectory(prefix='zelmar-fuzz-') as work:
            with open(os.path.join(work, 'main.asm'), 'wb') as f:
                f.write(text.encode('latin-1', 'replace'))
            argv = [os.path.join(args.bin_dir, program)] + opts + ['main.asm']
            try:
                proc = subprocess.run(argv, cwd=work, env=env, stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=120)
                err = proc.stderr.decode('latin-1')
                reason = None
                if proc.returncode < 0:
                    reason = 'killed by signal %d' % -proc.returncode
                elif BAD.search(err):
                    reason = 'sanitizer report:\n' + err[-3000:]
            except subprocess.TimeoutExpired:
                reason = 'no result after 120 s'
        if reason:
            failures += 1
            path = os.path.join(args.keep, 'fuzz-failure-%d.asm' % run)
            with open(path, 'wb') as f:
                f.write(text.encode('latin-1', 'replace'))
            print('run %d: %s %s: %s (input kept in %s)' % (run, program, ' '.join(opts), reason, path))
    print('%d runs, %d failures' % (args.runs, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
