# SPDX-License-Identifier: MIT
# Installs the Debian packages named in "$@" that are not installed yet (sourced by the scripts).
# Not root and no sudo: says which packages to install and how, and stops the script.
install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo > /dev/null; then
      echo "Missing packages: ${missing[*]}; install them as root with: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # sudo starts its command with a clean environment: the setting goes through env, after it.
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Building and starting the program (scripts/run). libxkbcommon-dev lets Qt's CMake files find
# XKB, which they otherwise report as missing on every configure.
RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
              libical-dev qtkeychain-qt6-dev libqt6svg6 fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)

# Building and testing, the Debian package and its checks included (dpkg-checkbuilddeps always
# asks for build-essential, which dpkg-dev only recommends); the format check; the accessibility
# test runs on a real X display with the accessibility bus; the reminder's test runs its own
# session bus (dbus-daemon); the print's tests read the PDF back (poppler-utils); the shell
# completion's test completes in bash, with and without bash-completion, and in zsh; the desktop
# entry's test asks xdg-mime (xdg-utils) what opens a calendar, and the test of a calendar file
# opened with the program presses its keys with xdotool; the CalDAV sync tests run against real
# Radicale and Xandikos servers (their Python is /usr/bin/python3, which also runs the tests'
# proxy); the window's account tests keep the password in a real keyring (gnome-keyring-daemon
# on a private bus).
BUILD_PACKAGES=("${RUN_PACKAGES[@]}" build-essential libgtest-dev fonts-dejavu-core desktop-file-utils
                xdg-utils appstream dpkg-dev debhelper lintian clang-format
                xvfb openbox xdotool dbus-daemon dbus-bin at-spi2-core poppler-utils zsh bash-completion
                python3 radicale xandikos gnome-keyring)

# The benchmarks (scripts/bench runs them; scripts/test builds them so that a break shows).
BENCH_PACKAGES=(libbenchmark-dev libinih-dev)
