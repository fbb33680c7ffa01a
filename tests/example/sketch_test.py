#!/usr/bin/env python3
"""Builds the sketch example with both programs and checks what it gives.

    sketch_test.py --bin-dir DIR --example examples/sketch --tape
    sketch_test.py --bin-dir DIR --example examples/sketch --run RUNNER

Both programs must build it without a message and write the same tape and
snapshot. --tape checks the tape with tzxlist and listbasic and against the
program's bytes. --run runs the snapshot with run_snapshot and scripted key
presses and checks the screen after each phase and the writes to port FEh
against a model of the program written from its description (the comment at
the top of sketch.asm).
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ORIGIN = 0x8000          # org and start of the program
PLAIN = 0x07             # white ink on black paper
BRIGHT = 0x40
PEN_ATTR = 0x46          # bright yellow ink on black
TRAIL_ATTR = 0x60        # bright green paper
DIAMOND = [0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18]
COLUMNS = range(1, 31)   # the cells inside the frame
ROWS = range(2, 23)
BEEP_CYCLES = 32
# key: (column step, row step, border colour)
MOVES = {'P': (1, 0, 2), 'O': (-1, 0, 4), 'Q': (0, -1, 6), 'A': (0, 1, 5)}

failures = []


def fail(text):
    failures.append(text)


def build(program, main, directory, raw):
    r = subprocess.run([program, '--nologo', '--tarvex-mode', '--raw=' + raw, main],
                       cwd=directory, capture_output=True, text=True)
    if r.returncode != 0 or r.stderr:
        sys.exit('%s %s: exit %d\n%s' % (os.path.basename(program), main, r.returncode, r.stderr))
    return {name: open(os.path.join(directory, name), 'rb').read()
            for name in ('sketch.tap', 'sketch.sna', raw)}


# --- The tape.

def tap_blocks(data):
    blocks, i = [], 0
    while i < len(data):
        n = data[i] | data[i + 1] << 8
        blocks.append(data[i + 2:i + 2 + n])
        i += 2 + n
    return blocks


def check_tape(tap, raw, directory):
    listing = subprocess.run(['tzxlist', 'sketch.tap'], cwd=directory, capture_output=True,
                             text=True, check=True).stdout
    blocks = re.split(r'^--= Block #\d+ =--$', listing, flags=re.M)[1:]
    if len(blocks) != 5:
        fail('tzxlist shows %d blocks, expected the BASIC header and data, the loader '
             'header and data and the program' % len(blocks))
        return
    if listing.count('(PASS)') != 5:
        fail('tzxlist does not pass every checksum:\n' + listing)
    if 'Program: "Loader    " LINE 10' not in blocks[0]:
        fail('block 0 is not the BASIC loader with auto-start line 10:\n' + blocks[0])
    if 'Bytes: "Loader    " CODE  24064, 52' not in blocks[2]:
        fail('block 2 is not the 52-byte loader at 24064:\n' + blocks[2])
    # The main block: the program's bytes without the zeros at both ends.
    body = raw.rstrip(b'\0')
    lead = len(body) - len(body.lstrip(b'\0'))
    body = body[lead:]
    m = re.search(r'Datablock length: (\d+)', blocks[4])
    if not m or int(m.group(1)) != len(body):
        fail('the main block holds %s bytes, expected %d' % (m and m.group(1), len(body)))
    data = tap_blocks(tap)
    if data[4][1:-1] != body:
        fail('the main block is not the program')
    loader = data[3][1:-1]
    params = [loader[0x2D], word(loader, 0x2E), word(loader, 0x30), word(loader, 0x32)]
    expected = [0, ORIGIN, ORIGIN + lead, len(body)]
    if params != expected:
        fail('the loader has screen flag, start, address, length %s, expected %s'
             % ([hex(v) for v in params], [hex(v) for v in expected]))
    basic = subprocess.run(['listbasic', 'sketch.tap'], cwd=directory, capture_output=True,
                           text=True, check=True).stdout
    if basic.split() != '10 CLEAR VAL "24063": CLS : LOAD ""CODE : RANDOMIZE USR VAL "24064"'.split():
        fail('listbasic shows %r' % basic)


def word(data, at):
    return data[at] | data[at + 1] << 8


# --- The program as it runs.

def pixel_row_address(y):
    return ((y & 0xC0) << 5) | ((y & 7) << 8) | ((y & 0x38) << 2)


class Model:
    """The screen and port writes that the description of sketch.asm asks for."""

    def __init__(self):
        self.screen = bytearray(6912)
        for x in range(32):
            self.screen[6144 + x] = BRIGHT | (x & 7) << 3
        for i in range(32, 768):
            self.screen[6144 + i] = PLAIN
        for y in (8, 191):
            for x in range(32):
                self.screen[pixel_row_address(y) + x] = 0xFF
        for y in range(9, 191):
            self.screen[pixel_row_address(y)] |= 0x80
            self.screen[pixel_row_address(y) + 31] |= 0x01
        self.column, self.row = 15, 12
        self.cell(DIAMOND, PEN_ATTR)

    def cell(self, pattern, attr):
        for k in range(8):
            self.screen[pixel_row_address(self.row * 8 + k) + self.column] = pattern[k]
        self.screen[6144 + self.row * 32 + self.column] = attr

    def press(self, key):
        """One key press: the writes to port FEh it gives."""
        dx, dy, border = MOVES[key]
        self.cell([0] * 8, TRAIL_ATTR)
        if self.column + dx in COLUMNS:
            self.column += dx
        if self.row + dy in ROWS:
            self.row += dy
        self.cell(DIAMOND, PEN_ATTR)
        return [border] + [border | 0x10, border] * BEEP_CYCLES


# Phases: frames and the keys held down. A key held for several frames is
# one press; twenty presses of O run the pen into the left side of the frame.
PHASES = ['50', '10:P', '20', '3:Q', '20'] + ['2:O', '3'] * 20 + ['20']


def hex_list(values):
    text = ' '.join('%02X' % v for v in values[:12])
    return text + (' ... (%d in all)' % len(values) if len(values) > 12 else '')


def cell_differences(got, want):
    out = []
    for i, (g, w) in enumerate(zip(got, want)):
        if g == w:
            continue
        if i >= 6144:
            out.append('attribute of cell %d,%d is %02X, expected %02X' % (i % 32, (i - 6144) // 32, g, w))
        else:
            y = ((i >> 5) & 0xC0) | ((i >> 8) & 7) | ((i >> 2) & 0x38)
            out.append('pixel row %d, byte %d is %02X, expected %02X' % (y, i & 31, g, w))
    return out


def check_run(runner, sna_path, directory):
    r = subprocess.run([runner, sna_path, directory] + PHASES, capture_output=True, text=True)
    if r.returncode:
        fail('run_snapshot failed: %s' % r.stderr)
        return
    writes = {}
    for line in open(os.path.join(directory, 'ports.txt')):
        phase, _, _, value = line.split()
        writes.setdefault(int(phase), []).append(int(value, 16))
    model = Model()
    for number, phase in enumerate(PHASES, 1):
        expected = [1] if number == 1 else []      # the blue border at the start
        if ':' in phase:
            expected += model.press(phase.split(':')[1])
        got = writes.get(number, [])
        if got != expected:
            fail('phase %d (%s): port FEh writes %s, expected %s'
                 % (number, phase, hex_list(got), hex_list(expected)))
        screen = open(os.path.join(directory, 'phase%d.scr' % number), 'rb').read()
        diff = cell_differences(screen, model.screen)
        if diff:
            fail('phase %d (%s): the screen differs: %s' % (number, phase, '; '.join(diff[:8])))
        if len(failures) >= 6:
            fail('(the later phases are not compared)')
            return
    if (model.column, model.row) != (1, 11):
        fail('the model ends at %d,%d; the phases no longer reach the frame' % (model.column, model.row))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('--example', required=True)
    ap.add_argument('--tape', action='store_true')
    ap.add_argument('--run')
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        built = {}
        for program, main_file in (('zelmar', 'sketch.asm'), ('zelmar-noscript', 'sketch-noscript.asm')):
            directory = os.path.join(tmp, program)
            shutil.copytree(args.example, directory)
            built[program] = (directory, build(os.path.abspath(os.path.join(args.bin_dir, program)),
                                               main_file, directory, 'sketch.raw'))
        (directory, files), (_, other) = built['zelmar'], built['zelmar-noscript']
        for name in files:
            if files[name] != other[name]:
                fail('zelmar and zelmar-noscript write different %s' % name)
        if args.tape:
            check_tape(files['sketch.tap'], files['sketch.raw'], directory)
        if args.run:
            out = os.path.join(tmp, 'run')
            os.mkdir(out)
            check_run(os.path.abspath(args.run), os.path.join(directory, 'sketch.sna'), out)
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
