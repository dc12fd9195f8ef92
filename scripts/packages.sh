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

  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
