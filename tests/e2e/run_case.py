#!/usr/bin/env python3
"""Runs one end-to-end case against the built programs.

    run_case.py --bin-dir DIR CASE.t

A case file describes one run of the assembler in a fresh, empty directory:

    # what the case shows (comment lines start with '#')
    args: --nologo main.asm      command-line arguments (default: --nologo main.asm)
    exit: 2                      expected exit status (default 0; -2 means 254)
    programs: zelmar             zelmar, zelmar-noscript or both (default both)
    limit-as: 134217728          run under an address-space limit of that many bytes,
                                 as `prlimit --as` does; the case is skipped (exit 77)
                                 against a build with AddressSanitizer, whose shadow
                                 memory alone needs more address space than that

    === file main.asm            a file written before the run, as text lines
     nop
    === file data.bin hex        the same as hexadecimal bytes ("00 01", "0102", "FF*16")
    === file tail.asm noeol      text without the final line end
    === copy main.asm examples/x.asm   a file of the repository, copied in unchanged
    === stdout                   expected standard output, exactly, line by line
    @passes 0 0 0
    Errors: 0, warnings: 0, compiled: 2 lines, work time: <TIME> seconds.
    === stderr                   expected standard error, exactly
    === out out.bin              a file expected after the run, as hexadecimal bytes
    00
    === out out.lst text         ... or as exact text lines
    === out big.sna at 0x1B      ... or only the bytes at an offset of a larger file
    === size big.sna 49179       the length of a file expected after the run
    === nofile out.bin           a file that must not exist after the run
    === run tzxlist t.tap        a command run in the directory after the assembler
                                 (a peer tool that reads a written file): it must exit 0
                                 and print these lines; '<...>' matches any text (blank
                                 lines around the output and blanks at line ends do not count)

'@passes A B C' in stdout stands for the four pass lines with the running error
counts A, B and C of passes 1 to 3, and '@repeat N text' in stdout or stderr for
N lines of that text. '<TIME>' matches the work time, '<CWD>' the directory the
case runs in, and '<N>' in stderr any decimal number (the line at which a run
under a memory limit gives up depends on the build). A missing
stdout or stderr section means that the stream must be empty. Blank lines at the
end of a section are ignored (use 'hex' or 'noeol' for exact line ends).
Text after ';' in a hex section is a comment.
"""
import argparse
import difflib
import os
import re
import resource
import shlex
import subprocess
import sys
import tempfile

PROGRAMS = ('zelmar', 'zelmar-noscript')
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TIME_RE = re.compile(r'work time: \d+\.\d{3} seconds')
SKIPPED = 77  # CTest's SKIP_RETURN_CODE for these cases


class CaseError(Exception):
    pass


def parse_hex(lines, where):
    out = bytearray()
    for text in lines:
        text = text.split(';', 1)[0]
        for token in text.split():
            count = 1
            if '*' in token:
                token, n = token.split('*', 1)
                count = int(n, 0)
            if len(token) % 2 or not re.fullmatch(r'[0-9A-Fa-f]*', token):
                raise CaseError('%s: bad hex token %r' % (where, token))
            out += bytes.fromhex(token) * count
    return bytes(out)


def trim(lines):
    lines = list(lines)
    while lines and not lines[-1].strip():
        lines.pop()
    return lines


def tool_lines(lines):
    """Lines of a tool's output as compared: blanks at line ends and blank lines
    before and after the text dropped."""
    lines = [text.rstrip() for text in lines]
    while lines and not lines[0]:
        lines.pop(0)
    return trim(lines)


def parse_case(path):
    with open(path, 'rb') as f:
        text = f.read().decode('latin-1')
    settings = {'args': '--nologo main.asm', 'exit': '0', 'programs': 'both', 'limit-as': ''}
    sections = []
    current = None
    for number, raw in enumerate(text.split('\n'), 1):
        raw = raw.rstrip('\r')
        if raw.startswith('=== '):
            words = raw[4:].split()
            if not words:
                raise CaseError('%s:%d: empty section header' % (path, number))
            current = {'kind': words[0], 'words': words[1:], 'lines': [], 'line': number}
            sections.append(current)
        elif current is not None:
            current['lines'].append(raw)
        elif raw.strip() and not raw.startswith('#'):
            key, sep, value = raw.partition(':')
            if not sep or key.strip() not in settings:
                raise CaseError('%s:%d: unknown setting %r' % (path, number, raw))
            settings[key.strip()] = value.strip()
    case = {'settings': settings, 'files': [], 'outs': [], 'sizes': [], 'nofiles': [], 'runs': [],
            'stdout': [], 'stderr': []}
    for s in sections:
        where = '%s:%d' % (path, s['line'])
        kind, words, lines = s['kind'], s['words'], s['lines']
        if kind == 'file':
            if not words:
                raise CaseError(where + ': file needs a name')
            form = words[1] if len(words) > 1 else 'text'
            if form == 'hex':
                data = parse_hex(lines, where)
            elif form in ('text', 'noeol'):
                body = '\n'.join(trim(lines))
                if form == 'text' and trim(lines):
                    body += '\n'
                data = body.encode('latin-1')
            else:
                raise CaseError(where + ': unknown file form ' + form)
            case['files'].append((words[0], data))
        elif kind == 'copy':
            if len(words) != 2:
                raise CaseError(where + ': copy needs a name and a repository path')
            try:
                with open(os.path.join(REPO, words[1]), 'rb') as f:
                    case['files'].append((words[0], f.read()))
            except OSError as e:
                raise CaseError('%s: %s' % (where, e))
        elif kind == 'out':
            if not words:
                raise CaseError(where + ': out needs a name')
            form = words[1] if len(words) > 1 else 'hex'
            offset = None
            if form == 'at' and len(words) == 3:
                form, offset = 'hex', int(words[2], 0)
            if form == 'hex':
                data = parse_hex(lines, where)
            elif form == 'text':
                body = trim(lines)
                data = ('\n'.join(body) + ('\n' if body else '')).encode('latin-1')
            else:
                raise CaseError(where + ': unknown out form ' + form)
            case['outs'].append((words[0], form, data, offset))
        elif kind == 'size':
            if len(words) != 2:
                raise CaseError(where + ': size needs a name and a length')
            case['sizes'].append((words[0], int(words[1], 0)))
        elif kind == 'nofile':
            case['nofiles'].extend(words)
        elif kind == 'run':
            if not words:
                raise CaseError(where + ': run needs a command')
            case['runs'].append((words, tool_lines(lines)))
        elif kind in ('stdout', 'stderr'):
            case[kind] = expand(trim(lines), where)
        else:
            raise CaseError(where + ': unknown section ' + kind)
    return case


def expand(lines, where):
    out = []
    for text in lines:
        if text.startswith('@repeat '):
            words = text.split(' ', 2)
            if len(words) != 3 or not words[1].isdigit():
                raise CaseError(where + ': @repeat needs a count and a text')
            out.extend([words[2]] * int(words[1]))
        elif text.startswith('@passes'):
            counts = text.split()[1:]
            if len(counts) != 3:
                raise CaseError(where + ': @passes needs three error counts')
            for n, count in enumerate(counts, 1):
                out.append('Pass %d complete (%s errors).' % (n, count))
            out.append('Pass 4 complete.')
        else:
            out.append(text)
    return out


def line_matches(want, got):
    if '<...>' not in want:
        return want == got
    pattern = '.*'.join(re.escape(part) for part in want.split('<...>'))
    return re.fullmatch(pattern, got) is not None


def run_tool(program, argv, want, work):
    try:
        proc = subprocess.run(argv, cwd=work, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=30)
    except (OSError, subprocess.TimeoutExpired) as e:
        return ['%s: %s failed: %s' % (program, argv[0], e)]
    failures = []
    if proc.returncode != 0:
        failures.append('%s: %s exited %d: %s' % (program, ' '.join(argv), proc.returncode,
                                                  proc.stderr.decode('latin-1').strip()))
    got = tool_lines(proc.stdout.decode('latin-1').split('\n'))
    if len(got) != len(want) or not all(line_matches(w, g) for w, g in zip(want, got)):
        diff = '\n'.join(difflib.unified_diff(want, got, 'expected', 'actual', lineterm=''))
        failures.append('%s: output of %s differs:\n%s' % (program, ' '.join(argv), diff))
    return failures


def hexdump(data, limit=64):
    shown = ' '.join('%02X' % b for b in data[:limit])
    return shown + (' ... (%d bytes)' % len(data) if len(data) > limit else '')


def matches(want, got, stream):
    """Expected lines against actual ones; '<N>' in stderr stands for a number."""
    if stream != 'stderr' or not any('<N>' in w for w in want):
        return want == got
    if len(want) != len(got):
        return False
    for w, g in zip(want, got):
        pattern = '\\d+'.join(re.escape(part) for part in w.split('<N>'))
        if not re.fullmatch(pattern, g):
            return False
    return True


def built_with_asan(path):
    with open(path, 'rb') as f:
        return b'__asan_init' in f.read()


def address_space_limit(limit):
    def apply():
        resource.setrlimit(resource.RLIMIT_AS, (limit, limit))
    return apply


def run(program, case, bin_dir):
    failures = []
    with tempfile.TemporaryDirectory(prefix='zelmar-e2e-') as work:
        for name, data in case['files']:
            path = os.path.join(work, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
        env = dict(os.environ)
        env.setdefault('ASAN_OPTIONS', 'detect_leaks=0:abort_on_error=0')
        env.setdefault('UBSAN_OPTIONS', 'print_stacktrace=1:halt_on_error=1')
        argv = [os.path.join(bin_dir, program)] + shlex.split(case['settings']['args'])
        limit = case['settings']['limit-as']
        limit_child = address_space_limit(int(limit, 0)) if limit else None
        try:
            proc = subprocess.run(argv, cwd=work, env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30,
                                  preexec_fn=limit_child)
        except subprocess.TimeoutExpired:
            return ['%s: timed out after 30 s' % program]
        want_exit = int(case['settings']['exit'], 0) & 0xFF
        if proc.returncode != want_exit:
            failures.append('%s: exit status %d, expected %d' % (program, proc.returncode, want_exit))
        for stream, data in (('stdout', proc.stdout), ('stderr', proc.stderr)):
            text = TIME_RE.sub('work time: <TIME> seconds', data.decode('latin-1'))
            got = text.replace(os.path.realpath(work), '<CWD>').split('\n')
            if got and got[-1] == '':
                got.pop()
            got = [g.rstrip('\r') for g in got]
            if not matches(case[stream], got, stream):
                diff = '\n'.join(difflib.unified_diff(case[stream], got, 'expected ' + stream,
                                                      'actual ' + stream, lineterm=''))
                failures.append('%s: %s differs:\n%s' % (program, stream, diff))
        for name, size in case['sizes']:
            path = os.path.join(work, name)
            got = os.path.getsize(path) if os.path.isfile(path) else None
            if got != size:
                failures.append('%s: %s is %s bytes long, expected %d' % (program, name, got, size))
        for name, form, want, offset in case['outs']:
            path = os.path.join(work, name)
            if not os.path.isfile(path):
                failures.append('%s: output file %s missing' % (program, name))
                continue
            with open(path, 'rb') as f:
                got = f.read()
            if offset is not None:
                got = got[offset:offset + len(want)]
                name = '%s at 0x%X' % (name, offset)
            if got != want:
                if form == 'text':
                    diff = '\n'.join(difflib.unified_diff(
                        want.decode('latin-1').split('\n'), got.decode('latin-1').split('\n'),
                        'expected ' + name, 'actual ' + name, lineterm=''))
                    failures.append('%s: %s differs:\n%s' % (program, name, diff))
                else:
                    failures.append('%s: %s differs:\n  expected %s\n  actual   %s'
                                    % (program, name, hexdump(want), hexdump(got)))
        for name in case['nofiles']:
            if os.path.exists(os.path.join(work, name)):
                failures.append('%s: file %s should not exist' % (program, name))
        for argv, want in case['runs']:
            failures += run_tool(program, argv, want, work)
    return failures


def main():
    ap = argparse.ArgumentParser(description='Run one end-to-end case.')
    ap.add_argument('--bin-dir', required=True)
    ap.add_argument('case')
    args = ap.parse_args()
    args.bin_dir = os.path.abspath(args.bin_dir)
    try:
        case = parse_case(args.case)
    except CaseError as e:
        print('bad case file: %s' % e)
        return 2
    which = case['settings']['programs']
    programs = PROGRAMS if which == 'both' else tuple(which.split(','))
    if case['settings']['limit-as'] and any(built_with_asan(os.path.join(args.bin_dir, p))
                                            for p in programs if p in PROGRAMS):
        print('skipped: an address-space limit cannot be applied to a build with AddressSanitizer')
        return SKIPPED
    failures = []
    for program in programs:
        if program not in PROGRAMS:
            print('bad case file: unknown program %s' % program)
            return 2
        failures += run(program, case, args.bin_dir)
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
