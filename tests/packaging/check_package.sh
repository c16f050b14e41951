#!/usr/bin/env bash
# Builds the Debian package of a build tree with CPack in a scratch folder and checks it:
# lintian's verdict, the list of files and their modes, the control fields, the documentation
# files, the manual pages, the desktop entry, the AppStream metadata, the icons (read as bytes),
# the programs (hardened and stripped) and the metafile player, all taken out of the package
# itself.
#   check_package.sh CPackConfig.cmake APP_ID VERSION MODULE_DIR
# MODULE_DIR is the folder of the program's modules below /usr, where the metafile player lives.
set -euo pipefail

config=$1
app_id=$2
version=$3
module_dir=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! cpack -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
shopt -s nullglob
debs=("$scratch"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: expected one .deb, found ${#debs[@]}" >&2
  exit 1
fi
deb=${debs[0]}

# Packed again a second later, the package is the same bytes: no file or member carries the time
# of packing.
sleep 1.1
if cpack -G DEB --config "$config" -B "$scratch/again" >"$scratch/cpack-again.log" 2>&1; then
  again=("$scratch"/again/*.deb)
  cmp -s "$deb" "${again[0]}" || fail "packed twice, the package differs: $(cmp "$deb" "${again[0]}" 2>&1)"
else
  cat "$scratch/cpack-again.log" >&2
  fail "cpack could not build the package a second time"
fi
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "gobang_${version}-1_${arch}.deb" ] || fail "package file name $(basename "$deb")"

# Lintian, Debian's package checker: no error and no warning.
if ! command -v lintian >/dev/null; then
  fail "lintian is not installed"
elif ! lintian_report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  fail "lintian:
$lintian_report"
fi

icon_sizes=(16 32 48 64 128 256)
# Every regular file of the package with its mode, and nothing else.
expected_files="-rwxr-xr-x ./usr/games/gobang
-rwxr-xr-x ./usr/games/pbrain-gobang
-rwxr-xr-x ./usr/$module_dir/gobang-metafile
-rw-r--r-- ./usr/share/applications/$app_id.desktop
-rw-r--r-- ./usr/share/doc/gobang/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/gobang/copyright
$(for size in "${icon_sizes[@]}"; do echo "-rw-r--r-- ./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"; done)
-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
-rw-r--r-- ./usr/share/lintian/overrides/gobang
-rw-r--r-- ./usr/share/man/man6/gobang.6.gz
-rw-r--r-- ./usr/share/man/man6/pbrain-gobang.6.gz
-rw-r--r-- ./usr/share/metainfo/$app_id.metainfo.xml
-rw-r--r-- ./usr/share/mime/packages/$app_id.xml"
expected_files=$(sort -k2 <<<"$expected_files")
actual_files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort -k2)
if [ "$actual_files" != "$expected_files" ]; then
  fail "package contents differ"
  diff <(echo "$expected_files") <(echo "$actual_files") >&2 || true
fi
dpkg-deb --contents "$deb" | awk '{print $2}' | grep -qv '^root/root$' && fail "files not owned by root"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = gobang ] || fail "Package: $(field Package)"
[ "$(field Version)" = "${version}-1" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description | sed -n 2p)" ] || fail "Description has no long text"
# The description is of today's game, and a search for a Gomocup engine finds the package.
description=$(field Description)
for word in 15 17 19 20 freestyle exactly-five renju levels analysis reviewed swap2 Taraguchi-10 SGF PSQ \
  .GBW Gomocup pbrain-gobang; do
  grep -qiF -- "$word" <<<"$description" || fail "Description does not name $word"
done
depends=$(field Depends)
# A package of Depends, alone or as one of a set of alternatives.
depends_on() { [[ ", $depends," =~ [,|]\ $1[\ ,] ]]; }
# The libraries the program and the metafile player link, found by dpkg-shlibdeps.
for needed in 'libqt6widgets6' 'libqt6gui6' 'libqt6core6' 'libc6' 'libstdc\+\+6' 'libwmf-0\.2-7' 'libemf2svg1'; do
  depends_on "$needed" || fail "Depends lacks $needed: $depends"
done
# What they load at run time without linking it: plugins, fonts, translations.
for needed in 'libqt6svg6' 'fonts-arphic-uming' 'fonts-urw-base35' 'qt6-translations-l10n'; do
  depends_on "$needed" || fail "Depends lacks $needed: $depends"
done
[[ ", $depends," == *", fonts-urw-base35 | gsfonts,"* ]] || fail "Depends lacks the metafile fonts with their alternative: $depends"
# Qt's VNC and touch plugins are never loaded: the X11 plugin comes with libqt6gui6.
depends_on 'qt6-qpa-plugins' && fail "Depends names qt6-qpa-plugins: $depends"
[ "$(field Recommends)" = "qt6-image-formats-plugins, qt6-wayland" ] || fail "Recommends: $(field Recommends)"

root=$scratch/root
dpkg-deb --extract "$deb" "$root"

# The header of a PNG file.
png_header() {
  # Signature, then the IHDR chunk: width and height as big-endian 32-bit numbers, bit depth, colour type.
  local signature width height depth colour
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  width=$(od -An -tu4 --endian=big -j16 -N4 "$1" | tr -d ' ')
  height=$(od -An -tu4 --endian=big -j20 -N4 "$1" | tr -d ' ')
  depth=$(od -An -tu1 -j24 -N1 "$1" | tr -d ' ')
  colour=$(od -An -tu1 -j25 -N1 "$1" | tr -d ' ')
  echo "$signature $width $height $depth $colour"
}

# The documentation every Debian package carries: the copyright in the machine-readable format
# and the package's changelog, whose latest entry is this version.
copyright=$root/usr/share/doc/gobang/copyright
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] \
  || fail "copyright is not machine-readable: $(head -1 "$copyright")"
# The program is free software under the GNU GPL, version 3 or later, with the licence's notice.
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright does not license the files under GPL-3+"
grep -q '^License: all-rights-reserved' "$copyright" && fail "copyright reserves all rights"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to the GPL's text"
changelog_head=$(zcat "$root/usr/share/doc/gobang/changelog.Debian.gz" | head -1)
[[ "$changelog_head" == "gobang (${version}-1) "* ]] || fail "changelog.Debian starts: $changelog_head"

# The manual pages: each names every option and protocol command of its program.
manual() { zcat "$root/usr/share/man/man6/$1.6.gz" | MANWIDTH=200 man -l - 2>/dev/null; }
engine_manual=$(manual pbrain-gobang)
for word in '--level' '--list-levels' START RECTSTART RESTART BEGIN TURN BOARD DONE TAKEBACK INFO ABOUT END \
  timeout_turn timeout_match time_left max_memory rule; do
  grep -qw -- "$word" <<<"$engine_manual" || fail "the manual page of pbrain-gobang does not name $word"
done
[[ "$(manual gobang)" == *'pbrain-gobang(6)'* ]] || fail "the manual page of gobang does not point to pbrain-gobang(6)"

# Each program: an ELF executable of this machine's kind, built with Debian's hardening
# (position independent, read-only relocations bound at start-up), stripped, and without the
# .comment section that names the compilers. The readelf listings are read whole: grep -q would
# stop reading early and fail the pipe.
checked_calls=0
hardening() {
  local name=$2 header dynamic segments sections symbols
  header=$(readelf -h "$1")
  dynamic=$(readelf -d "$1")
  segments=$(readelf -l "$1")
  sections=$(readelf -S -W "$1")
  symbols=$(readelf --dyn-syms -W "$1")
  grep -q 'Type: *DYN' <<<"$header" || fail "$name is not position independent"
  grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || fail "$name is not a PIE"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$name has no read-only relocations"
  grep -qE '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "$name is not bound at start-up"
  grep -q ' \.comment ' <<<"$sections" && fail "$name keeps its .comment section"
  grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" && fail "$name has a run path: $(grep -E 'R(UN)?PATH' <<<"$dynamic")"
  file -b "$1" | grep -q 'not stripped' && fail "$name is not stripped"
  # A call checked by _FORTIFY_SOURCE, where the compiler knew the size of the buffer.
  grep -qE '__[a-z_]+_chk@' <<<"$symbols" && checked_calls=$((checked_calls + 1))
  return 0
}
program=$root/usr/games/gobang
[ "$(head -c 4 "$program" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || fail "usr/games/gobang is not an ELF file"
hardening "$program" usr/games/gobang

# Only the metafile player links the decoders' libraries; the program links none of them.
needed_libraries() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
decoders='^lib(wmf|wmflite|emf2svg|gd|Qt6Svg)[-.]'
program_needs=$(needed_libraries "$program")
[ -n "$program_needs" ] || fail "usr/games/gobang needs no library"
grep -E "$decoders" <<<"$program_needs" && fail "usr/games/gobang links a metafile decoder"

# The engine for tournament managers: a stripped program that links no Qt and answers the
# protocol's ABOUT.
engine=$root/usr/games/pbrain-gobang
hardening "$engine" usr/games/pbrain-gobang
needed_libraries "$engine" | grep -q '^libQt' && fail "usr/games/pbrain-gobang links Qt"
about=$(printf 'ABOUT\nEND\n' | timeout 10 "$engine")
[[ "$about" == 'name="gobang", version="'"$version"'"'* ]] || fail "pbrain-gobang's ABOUT: $about"

# The metafile player: a stripped executable that links libwmf and libemf2svg and turns a
# Windows metafile into a PNG picture of the size asked for.
player=$root/usr/$module_dir/gobang-metafile
hardening "$player" "the metafile player"
# Lintian looks at each program for calls left unchecked; here the build shows it checks some.
[ "$checked_calls" -gt 0 ] || fail "no program calls a function checked by _FORTIFY_SOURCE"
player_needs=$(needed_libraries "$player")
for library in libwmf-0.2.so libemf2svg.so; do
  grep -q "^$library" <<<"$player_needs" || fail "the metafile player does not link $library: $player_needs"
done
/usr/bin/python3 -c '
import struct, sys
def record(function, *params):
    return struct.pack("<IH", 3 + len(params), function) + struct.pack("<%dh" % len(params), *params)
records = (record(0x020B, 0, 0) + record(0x020C, 100, 100)
           + struct.pack("<IHHIH", 7, 0x02FC, 0, 0x0000C8, 0)  # a solid red brush
           + record(0x012D, 0) + record(0x041B, 100, 100, 0, 0) + record(0x0000))
header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(records) // 2, 1, 7, 0)
sys.stdout.buffer.write(header + records)' >"$scratch/red.wmf"
if "$player" wmf 40 30 <"$scratch/red.wmf" >"$scratch/red.png"; then
  header=$(png_header "$scratch/red.png")
  [[ "$header" == "89504e470d0a1a0a 40 30 "* ]] || fail "the metafile player's picture: $header"
else
  fail "the metafile player cannot play a metafile (status $?)"
fi

# The desktop entry: valid without any remark, starting this program, naming this icon.
desktop=$root/usr/share/applications/$app_id.desktop
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
  fail "desktop-file-validate: $remarks"
fi
entry() { sed -n "s/^$1=//p" "$desktop"; }
# A file manager opens a record with the program: one file, of the record types it names.
[ "$(entry Exec)" = 'gobang %f' ] || fail "Exec=$(entry Exec)"
[ "$(entry MimeType)" = 'application/x-gobang-gbw;application/x-go-sgf;application/x-piskvork-psq;' ] \
  || fail "MimeType=$(entry MimeType)"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon=$(entry Icon)"
[ "$(entry StartupWMClass)" = gobang ] || fail "StartupWMClass=$(entry StartupWMClass)"
[ "$(entry Type)" = Application ] || fail "Type=$(entry Type)"
[[ ";$(entry Categories)" == *";Game;"* ]] || fail "Categories=$(entry Categories)"
[ "$(entry 'Name\[zh_CN\]')" = 'Mirel㊣五子棋' ] || fail "Name[zh_CN]=$(entry 'Name\[zh_CN\]')"
[[ ";$(entry Keywords)" == *";Gomocup;"* && ";$(entry Keywords)" == *";renju;"* ]] || fail "Keywords=$(entry Keywords)"

# The record types: the desktop's database, built from the package's file, types .GBW, .gbw and
# .psq files by name and a PSQ record by its first bytes.
mime=$scratch/mime
mkdir -p "$mime/packages"
cp "$root/usr/share/mime/packages/$app_id.xml" "$mime/packages/"
if XDG_DATA_HOME=$scratch XDG_DATA_DIRS=$scratch update-mime-database "$mime" >"$scratch/mime.log" 2>&1 && [ ! -s "$scratch/mime.log" ]; then
  for glob in 'application/x-gobang-gbw:\*\.GBW:cs' 'application/x-gobang-gbw:\*\.gbw' 'application/x-piskvork-psq:\*\.psq'; do
    grep -qx "[0-9]*:$glob" "$mime/globs2" || fail "the record types do not match ${glob//\\/}"
  done
  grep -qF 'Piskvorky ' "$mime/magic" || fail "the PSQ type has no magic"
else
  fail "update-mime-database: $(cat "$scratch/mime.log")"
fi
for type in application/x-gobang-gbw application/x-piskvork-psq; do
  [ -f "$mime/${type}.xml" ] || fail "the record types lack $type"
done

# The AppStream metadata: valid with no error or warning, and pointing at the entry and program.
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 || {
  cat "$scratch/appstream.log" >&2
  fail "appstreamcli validate"
}
grep -q "<id>$app_id</id>" "$metainfo" || fail "metadata id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metadata launchable"
grep -q '<binary>gobang</binary>' "$metainfo" || fail "metadata binary"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metadata project licence"
/usr/bin/python3 - "$metainfo" "$version" <<'PY' || fail "metadata of today's game"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
keywords = {k.text for k in root.iter("keyword")}
assert {"Gomocup", "Gomocup engine", "renju"} <= keywords, keywords
assert {b.text for b in root.iter("binary")} == {"gobang", "pbrain-gobang"}
assert {m.text for m in root.iter("mediatype")} >= {"application/x-gobang-gbw", "application/x-piskvork-psq"}
releases = root.findall("./releases/release")
assert releases and releases[0].get("version") == sys.argv[2], [r.get("version") for r in releases]
for release in releases:
    assert release.find("./description/ul/li") is not None, f"release {release.get('version')} has no notes"
PY

# The icons: PNG files of their theme folder's size with an alpha channel, and an SVG drawing
# in flat colours, which every renderer draws alike (some draw gradients wrong).
for size in "${icon_sizes[@]}"; do
  header=$(png_header "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  [ "$header" = "89504e470d0a1a0a $size $size 8 6" ] || fail "${size}x$size icon header: $header"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg
/usr/bin/python3 - "$svg" <<'PY' || fail "scalable icon"
import sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = "{http://www.w3.org/2000/svg}"
assert root.tag == ns + "svg", root.tag
assert root.get("viewBox").split()[2:] == ["32", "32"], root.get("viewBox")
assert len(root.findall(f"./{ns}g/{ns}circle")) == 4, "four stones"
for element in root.iter():
    assert element.tag.removeprefix(ns) in ("svg", "rect", "g", "line", "circle"), element.tag
    for paint in (element.get("fill"), element.get("stroke")):
        assert paint is None or paint.startswith("#"), paint
PY

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed for $(basename "$deb")" >&2
  exit 1
fi
echo "$(basename "$deb"): lintian, contents, control fields, documentation, manual pages, programs, desktop entry, metadata and icons are as expected"
