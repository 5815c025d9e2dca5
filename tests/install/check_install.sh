#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix and checks what the desktop needs: both
# programs running, a valid desktop entry opening documents, the MIME type and the icons.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for program in varn3d varn3d-cli; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
done
[ "$("$prefix/bin/varn3d-cli" eval 1+1 | cut -d' ' -f1)" = "value=2" ] || fail "varn3d-cli does not run"

entry=$prefix/share/applications/varn3d.desktop
[ -f "$entry" ] || fail "desktop entry missing"
desktop-file-validate "$entry" || fail "desktop entry invalid"
grep -qx 'Exec=varn3d %f' "$entry" || fail "the entry does not pass the file"
grep -qx 'MimeType=application/x-varn3d-sgf;' "$entry" || fail "the entry names no document type"

mime=$prefix/share/mime
[ -f "$mime/packages/varn3d.xml" ] || fail "MIME type missing"
update-mime-database "$mime" >/dev/null 2>&1 || fail "MIME type rejected"
grep -q 'application/x-varn3d-sgf:\*\.sgf' "$mime/globs2" || fail "no *.sgf glob"
grep -aq 'Varn3D v' "$mime/magic" || fail "no magic for the first line"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/varn3d.svg" ] || fail "SVG icon missing"
for size in 16 32 48 128 256; do
  png=$icons/${size}x${size}/apps/varn3d.png
  [ -f "$png" ] || fail "${size}px icon missing"
  # Width and height sit big-endian at bytes 16..23 of the PNG header.
  [ "$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "${size}px icon has another size"
done
echo "install: layout complete"
