# Fills in the manual page with Kavo's version, the directory of its data
# and where problems are reported, and compresses it as Debian wants it (gzip -9, no name or time).
# Run at build time with the configured prefix, for the build directory, and
# at installation with the prefix installed to, which cpack makes /usr.
#   cmake -DMAN_IN=man/kavo.1 -DMAN_OUT=kavo.1.gz -DKAVO_DATA_DIR=/usr/share/kavo
#         -DKAVO_VERSION=2.7 "-DKAVO_CONTACT=Name <address>" -DGZIP=/usr/bin/gzip -P man_page.cmake
string(REGEX REPLACE "\\.gz$" "" plain "${MAN_OUT}")
configure_file("${MAN_IN}" "${plain}" @ONLY)
execute_process(COMMAND "${GZIP}" -9 -n -c "${plain}" OUTPUT_FILE "${MAN_OUT}" COMMAND_ERROR_IS_FATAL ANY)
