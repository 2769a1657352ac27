#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a throwaway
# root and runs what it installed: the version, a reformat in place, and the
# window started without a display.
# Usage: installed_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$work/out/trellin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb"; ls "$work/out"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *"$lib "* ]] || { echo "Depends lacks $lib: $depends"; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/trellin usr/bin/trellin-gui usr/share/man/man1/trellin.1 \
  usr/share/applications/trellin.desktop usr/share/doc/trellin/copyright; do
  [ -f "$root/$f" ] || { echo "the package lacks /$f"; exit 1; }
done

got=$("$root/usr/bin/trellin" --version)
[ "$got" = "trellin $version" ] || { echo "--version printed '$got'"; exit 1; }

cd "$work"
printf 'program Demo; var i: integer;\nbegin\nfor i:=1 to 3 do if i>2 then writeln(i);\nend.\n' >demo.pas
"$root/usr/bin/trellin" --eol lf demo.pas
printf 'PROGRAM Demo;\n\nVAR\n  i           : INTEGER;\nBEGIN\n  FOR i := 1 TO 3 DO\n  IF i > 2 THEN\n    writeln(i);\nEND {Demo}.\n' >expected.pas
cmp demo.pas expected.pas
[ -f demo.BAK ] || { echo "no backup made"; exit 1; }

# The window runs until it is stopped; a missing library or plugin ends it at once.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$root/usr/bin/trellin-gui" >gui.log 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "trellin-gui ended with status $status"; cat gui.log; exit 1; }
echo "package $(basename "$deb") installs a working trellin and trellin-gui"
