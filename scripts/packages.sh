# shellcheck shell=bash
# The Debian packages that the project needs, and the function that installs the missing ones. Sourced, not run.

game_packages=(
  g++ cmake ninja-build ccache pkg-config
  libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libglm-dev libbullet-dev libbox2d-dev libfreetype-dev
  fonts-comfortaa fonts-wqy-microhei fonts-materialdesignicons-webfont
  nlohmann-json3-dev libfmt-dev libcli11-dev libmd-dev libstb-dev
)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)
fuzz_packages=(clang-14 libclang-rt-14-dev llvm-14)

# require_packages PACKAGE...: calls apt only when something is missing.
require_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not a Debian system. If the build fails, install your system's equivalents of: $*" >&2
    return
  fi

  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=() log
  ((EUID == 0)) || as_root=(sudo)
  log=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/packages.log
  mkdir -p "$(dirname "$log")"
  # The package manager's progress runs to hundreds of lines, so it goes to the log, and is shown only on failure.
  echo "Installing ${missing[*]} (the log is $log)" >&2
  if ! {
    "${as_root[@]}" apt-get update &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  } >"$log" 2>&1 </dev/null; then
    tail -n 25 "$log" >&2
    echo "The installation failed; the whole log is $log" >&2
    return 1
  fi
}
