# What run.sh, test.sh and .ci/run share.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Prints the packages under the given sections of packages.txt that are not installed.
missing_packages() {
  local section package
  for section in "$@"; do
    for package in $(sed -n "/^\[$section\]/,/^$/{/^[a-z0-9]/p}" "$root/packages.txt"); do
      [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
        echo "$package"
    done
  done
}

install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here: make sure that you have the equivalents of packages.txt ($*)." >&2
    return
  fi
  local missing as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

# Takes a preset and further options for CMake. Prints only warnings and errors.
configure() {
  cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
}
