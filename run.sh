#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options are passed on: try --help.
source "$(dirname "$0")/scripts/common.sh"

install_packages play
if [[ -x $root/build/veruvo-voza ]]; then
  output=$(cmake --build "$root/build" --target veruvo-voza 2>&1) || { echo "$output" >&2; exit 1; }
else
  echo "Building the game and drawing its pictures. This takes a few minutes, once."
  [[ -f $root/build/build.ninja ]] || configure default -DBUILD_TESTING=OFF
  cmake --build "$root/build" --target veruvo-voza
fi
exec "$root/build/veruvo-voza" "$@"
