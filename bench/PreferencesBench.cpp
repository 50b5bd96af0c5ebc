// Saving preferences of 10, 1,000 and 10,000 keys against writing the same bytes to a file directly, and what a
// frame that changed a key pays for its save against that same raw write.
#include "bench/Ratio.h"
#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

/// A data folder of its own for one benchmark, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const char* name)
        : path(std::filesystem::temp_directory_path() /
               ("glimmora-bench-" + std::string(name) + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::unique_ptr<Runtime> MakeRuntime(const std::filesystem::path& dir) {
    RuntimeOptions options;
    options.dataDirectory = dir;
    options.clock = std::make_shared<ManualClock>();
    return std::make_unique<Runtime>(options);
}

/// `keys` values as the game keeps them: counters, a few floats, texts of a list's size now and then.
void Fill(Preferences& prefs, int keys) {
    for (int i = 0; i < keys; ++i) {
        std::string key = "Key" + std::to_string(i);
        if (i % 10 == 0) {
            prefs.SetString(key, std::string(200, static_cast<char>('a' + i % 26)));
        } else if (i % 10 == 1) {
            prefs.SetFloat(key, static_cast<float>(i) * 0.25f);
        } else {
            prefs.SetInt(key, i);
        }
    }
}

/// The ideal: the same bytes written and flushed to the device, as the save flushes them.
void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    ::fsync(fd);
    ::close(fd);
}

/// A runtime whose preferences hold `keys` values, saved once; the bytes of that save for the ideal to write.
struct FilledStore {
    FilledStore(const char* name, int keys)
        : dir(name), runtime(MakeRuntime(dir.path)), prefs(runtime->Service<Preferences>()) {
        Fill(prefs, keys);
        prefs.Flush();
        bytes = ReadWholeFile(prefs.FilePath()).bytes;
    }
    void WriteRawCopy() const { WriteRaw(dir.path / "raw.json", bytes); }

    BenchFolder dir;
    std::unique_ptr<Runtime> runtime;
    Preferences& prefs;
    std::string bytes;
};

// A whole save (snapshot, bytes made, atomic write, the wait for the disk): the ratio stays flat as the keys
// grow a thousandfold when the cost is linear.
void SavePreferences(benchmark::State& state) {
    FilledStore store("save", static_cast<int>(state.range(0)));
    Ratio ratio;
    int version = 0;
    for (auto _ : state) {
        store.prefs.SetInt("Key2", ++version);  // one change, so there is something to save
        ratio.TimeEngine([&] { store.prefs.Flush(); });
        ratio.TimeIdeal([&] { store.WriteRawCopy(); });
        state.SetIterationTime(ratio.LastEngineSeconds());
    }
    ratio.Report(state);
    state.counters["bytes"] = static_cast<double>(store.bytes.size());
}
BENCHMARK(SavePreferences)->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame's share of a save: the snapshot is handed to the writer and the disk is waited on off the frame, so
// a frame that changed a key pays a small part of what writing the file costs. A fixed count of iterations: each
// also waits for a real save, which the timing leaves out.
void FrameThatSaves(benchmark::State& state) {
    FilledStore store("frame", static_cast<int>(state.range(0)));
    Ratio ratio;
    int version = 0;
    for (auto _ : state) {
        ratio.TimeEngine([&] {
            store.prefs.SetInt("Key2", ++version);
            store.runtime->Step();
        });
        state.SetIterationTime(ratio.LastEngineSeconds());
        store.prefs.Flush();  // the save lands before the next frame, as it does at 60 frames a second
        ratio.TimeIdeal([&] { store.WriteRawCopy(); });
    }
    ratio.Report(state);
}
BENCHMARK(FrameThatSaves)->Arg(10000)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
