#!/usr/bin/env bash
# Sets up a fresh machine and builds the game.
#   ./run.sh play [options]  install what is missing, build, run the game's main job (glimmora play)
#   ./run.sh test            install what is missing, build with sanitizers, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev
          libgtest-dev libgmock-dev libbenchmark-dev python3)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

jobs() { nproc 2>/dev/null || echo 4; }

verb="${1:-}"
[ $# -gt 0 ] && shift
case "$verb" in
    play)
        install_missing "${PACKAGES[@]}"
        cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMORA_TESTS=OFF >/dev/null
        cmake --build build/release --target glimmora -j "$(jobs)"
        exec ./build/release/glimmora play "$@"
        ;;
    test)
        install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
        cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMORA_SANITIZE=ON -DGLIMMORA_BENCH=ON >/dev/null
        cmake --build build/debug -j "$(jobs)"
        ctest --test-dir build/debug --output-on-failure -j "$(jobs)" "$@"
        # The parsers of stored lists and native messages meet random input for a short while: no crash, no hang.
        CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMORA_FUZZ=ON \
            -DGLIMMORA_TESTS=OFF -DGLIMMORA_SANITIZE=ON >/dev/null
        cmake --build build/fuzz -j "$(jobs)" --target StoredListFuzz NativeMessageFuzz
        for fuzzer in StoredListFuzz NativeMessageFuzz; do
            ./build/fuzz/$fuzzer -max_total_time=15 -timeout=10 -print_final_stats=0 2>&1 | tail -n 1
        done
        ;;
    *)
        echo "usage: ./run.sh play [glimmora play options] | ./run.sh test" >&2
        exit 2
        ;;
esac
