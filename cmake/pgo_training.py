#!/usr/bin/env python3
"""Writes the training program of the profile-guided build.

    pgo_training.py OUT.asm [LINES [--script]]

The program is what the optimised build is tuned for: the mix of an
ordinary source, written the ways sources are written. Routines with local
labels, numbered temporary labels and conditional jumps over the whole
instruction set, register and index forms, constants and expressions, data
with strings, a macro and its calls, defines, conditional blocks, a
structure, a module, comments of both kinds and blank lines; with --script
also LUA blocks that assemble lines and emit bytes. It assembles without a
message in the base dialect; the same arguments give the same text.
"""
import sys

REG8 = ['a', 'b', 'c', 'd', 'e', 'h', 'l']
PAIRS = ['bc', 'de', 'hl']
ALU = ['add a,', 'adc a,', 'sub', 'sbc a,', 'and', 'xor', 'or', 'cp']
CONDS = ['nz', 'z', 'nc', 'c']
FIXED = ['nop', 'exx', 'ex af,af\'', 'ex de,hl', 'rlca', 'rrca', 'rla', 'rra', 'daa', 'cpl', 'scf', 'ccf',
         'di', 'ei', 'ldir', 'lddr', 'ldi', 'cpir', 'neg', 'rld', 'halt']
WORDS = ['pointer', 'counter', 'next row', 'colour', 'skip', 'wrap', 'sprite', 'sound', 'keys', 'score']


class Rng:
    """A linear congruential generator, so that the text never changes."""

    def __init__(self, seed):
        self.state = seed

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return (self.state >> 33) % n

    def pick(self, items):
        return items[self.below(len(items))]


class Writer:
    def __init__(self, rng):
        self.rng = rng
        self.lines = []
        self.routines = 0
        self.constants = 0

    def emit(self, text, comment=None):
        if comment:
            text += '\t; ' + comment
        self.lines.append(text)

    def constant(self):
        if self.constants and self.rng.below(2):
            return 'C_%d' % self.rng.below(self.constants)
        return str(self.rng.below(200))

    def value8(self):
        r = self.rng.below(6)
        if r == 0:
            return '%d' % self.rng.below(256)
        if r == 1:
            return '0x%02X' % self.rng.below(256)
        if r == 2:
            return '0%02Xh' % self.rng.below(256)
        if r == 3:
            return '%s+%d' % (self.constant(), self.rng.below(20))
        if r == 4:
            return '(%s*2)&255' % self.constant()
        return "'%s'" % self.rng.pick('abcXYZ09')

    def target(self):
        if self.routines and self.rng.below(3):
            return 'routine_%d' % self.rng.below(self.routines)
        return 'routine_%d' % (self.routines + 1 + self.rng.below(5))

    def instruction(self):
        rng = self.rng
        r = rng.below(24)
        if r < 5:
            return 'ld %s,%s' % (rng.pick(REG8), rng.pick(REG8))
        if r < 7:
            return 'ld %s,%s' % (rng.pick(REG8), self.value8())
        if r < 9:
            return 'ld %s,%s' % (rng.pick(PAIRS), rng.pick(['data_block', 'buffer+%d' % rng.below(64),
                                                           str(rng.below(65536)), 'C_0*256']))
        if r == 9:
            return rng.pick(['ld a,(hl)', 'ld (hl),a', 'ld a,(de)', 'ld (de),a', 'ld (hl),%s' % self.value8()])
        if r == 10:
            return 'ld %s,(%s%+d)' % (rng.pick(REG8), rng.pick(['ix', 'iy']), rng.below(100) - 50)
        if r == 11:
            return 'ld (%s+%d),%s' % (rng.pick(['ix', 'iy']), rng.below(60), rng.pick(REG8[:5]))
        if r == 12:
            return rng.pick(['ld a,(buffer)', 'ld (buffer+1),a', 'ld hl,(data_block)', 'ld (buffer+2),hl'])
        if r == 13:
            return '%s %s' % (rng.pick(ALU), rng.pick(REG8 + ['(hl)', self.value8()]))
        if r == 14:
            return '%s %s' % (rng.pick(['inc', 'dec']), rng.pick(REG8 + PAIRS + ['(hl)', 'ix']))
        if r == 15:
            return 'add hl,%s' % rng.pick(PAIRS + ['sp'])
        if r == 16:
            return '%s %s' % (rng.pick(['push', 'pop']), rng.pick(PAIRS + ['af', 'ix']))
        if r == 17:
            return '%s %d,%s' % (rng.pick(['bit', 'set', 'res']), rng.below(8), rng.pick(REG8 + ['(hl)']))
        if r == 18:
            return '%s %s' % (rng.pick(['rl', 'rr', 'rlc', 'rrc', 'sla', 'sra', 'srl']), rng.pick(REG8))
        if r == 19:
            return rng.pick(FIXED)
        if r == 20:
            return rng.pick(['out (254),a', 'in a,(254)', 'in a,(c)', 'out (c),e', 'im 1', 'rst 16'])
        if r == 21:
            return 'sbc hl,%s' % rng.pick(PAIRS)
        if r == 22:
            return 'ld sp,stack_top'
        return 'ld %s,%s' % (rng.pick(REG8), rng.pick(REG8))

    def routine(self):
        rng = self.rng
        name = 'routine_%d' % self.routines
        self.emit('')
        self.emit('; ' + '-' * 40)
        self.emit('; %s: %s' % (name, rng.pick(WORDS)))
        self.emit(name + ':', rng.pick(WORDS) if rng.below(3) == 0 else None)
        self.emit('\tld b,%d' % (1 + rng.below(30)))
        self.emit('.loop:')
        for i in range(4 + rng.below(20)):
            comment = rng.pick(WORDS) if rng.below(4) == 0 else None
            r = rng.below(30)
            if r == 0:
                self.emit('\tjr %s,.skip%d' % (rng.pick(CONDS), i), comment)
                self.emit('\t' + self.instruction())
                self.emit('.skip%d:' % i)
            elif r == 1:
                self.emit('\tcall %s' % self.target(), comment)
            elif r == 2:
                self.emit('\tjp %s,%s' % (rng.pick(CONDS), self.target()), comment)
            elif r == 3:
                self.emit('1:\t' + self.instruction())
                self.emit('\tjr nz,1b', comment)
            elif r == 4:
                self.emit('\tjr z,1f')
                self.emit('\t' + self.instruction())
                self.emit('1:\t' + self.instruction(), comment)
            elif r == 5:
                self.emit('\tscroll %s,%d' % (rng.pick(PAIRS), rng.below(32)), comment)
            elif r == 6:
                self.emit('\tld a,SPEED', comment)
            elif r == 7:
                self.emit('\tld (ix+sprite.x),a')
            elif r == 8:
                self.emit('\tjr $+%d' % (2 + rng.below(3) * 0))
            else:
                self.emit('\t' + self.instruction(), comment)
        self.emit('\tdjnz .loop')
        self.emit('\tret')
        self.routines += 1

    def constants_block(self):
        self.emit('')
        self.emit('; constants')
        for _ in range(3 + self.rng.below(4)):
            if self.constants and self.rng.below(2):
                value = 'C_%d+%d' % (self.rng.below(self.constants), self.rng.below(100))
            else:
                value = '%d' % self.rng.below(1000)
            self.emit('C_%d equ %s' % (self.constants, value))
            self.constants += 1

    def data_block(self):
        rng = self.rng
        self.emit('')
        self.emit('data_%d:' % len(self.lines))
        for _ in range(2 + rng.below(5)):
            r = rng.below(4)
            if r == 0:
                self.emit('\tdb %s' % ','.join(self.value8() for _ in range(1 + rng.below(8))))
            elif r == 1:
                self.emit('\tdw %s' % ','.join(rng.pick(['data_block', str(rng.below(65536)), 'C_0+1'])
                                                for _ in range(1 + rng.below(6))))
            elif r == 2:
                self.emit('\tdb "%s",0' % rng.pick(WORDS).upper())
            else:
                self.emit('\tdefs %d' % (1 + rng.below(8)))

    def conditional(self):
        self.emit('\tif C_0 > %d' % self.rng.below(1000))
        self.emit('\t' + self.instruction())
        self.emit('\telse')
        self.emit('\t' + self.instruction())
        self.emit('\tendif')


SCRIPT_BLOCK = [
    '\tlua allpass',
    '\t  for i = 1, 8 do _pc("ld a," .. i) end',
    '\t  dv.add_byte(bit.band(255, 0x1234))',
    '\t  local here = dv.current_address',
    '\tendlua',
]


def program(lines, script):
    rng = Rng(2024)
    w = Writer(rng)
    w.emit('; Training program of the profile-guided build (cmake/pgo_training.py).')
    w.emit('\tdefine SPEED 3')
    w.constants_block()
    w.emit('')
    w.emit('\tstruct sprite')
    w.emit('x\tbyte 0')
    w.emit('y\tbyte 0')
    w.emit('frame\tword 0')
    w.emit('\tends')
    w.emit('')
    w.emit('\tmacro scroll pair,count')
    w.emit('\tld pair,count*32')
    w.emit('\tadd hl,pair')
    w.emit('\tendm')
    w.emit('')
    w.emit('\torg 0x8000')
    w.emit('start:\tdi')
    w.emit('\tld sp,stack_top')
    w.emit('\tcall routine_0 : ei')
    w.emit('\tjp main_loop')
    w.emit('data_block:\tdw 0,1,2,3')
    w.emit('buffer:\tdefs 64')
    while len(w.lines) < lines:
        r = rng.below(10)
        if r == 0:
            w.constants_block()
        elif r == 1:
            w.data_block()
        elif r == 2:
            w.conditional()
        else:
            w.routine()
        if script and r == 3:
            w.lines.extend(SCRIPT_BLOCK)
        if w.routines and w.routines % 200 == 0 and r > 2:
            w.emit('\torg 0x8000')  # banks of code, as in a long program
    w.emit('')
    w.emit('main_loop:\thalt')
    w.emit('\tcall tail.wait')
    w.emit('\tjr main_loop')
    w.emit('\tmodule tail')
    w.emit('wait:\tld b,C_1')
    w.emit('.loop:\tdjnz .loop')
    w.emit('\tret')
    w.emit('\tendmodule')
    for i in range(w.routines, w.routines + 6):
        w.emit('routine_%d:\tret' % i)
    w.emit('stack_top\tequ 0xFF00')
    return '\n'.join(w.lines) + '\n'


def main():
    args = sys.argv[1:]
    script = '--script' in args
    args = [a for a in args if a != '--script']
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    lines = int(args[1]) if len(args) == 2 else 20000
    with open(args[0], 'w') as f:
        f.write(program(lines, script))


if __name__ == '__main__':
    main()
