# An option is an option wherever it stands: --help after the file name shows
# the help and returns 0 without assembling the file, as it does before it.
args: main.asm --nologo --help
=== file main.asm
 frob
=== stdout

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
