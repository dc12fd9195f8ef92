#!/usr/bin/env bash
# Installs a missing package with a stand-in package manager that prints hundreds of lines: they must stay in the
# log, unless the installation fails. Usage: packages_test.sh
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/scripts" "$work/bin"
cp "$(dirname "$0")/../scripts/packages.sh" "$work/scripts/"
printf '#!/bin/sh\necho not-installed\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
cat >"$work/bin/apt-get" <<'EOF'
#!/bin/sh
seq -f 'progress %g' 300
if [ "$1" = install ] && [ -n "${APT_FAILS:-}" ]; then echo "E: Unable to locate package $4" && exit 100; fi
EOF
chmod +x "$work/bin/"*
export PATH=$work/bin:$PATH
log=$work/build/packages.log

install() { bash -c 'source "$1/scripts/packages.sh" && require_packages xdotool' _ "$work" 2>&1; }
fail() { echo "$1" && exit 1; }

said=$(install) || fail "a sound installation failed: $said"
[[ $said == "Installing xdotool (the log is $log)" ]] || fail "a sound installation said: $said"
grep -qx 'progress 300' "$log" || fail "the log lacks the progress"

said=$(APT_FAILS=1 install) && fail "a failed installation passed"
[[ $said == *"Unable to locate package xdotool"*"the whole log is $log" ]] || fail "a failure said: $said"
(($(wc -l <<<"$said") < 30)) || fail "a failure showed more than the log's end: $said"
echo "The installation is quiet, and only a failure shows the log's end"
