# zlib for a toolchain that has none (Debian's emscripten): built from Debian's zlib source,
# which scripts/zlib_source.sh fetches into .cache/zlib (scripts/deps.sh runs it), as the
# ZLIB::ZLIB the other builds find installed. Only deflate and the CRC are used: the 3MF
# container is written, never read. The version is the one the native builds link, so each
# build deflates a solid to the same bytes.
set(TANDREL_ZLIB_SOURCE ${PROJECT_SOURCE_DIR}/.cache/zlib
    CACHE PATH "zlib's source folder, for a toolchain without zlib")
if(NOT EXISTS ${TANDREL_ZLIB_SOURCE}/deflate.c)
  message(FATAL_ERROR "zlib's source is not in ${TANDREL_ZLIB_SOURCE}: run scripts/deps.sh "
                      "(or scripts/zlib_source.sh), or give -DTANDREL_ZLIB_SOURCE=FOLDER")
endif()
enable_language(C)
add_library(tandrel_zlib STATIC
  ${TANDREL_ZLIB_SOURCE}/adler32.c ${TANDREL_ZLIB_SOURCE}/crc32.c
  ${TANDREL_ZLIB_SOURCE}/deflate.c ${TANDREL_ZLIB_SOURCE}/trees.c ${TANDREL_ZLIB_SOURCE}/zutil.c)
target_include_directories(tandrel_zlib SYSTEM PUBLIC ${TANDREL_ZLIB_SOURCE})
# Its own code, built as its makers build it: our warning flags are not theirs.
target_compile_options(tandrel_zlib PRIVATE -w)
add_library(ZLIB::ZLIB ALIAS tandrel_zlib)
