#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Quinrol need.
# Only calls apt-get when something is missing; uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  # the build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libqt6sql6-sqlite qt6-charts-dev
  # the translations: lupdate and lrelease, and Qt's own German and French texts
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  # the file tests under a German and a French system locale
  locales
  libsimpleini-dev libicu-dev libbenchmark-dev libgl1-mesa-dev
  fonts-liberation fonts-dejavu-core
  # the printing tests (pdfinfo, pdftotext) and the fuzz run (clang with libFuzzer)
  poppler-utils clang libclang-rt-14-dev
  # the soak run under Xvfb, the install test's validators (lintian and man among them),
  # and cpack's Debian package
  xvfb xauth imagemagick xdotool desktop-file-utils appstream file lintian man-db
  # the screen-reader test: a session bus, the accessibility bus and its Python client
  dbus at-spi2-core python3-pyatspi
  # the spoken-game test: the screen reader and the speech server whose words it logs
  orca speech-dispatcher
)

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "setup-deps: this is not a Debian system; please install these packages (or their equivalents) yourself:" >&2
  echo "  ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qx 'install ok installed'; then
    missing+=("$package")
  fi
done

# The locales the tests run the program's files under, made when they are not there yet.
LOCALES=(de_DE.UTF-8 fr_FR.UTF-8)
missing_locales=()
for name in "${LOCALES[@]}"; do
  if ! locale -a 2>/dev/null | grep -qix "${name/UTF-8/utf8}"; then
    missing_locales+=("$name")
  fi
done

if ((${#missing[@]} == 0 && ${#missing_locales[@]} == 0)); then
  exit 0
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup-deps: installing ${missing[*]} ${missing_locales[*]} needs root (or sudo)" >&2
    exit 1
  fi
  as_root=(sudo)
fi

if ((${#missing[@]} > 0)); then
  echo "setup-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

if ((${#missing_locales[@]} > 0)); then
  echo "setup-deps: making the locales ${missing_locales[*]}"
  for name in "${missing_locales[@]}"; do
    # Uncomments the locale's line in /etc/locale.gen, or adds it.
    "${as_root[@]}" sed -i "s/^# *\(${name} UTF-8\)/\1/" /etc/locale.gen
    grep -qx "${name} UTF-8" /etc/locale.gen || echo "${name} UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  done
  "${as_root[@]}" locale-gen
fi
