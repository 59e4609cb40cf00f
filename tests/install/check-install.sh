#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree a package is made from:
# the program, its sounds and help, the menu entry, the icons, the AppStream data, the
# manual page and the change log, each passing the desktop's own validator, and nothing
# else. Then builds the Debian package from the same build and checks that it holds the
# same tree under /usr, declares the packages the program needs and passes lintian.
#   check-install.sh <cmake> <build folder> <source folder> <application id> [<cpack>]
set -euo pipefail
cmake=$1 build=$2 source=$3 id=$4 cpack=${5:-}
# Where the modules (sound, charts) install: the libraries' folder of the build's architecture.
moduledir=$(sed -n 's/^QUINROL_MODULE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
[[ -n $moduledir ]] || moduledir=lib/quinrol

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# Exactly these files, so that a test, a benchmark or a build tool that gains an
# install rule shows up here.
expected=(
  games/quinrol
  "$moduledir/quinrol-sound.so"
  "$moduledir/quinrol-charts.so"
  share/man/man6/quinrol.6.gz
  share/man/de/man6/quinrol.6.gz
  share/man/fr/man6/quinrol.6.gz
  share/doc/quinrol/changelog.Debian.gz
  share/lintian/overrides/quinrol
  share/quinrol/1dice.wav share/quinrol/3dice.wav share/quinrol/5dice.wav share/quinrol/Quinrol.wav
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
  share/doc/quinrol/copyright
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
# The help pages, with the German and French ones in their folders (help/de/, help/fr/).
mapfile -t helppages < <(cd "$source/resources/help" && find . -type f | sed 's|^\./||' | sort)
for page in "${helppages[@]}"; do
  expected+=("share/quinrol/help/$page")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) \
  || fail "the installed files differ from the expected list (< missing, > unexpected)"

[[ -x $prefix/games/quinrol ]] || fail "games/quinrol is not executable"
if command -v readelf >/dev/null; then
  dynamic=$(readelf -d "$prefix/games/quinrol")
  if grep -E 'R(UN)?PATH' <<<"$dynamic" | grep -qF "$build"; then
    fail "games/quinrol still looks for libraries in the build folder"
  fi
  # The Debian package depends on libqt6svg6 (the SVG plugins), libqt6multimedia6
  # (sound, through the sound module) and libqt6charts6 (the history's charts, through
  # the charts module) only through dpkg-shlibdeps, which sees linked libraries alone.
  # The program itself links neither the sound system nor Qt Charts: it loads each
  # module when first needed.
  grep -q "NEEDED.*\[libQt6Svg.so" <<<"$dynamic" || fail "games/quinrol no longer links libQt6Svg.so: declare its package in packaging/CMakeLists.txt"
  grep -q "NEEDED.*\[libQt6Multimedia.so" <<<"$dynamic" && fail "games/quinrol links libQt6Multimedia.so again: start-up wakes the sound system"
  grep -q "NEEDED.*\[libQt6Multimedia.so" <<<"$(readelf -d "$prefix/$moduledir/quinrol-sound.so")" \
    || fail "the sound module does not link libQt6Multimedia.so: declare its package in packaging/CMakeLists.txt"
  grep -q "NEEDED.*\[libQt6Charts.so" <<<"$dynamic" && fail "games/quinrol links libQt6Charts.so again: start-up maps Qt Charts and OpenGL"
  grep -q "NEEDED.*\[libQt6Charts.so" <<<"$(readelf -d "$prefix/$moduledir/quinrol-charts.so")" \
    || fail "the charts module does not link libQt6Charts.so: declare its package in packaging/CMakeLists.txt"
fi

for sound in 1dice 3dice 5dice Quinrol; do
  file=$prefix/share/quinrol/$sound.wav
  [[ -f $file && $(head -c 4 "$file") == RIFF && $(dd if="$file" bs=1 skip=8 count=4 status=none) == WAVE ]] \
    || fail "$sound.wav is not a wave file"
done
for page in "${helppages[@]}"; do
  cmp -s "$source/resources/help/$page" "$prefix/share/quinrol/help/$page" || fail "help page $page differs from its source"
done
cmp -s "$source/resources/pictures/quinrol.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
  || fail "the scalable icon differs from resources/pictures/quinrol.svg"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [[ -f $png ]] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a && $width == "$size" && $height == "$size" ]] \
    || fail "$size x $size icon is not a $size x $size PNG (${width:-?} x ${height:-?})"
done

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
  key() { sed -n "s/^$1=//p" "$desktop"; }
  [[ $(key Exec) == quinrol ]] || fail "the menu entry does not start quinrol (Exec=$(key Exec))"
  [[ $(key Icon) == "$id" ]] || fail "the menu entry names icon '$(key Icon)', installed as '$id'"
fi
if [[ -f $metainfo ]]; then
  appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
  grep -qE '<image[^>]*>https://[^<]+\.png</image>' "$metainfo" || fail "the AppStream data shows no screenshot"
  grep -qF "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "the AppStream data does not launch $id.desktop"
fi

# The manual pages (English, German, French) read without a warning of man's formatter.
for man in "$prefix"/share/man/man6/quinrol.6.gz "$prefix"/share/man/{de,fr}/man6/quinrol.6.gz; do
  if [[ -f $man ]] && command -v man >/dev/null; then
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man" 2>&1 >/dev/null || true)
    [[ -z $warnings ]] || fail "the manual page ${man#"$prefix"/} has faults: $warnings"
    zcat "$man" | grep -q '^\.TH QUINROL 6' || fail "the manual page ${man#"$prefix"/} is not quinrol(6)"
  fi
done

# The package: what `cpack -G DEB` writes from this build (README: Installing).
if [[ -n $cpack ]]; then
  package_dir=$prefix/package
  mkdir -p "$package_dir"
  if (cd "$package_dir" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$package_dir" >cpack.log 2>&1); then
    deb=$(find "$package_dir" -maxdepth 1 -name 'quinrol_*.deb' | head -1)
    if [[ -z $deb ]]; then
      fail "cpack wrote no quinrol_*.deb"
    else
      diff <(printf 'usr/%s\n' "${expected[@]}" | sort) \
           <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort) \
        || fail "the package's files differ from the installed tree (< missing, > unexpected)"
      [[ $(dpkg-deb -f "$deb" Package) == quinrol && $(dpkg-deb -f "$deb" Section) == games ]] \
        || fail "the package is not quinrol in section games"
      # lintian: no error and no warning (its informational notes are left to it).
      if command -v lintian >/dev/null; then
        report=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian rejects the package: $report"
      else
        fail "lintian is not installed (scripts/setup-deps.sh installs it)"
      fi
      depends=$(dpkg-deb -f "$deb" Depends)
      for needed in qt6-qpa-plugins libqt6sql6-sqlite fonts-liberation libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6multimedia6 libsimpleini1; do
        grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "the package does not depend on $needed (Depends: $depends)"
      done
    fi
  else
    cat "$package_dir/cpack.log" >&2
    fail "cpack -G DEB failed"
  fi
fi

if ((failures > 0)); then
  echo "$failures check(s) of the installed tree failed" >&2
  exit 1
fi
echo "installed tree in order"
