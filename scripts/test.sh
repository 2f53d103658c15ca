#!/usr/bin/env bash
# Builds everything and runs every test. Under CI warnings are errors.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"

"$root/scripts/checkformat.sh"

werror=OFF
[ -n "${CI:-}" ] && werror=ON
configure_and_build "$root/build" -DQUIBO_TESTS=ON -DQUIBO_BENCH=ON -DQUIBO_WERROR=$werror "$@"
ctest --test-dir "$root/build" --output-on-failure --no-tests=error --parallel "$(nproc)"
