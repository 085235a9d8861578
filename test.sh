#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display. Options are passed to ctest.
source "$(dirname "$0")/scripts/common.sh"

install_packages play test
configure default -DBUILD_TESTING=ON
cmake --build "$root/build"
ctest --test-dir "$root/build" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
