#!/bin/sh
# Writes into directory $1 the record fuzzer's seeds that are too large to keep in the
# repository, each a setup byte (two people at the board) and a record: one that fills the whole
# board, one of 65,535 lines (the most the move-list box holds), one of 65,536 lines, and one of
# 65,535 lines that together exceed the box's 1 MiB.
set -eu
dir=$1
LC_ALL=C awk -v dir="$dir" '
function record(file, lines, tail,    i, x, y) {
    printf "%c", 1 > file
    for (i = 0; i < lines; i++) {
        x = i % 17 + 1
        y = int(i / 17) % 17 + 1
        printf "%s%02d-%02d%s\r\n", (i % 2 == 0 ? "\241\361" : "\241\360"), x, y, tail > file
    }
    close(file)
}
BEGIN {
    record(dir "/full-board", 289, "")
    record(dir "/lines-at-capacity", 65535, "")
    record(dir "/lines-over-capacity", 65536, "")
    record(dir "/bytes-over-capacity", 65535, " 1234567")
}'
