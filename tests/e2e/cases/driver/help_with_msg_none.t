# The help is shown when asked for whatever the --msg level; --help wins over
# --version given with it.
args: --msg=none --version --help
=== stdout
Zelmar Z80 Cross-Assembler v1.8 alpha 5 (build 2018-02-28)
Copyright (C) the Zelmar developers.
Base dialect after Dravik, extended dialect after Tarvex, alternative dialect after Kelvo.

Usage:
zelmar [options] sourcefile(s)

Option flags as follows:
  --help                   Help information (you see it)
  -i<path> or -I<path> or --inc=<path>
                           Include path
  --lst=<filename>         Save listing to <filename>
  --lstlab                 Enable label table in listing
  --sym=<filename>         Save symbols list to <filename>
  --exp=<filename>         Save exports to <filename> (see EXPORT pseudo-op)
  --raw=<filename>         Save all output to <filename> ignoring OUTPUT pseudo-ops
  --default-cpu=<NAME>     Select the default CPU
 Logging:
  --nologo                 Do not show startup message
  --fullpath               Show full path to error file
 Other:
  --reversepop             Enable reverse POP order (as in base Dravik version)
  --tarvex-mode            Enable Tarvex compatibility mode
  --kelvo-mode             Enable KELVO compatibility mode (as in Quennet's Dravik version)
  --dirbol                 Enable processing directives from the beginning of line
  --dos866                 Encode from Windows codepage to DOS 866 (Cyrillic)
