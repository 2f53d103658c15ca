#!/usr/bin/env bash
# Builds the game and starts it.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing "${packages[@]}"
configure_and_build "$root/build" -DQUIBO_TESTS=OFF -DQUIBO_BENCH=OFF
exec "$root/build/app/quibo"
