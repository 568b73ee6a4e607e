#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the screenshots need.
# Safe to run again: packages already installed are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6multimedia6
  qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  libjpeg62-turbo-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  xvfb xauth x11-apps imagemagick
  fonts-noto-cjk fonts-dejavu-core fonts-dejavu-extra
  libreoffice-calc-nogui
  gdal-bin libxml2-utils xdotool
  locales
)

# The locales the tests put in force (a German decimal comma, Japanese, US English): the tests
# fail, not skip, when one is missing.
locales=(de_DE.UTF-8 ja_JP.UTF-8 en_US.UTF-8)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Whether locale -a lists a locale such as de_DE.UTF-8 (it writes de_DE.utf8).
has_locale() {
  local want
  want=$(printf '%s' "$1" | tr 'A-Z' 'a-z' | tr -d '-')
  # grep reads all of the list (no -q), so that no early end breaks the pipe under pipefail
  locale -a 2>/dev/null | tr 'A-Z' 'a-z' | tr -d '-' | grep -x "$want" >/dev/null
}

make_locales() {
  local wanted=()
  for l in "${locales[@]}"; do
    has_locale "$l" || wanted+=("$l")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  echo "install-deps: generating locales ${wanted[*]}"
  for l in "${wanted[@]}"; do
    # /etc/locale.gen names them "de_DE.UTF-8 UTF-8"; uncomment the line or add it.
    if grep -q "^# *$l UTF-8" /etc/locale.gen 2>/dev/null; then
      $SUDO sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
    fi
  done
  # --keep-existing: locales made before by localedef stay in the archive
  $SUDO locale-gen --keep-existing
  for l in "${wanted[@]}"; do
    has_locale "$l" || $SUDO localedef -i "${l%%.*}" -f UTF-8 "$l"
    has_locale "$l" || { echo "install-deps: locale $l could not be made" >&2; exit 1; }
  done
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is installed"
else
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
make_locales
