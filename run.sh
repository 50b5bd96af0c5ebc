#!/usr/bin/env bash
# Sets up a fresh machine and builds the game.
#   ./run.sh play [options]  install what is missing, build, run the game's main job (glimmora play)
#   ./run.sh test            install what is missing, build with sanitizers, run every test and every fuzz target
#                            (FUZZ_SECONDS each, 15 by default)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ pkg-config libglm-dev nlohmann-json3-dev libsimdjson-dev libfmt-dev libcli11-dev libstb-dev
          libdeflate-dev libxxhash-dev libjemalloc-dev libgtest-dev libgmock-dev libbenchmark-dev python3)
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
        release=build/release
        configure() { cmake -S . -B "$release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLIMMORA_TESTS=OFF "$@" >/dev/null; }
        # The release build is profile-guided: a counting build plays twenty levels (a few seconds), and the build
        # after lays the code out for what that run did. Counts taken from other code can fail that build, so they
        # are taken again whenever the compiler or a source of the game changed since.
        stamp="$release/profile/trained"
        folders=()
        for folder in engine core doll minigames shop modes idle services scenes app cmake; do
            [ -d "$folder" ] && folders+=("$folder")
        done
        counted="$(c++ --version | head -n 1) $(find "${folders[@]}" CMakeLists.txt -type f -print0 | sort -z |
                                                 xargs -0 sha256sum | sha256sum | cut -d' ' -f1)"
        if [ "$(cat "$stamp" 2>/dev/null)" != "$counted" ]; then
            echo "Building once with counters and playing twenty levels, for a profile-guided build"
            rm -rf "$release/profile"
            configure -DGLIMMORA_PROFILE=generate -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=OFF
            cmake --build "$release" --target glimmora -j "$(jobs)"
            training="$(mktemp -d)"
            if ! "./$release/glimmora" --seed 1 --date 2026-03-14T09:00 play --levels 20 --fixed-step \
                    --data-dir "$training/data" >"$training/log" 2>&1; then
                tail -n 40 "$training/log"
                echo "the counting run failed (its data folder is $training/data)" >&2
                exit 1
            fi
            rm -rf "$training"
            echo "$counted" >"$stamp"
        fi
        configure -DGLIMMORA_PROFILE=use -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
        cmake --build "$release" --target glimmora -j "$(jobs)"
        exec "./$release/glimmora" play "$@"
        ;;
    test)
        install_missing "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
        cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMORA_SANITIZE=ON -DGLIMMORA_BENCH=ON >/dev/null
        cmake --build build/debug -j "$(jobs)"
        ctest --test-dir build/debug --output-on-failure -j "$(jobs)" "$@"
        # Every fuzz target meets random input for a short while, starting from its seeds in fuzz/corpus/<target>:
        # no crash, no hang, no undefined behaviour. What a run finds is kept in build/fuzz/corpus for the next.
        CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLIMMORA_FUZZ=ON \
            -DGLIMMORA_TESTS=OFF -DGLIMMORA_SANITIZE=ON >/dev/null
        fuzzers=()
        for source in fuzz/*.cpp; do fuzzers+=("$(basename "$source" .cpp)"); done
        cmake --build build/fuzz -j "$(jobs)" --target "${fuzzers[@]}"
        for fuzzer in "${fuzzers[@]}"; do
            mkdir -p "build/fuzz/corpus/$fuzzer" build/fuzz/artifacts
            log="build/fuzz/$fuzzer.log"
            # The picture decoder reserves up to 2 GiB for a chunk a header announces before it finds the data
            # missing; it never touches that memory, so the limit sits above it.
            if ! "./build/fuzz/$fuzzer" -max_total_time="${FUZZ_SECONDS:-15}" -timeout=10 -rss_limit_mb=2560 \
                    -print_final_stats=0 -artifact_prefix="build/fuzz/artifacts/$fuzzer-" \
                    "build/fuzz/corpus/$fuzzer" "fuzz/corpus/$fuzzer" >"$log" 2>&1; then
                tail -n 60 "$log"
                echo "$fuzzer failed; the input is in build/fuzz/artifacts" >&2
                exit 1
            fi
            echo "$fuzzer: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
        done
        ;;
    *)
        echo "usage: ./run.sh play [glimmora play options] | ./run.sh test" >&2
        exit 2
        ;;
esac
