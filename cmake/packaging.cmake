# Installation and the Debian package: both programs, the manual page, the
# documentation with the examples, and the bash completion.
include(GNUInstallDirs)

install(TARGETS zelmar zelmar-noscript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# zelmar-noscript has no page of its own: its page includes zelmar's.
file(WRITE ${CMAKE_BINARY_DIR}/zelmar-noscript.1 ".so man1/zelmar.1\n")
install(FILES ${CMAKE_SOURCE_DIR}/docs/zelmar.1 ${CMAKE_BINARY_DIR}/zelmar-noscript.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/usage.md
              ${CMAKE_SOURCE_DIR}/docs/language.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.asm" PATTERN "Makefile")

# bash-completion loads a completion by the command's name.
set(ZELMAR_COMPLETION ${CMAKE_SOURCE_DIR}/tools/bash-completion/zelmar)
set(ZELMAR_COMPLETION_DIR ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES ${ZELMAR_COMPLETION} DESTINATION ${ZELMAR_COMPLETION_DIR})
install(FILES ${ZELMAR_COMPLETION} DESTINATION ${ZELMAR_COMPLETION_DIR} RENAME zelmar-noscript)

# The package version follows the program's: "1.8 alpha 5" becomes 1.8~alpha5,
# which Debian sorts before a final 1.8.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/driver/version.h ZELMAR_VERSION_LINE
     REGEX "^#define PRODUCT_VERSION \"")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ZELMAR_VERSION "${ZELMAR_VERSION_LINE}")
string(REGEX REPLACE " ([a-z]+) " "~\\1" ZELMAR_DEB_VERSION "${ZELMAR_VERSION}")
string(REPLACE " " "" ZELMAR_DEB_VERSION "${ZELMAR_DEB_VERSION}")

set(CPACK_PACKAGE_NAME zelmar)
set(CPACK_PACKAGE_VENDOR "Zelmar developers")
set(CPACK_PACKAGE_CONTACT "Zelmar developers <dev@zelmar.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Z80 cross-assembler for the ZX Spectrum")
set(CPACK_PACKAGE_DESCRIPTION
    "Assembles Z80 sources for the ZX Spectrum family in four passes into binaries, listings, symbol files, SNA snapshots, TAP tapes, TR-DOS disk images and Hobeta files. zelmar runs Lua scripts written in the sources; zelmar-noscript is the same assembler without scripting.")
set(CPACK_PACKAGE_VERSION ${ZELMAR_DEB_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${ZELMAR_DEB_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are read from the shared libraries the programs load
# (dpkg-shlibdeps): zelmar loads the C library and its maths library;
# zelmar-noscript is linked statically. The Lua 5.1 interpreter, the tolua++
# runtime and the C++ runtime are linked into zelmar.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
