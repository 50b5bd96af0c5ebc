// Saving about 100 KB of preferences against writing the same bytes to a file directly.
#include "bench/Ratio.h"
#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace Engine;
using GlimmoraBench::Ratio;

void WriteRaw(const std::filesystem::path& file, const std::string& bytes, bool sync) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    if (sync) ::fsync(fd);
    ::close(fd);
}

void SavePreferences(benchmark::State& state) {
    const bool sync = state.range(0) != 0;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("glimmora-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        RuntimeOptions options;
        options.dataDirectory = dir;
        options.clock = std::make_shared<ManualClock>();
        Runtime runtime(options);
        Preferences& prefs = runtime.Service<Preferences>();
        // Stored lists as the game keeps them: long texts under a few keys, plus small values.
        for (int i = 0; i < 100; ++i) prefs.SetString("List" + std::to_string(i), std::string(1000, 'a' + i % 26));
        for (int i = 0; i < 20; ++i) prefs.SetInt("Count" + std::to_string(i), i);
        prefs.Flush();
        const std::string bytes = ReadWholeFile(prefs.FilePath()).bytes;
        const std::filesystem::path rawFile = dir / "raw.json";
        Ratio ratio;
        int version = 0;
        for (auto _ : state) {
            prefs.SetInt("Count0", ++version);  // one change, so there is something to save
            ratio.TimeEngine([&] { prefs.Flush(); });
            ratio.TimeIdeal([&] { WriteRaw(rawFile, bytes, sync); });
            state.SetIterationTime(ratio.LastEngineSeconds());
        }
        ratio.Report(state);
        state.counters["bytes"] = static_cast<double>(bytes.size());
    }
    std::filesystem::remove_all(dir);
}
// 0: against a plain write; 1: against a write flushed to the device, as the atomic save is.
BENCHMARK(SavePreferences)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
