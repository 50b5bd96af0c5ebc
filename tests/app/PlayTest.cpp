// The game's main job, end to end: the scripted player plays whole levels through the input layer alone.
#include "engine/Json.h"
#include "tests/support/EngineFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Glimmora::Testing::TempDir;

struct RunResult {
    int exitCode = -1;
    std::string output;
    std::string errors;  // standard error, when a file for it was given
};

// Runs `program` with `args` (no shell), its standard output captured in a file (and its standard error,
// in `errorFile` when one is given, also kept in the result); `program` is looked up on the PATH.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                     const std::filesystem::path& outputFile, const std::filesystem::path& errorFile = {}) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) return result;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    if (!errorFile.empty()) {
        std::ifstream errors(errorFile);
        std::stringstream errorText;
        errorText << errors.rdbuf();
        result.errors = errorText.str();
    }
    return result;
}

// Runs the game binary with `args`.
RunResult RunGame(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                  const std::filesystem::path& logFile = {}) {
    return RunProgram(GLIMMORA_BINARY, args, outputFile, logFile);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int StoredLevel(const std::filesystem::path& dataDir) {
    Engine::Json prefs = Engine::Json::parse(ReadFile(dataDir / "prefs.json"), nullptr, false);
    if (prefs.is_discarded() || !prefs.contains("Level")) return -100;
    return prefs["Level"]["int"].get<int>();
}

TEST(PlayTest, TheGameRunsHeadlessFromLoadingToMainAndStoresItsPreferences) {
    TempDir data;
    RunResult run = RunGame({"--frames", "120", "--fixed-step", "--log-level", "warning", "--data-dir",
                             data.Path().string()},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.json"));
    EXPECT_EQ(StoredLevel(data.Path()), 0) << "the first level was entered";
}

TEST(PlayTest, TwoLevelsOnAnEmptyDataFolderCompleteAndAreStored) {
    TempDir data;
    RunResult run = RunGame({"--log-level", "warning", "--data-dir", data.Path().string(), "play", "--levels", "2"},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Level 1 | complete"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level 2 | complete"), std::string::npos) << run.output;
    EXPECT_EQ(StoredLevel(data.Path()), 2) << "the index of the third level is stored";
    std::string events = ReadFile(data.Path() / "sdk_events.jsonl");
    EXPECT_NE(events.find("Level 1 completed"), std::string::npos) << events;
    EXPECT_NE(events.find("Level 2 completed"), std::string::npos) << events;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PlayTest, ASideSceneIsReportedAsWhatItIsAndNotCountedAsAMainLevel) {
    TempDir data;
    {
        std::ofstream prefs(data.Path() / "prefs.json");
        prefs << R"({"Level":{"int":11}})";  // the twelfth level hands over to a revenge level
    }
    RunResult run = RunGame({"--log-level", "warning", "--data-dir", data.Path().string(), "play", "--levels", "1"},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines = Lines(run.output);
    ASSERT_GE(lines.size(), 4u) << run.output;
    EXPECT_EQ(lines[0], "Level 12 | step 0 Intro | played, went to \"RevengeLevel\" | balance 0");
    EXPECT_EQ(lines[1], "Level 12 | side scene RevengeLevel | left unplayed (its own play comes later) | balance 0");
    EXPECT_NE(run.output.find("Level 13 | complete"), std::string::npos) << "the main level after it is played";
    EXPECT_EQ(lines.back().rfind("Completed 1 main level; steps: ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find("; side scenes left unplayed: 1"), std::string::npos) << lines.back();
    EXPECT_EQ(StoredLevel(data.Path()), 13);
}

// Whatever playbooks the player has, every step they handle over the whole level catalogue (side scenes, fantasy
// variants and the daily bonus included) is played to its own end, never passed with the developer key. The
// catalogue is played in quarters, each from a data folder that stands at its first level, so the quarters run
// side by side.
class CatalogueQuarterTest : public ::testing::TestWithParam<int> {};

TEST_P(CatalogueQuarterTest, NoStepThatHasAPlaybookIsSkipped) {
    constexpr int kLevels = 15;
    const int first = GetParam() * kLevels;
    TempDir data;
    if (first > 0)
        std::ofstream(data.Path() / "prefs.json")
            << fmt::format(R"({{"Level":{{"int":{}}},"Balance":{{"int":{}}}}})", first, 100 * first);
    RunResult run = RunGame({"--log-level", "error", "--date", "2026-03-14T09:00", "--data-dir",
                             data.Path().string(), "play", "--levels", std::to_string(kLevels)},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int played = 0;
    for (const std::string& line : Lines(run.output)) {
        EXPECT_EQ(line.find("its playbook did not finish it"), std::string::npos) << line;
        if (line.find("| played") != std::string::npos) ++played;
    }
    EXPECT_GT(played, 0) << "the intro has a playbook";
    EXPECT_EQ(Lines(run.output).back().rfind(fmt::format("Completed {} main levels; ", kLevels), 0), 0u)
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(PlayTest, CatalogueQuarterTest, ::testing::Range(0, 4));

int StoredBalance(const std::filesystem::path& dataDir) {
    Engine::Json prefs = Engine::Json::parse(ReadFile(dataDir / "prefs.json"), nullptr, false);
    if (prefs.is_discarded() || !prefs.contains("Balance")) return 0;
    return prefs["Balance"]["int"].get<int>();
}

// The number after `label` in a line ("paid 130", "balance 445"); none when the line has no such part.
std::optional<long> NumberAfter(const std::string& line, const std::string& label) {
    const size_t at = line.find(label);
    if (at == std::string::npos) return std::nullopt;
    return std::stol(line.substr(at + label.size()));
}

// Every level's money comes from its own end screens and goes on the items the player bought: the balance
// printed when a level completes is the one before it plus what its screens paid, less the prices the bought
// items' cells showed; the money is paid once per level by its ending (never skipped), and the last balance
// printed is the stored one.
TEST(PlayTest, EachLevelsBalanceIsWhatItsScreensPaidAndIsStored) {
    struct Case {
        const char* name;
        const char* prefs;  // the data folder's stored progress before the run
        int levels;
        const char* auctionLevel;  // a level of the run that closes with an auction, or null
    };
    const Case cases[] = {
        {"an empty data folder", nullptr, 5, nullptr},
        {"the level before the first auction", R"({"Level":{"int":8},"Balance":{"int":40}})", 3, "Level 10 |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        if (c.prefs) std::ofstream(data.Path() / "prefs.json") << c.prefs;
        const long start = c.prefs ? StoredBalance(data.Path()) : 0;
        RunResult run = RunGame({"--log-level", "error", "--data-dir", data.Path().string(), "play", "--levels",
                                 std::to_string(c.levels)},
                                data.Path() / "stdout.txt");
        ASSERT_EQ(run.exitCode, 0) << run.output;

        long balance = start;
        long paidInLevel = 0;
        long spentInLevel = 0;
        int paidScreens = 0;
        int levels = 0;
        bool auctionPlayed = false;
        for (const std::string& line : Lines(run.output)) {
            if (const std::optional<long> paid = NumberAfter(line, "| paid ")) {
                EXPECT_NE(line.find(" Outro | played"), std::string::npos) << "paid by the ending: " << line;
                EXPECT_GE(*paid, 0) << line;
                paidInLevel += *paid;
                ++paidScreens;
            }
            if (line.find("| bought item ") != std::string::npos)
                spentInLevel += NumberAfter(line, " for ").value_or(0);
            if (c.auctionLevel && line.rfind(c.auctionLevel, 0) == 0 && line.find(" Auction | played") != line.npos)
                auctionPlayed = true;
            if (line.find(" | complete | ") == std::string::npos) continue;
            ++levels;
            balance += paidInLevel - spentInLevel;
            EXPECT_EQ(NumberAfter(line, "| balance "), balance) << line;
            EXPECT_EQ(paidScreens, 1) << "one paying ending per level: " << line;
            paidInLevel = 0;
            spentInLevel = 0;
            paidScreens = 0;
        }
        EXPECT_EQ(levels, c.levels) << run.output;
        EXPECT_GT(balance, start) << run.output;
        EXPECT_EQ(StoredBalance(data.Path()), balance) << run.output;
        if (c.auctionLevel) {
            EXPECT_TRUE(auctionPlayed) << run.output;
        }
    }
}

TEST(PlayTest, TheSameSeedDateAndDataFolderGiveTheSameOutputAndEvents) {
    std::string outputs[2];
    std::string events[2];
    std::string prefs[2];
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        TempDir data;
        // Six levels: the third offers the daily bonus, the sixth again on the next day (it stores the day).
        RunResult result = RunGame({"--log-level", "warning", "--seed", "7", "--date", "2026-03-14T23:59",
                                    "--data-dir", data.Path().string(), "play", "--levels", "6"},
                                   data.Path() / "stdout.txt");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        outputs[run] = result.output;
        events[run] = ReadFile(data.Path() / "sdk_events.jsonl");
        prefs[run] = ReadFile(data.Path() / "prefs.json");
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    EXPECT_EQ(events[0], events[1]);
    EXPECT_EQ(prefs[0], prefs[1]);
    // The events are stamped from the set clock, which moved on with game time past midnight.
    EXPECT_EQ(events[0].rfind(R"({"time":"2026-03-14T23:59:0)", 0), 0u) << events[0];
    EXPECT_NE(events[0].find(R"({"time":"2026-03-15T00:00:)"), std::string::npos) << events[0];
    Engine::Json stored = Engine::Json::parse(prefs[0], nullptr, false);
    ASSERT_TRUE(stored.is_object()) << prefs[0];
    EXPECT_EQ(stored["TodayDate"]["string"], "3/15/2026");
}

TEST(PlayTest, ADateThatIsNoDayIsRefused) {
    TempDir data;
    RunResult run = RunGame({"--date", "2026-02-29", "--data-dir", data.Path().string(), "--frames", "1"},
                            data.Path() / "stdout.txt");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.json")) << "the game did not start";
}

TEST(PlayTest, ASecondRunContinuesWhereTheFirstStopped) {
    TempDir data;
    std::vector<std::string> args{"--log-level", "warning", "--data-dir", data.Path().string(), "play", "--levels", "1"};
    RunResult first = RunGame(args, data.Path() / "first.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    RunResult second = RunGame(args, data.Path() / "second.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_EQ(second.output.find("Level 1 |"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Level 2 | complete"), std::string::npos) << second.output;
    EXPECT_EQ(StoredLevel(data.Path()), 2);
}

// Playing on is fine; ending as if the progress were kept is not.
TEST(PlayTest, ARunWhoseProgressCannotBeStoredSaysSoAndFails) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;  // given the data folder
        const char* reason;
        const char* lost = "prefs.json";  // the file named as not saved
    };
    const Case cases[] = {
        {"the data folder is a file", [](const std::filesystem::path& dir) {
             std::filesystem::remove_all(dir);
             std::ofstream(dir) << "not a folder";
         }, "open the folder: Not a directory"},
        {"the preferences are a FIFO", [](const std::filesystem::path& dir) {
             ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0644), 0);
         }, "could not be read (not a regular file) and is not overwritten"},
        {"the level's picture cannot replace what stands at its name", [](const std::filesystem::path& dir) {
             std::filesystem::create_directories(dir / "Doll_L1.png" / "in the way");
         }, "Is a directory", "Doll_L1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir out;
        TempDir data;
        c.spoil(data.Path());
        RunResult run = RunGame({"--log-level", "off", "--data-dir", data.Path().string(), "play", "--levels", "1"},
                                out.Path() / "stdout.txt", out.Path() / "stderr.txt");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_NE(run.errors.find("Progress is not saved: "), std::string::npos) << run.errors;
        const std::string lost = fmt::format("'{}' could not be written", (data.Path() / c.lost).string());
        EXPECT_NE(run.errors.find(lost), std::string::npos) << run.errors;
        EXPECT_NE(run.errors.find(c.reason), std::string::npos) << run.errors;
    }
}

TEST(PlayTest, OneBadStoredValueDoesNotSendThePlayerBackToTheFirstLevel) {
    TempDir data;
    std::ofstream(data.Path() / "prefs.json") << R"({"Balance":{"int":7.5},"Level":{"int":1}})";
    RunResult run = RunGame({"--log-level", "off", "--data-dir", data.Path().string(), "play", "--levels", "1"},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Level 1 |"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level 2 | complete"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.json.corrupt")) << "the bad value is kept aside";
}

// A decoder of our own would share the encoder's mistakes: the pictures are opened by Python's zlib, which checks
// every chunk's CRC, inflates the rows and counts their bytes. It prints "width x height" or fails.
constexpr const char* kPngCheck = R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'no PNG signature'
pos, idat, size = 8, b'', None
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])[0], 'bad CRC'
    if kind == b'IHDR':
        width, height, depth, colour = struct.unpack('>IIBB', body[:10])
        size = (width, height, {2: 3, 6: 4}[colour])
    if kind == b'IDAT':
        idat += body
    pos += 12 + length
    if kind == b'IEND':
        break
width, height, channels = size
assert len(zlib.decompress(idat)) == height * (1 + width * channels), 'rows do not add up'
print('%dx%d' % (width, height))
)";

TEST(PlayTest, EachPlayedLevelWritesAPictureThatOpensAndTheNextRunsGalleryShowsThem) {
    TempDir data;
    RunResult first = RunGame({"--log-level", "warning", "--data-dir", data.Path().string(), "play", "--levels", "3"},
                              data.Path() / "first.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    for (const char* picture : {"Doll_L1.png", "Doll_L2.png", "Doll_L3.png"}) {
        SCOPED_TRACE(picture);
        ASSERT_TRUE(std::filesystem::exists(data.Path() / picture)) << first.output;
        RunResult decoded = RunProgram("python3", {"-c", kPngCheck, (data.Path() / picture).string()},
                                       data.Path() / "decoded.txt", data.Path() / "decoder.txt");
        EXPECT_EQ(decoded.exitCode, 0) << ReadFile(data.Path() / "decoder.txt");
        EXPECT_EQ(decoded.output, "320x320\n");
    }
    RunResult second = RunGame({"--log-level", "info", "--data-dir", data.Path().string(), "play", "--levels", "1"},
                               data.Path() / "second.txt", data.Path() / "log.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::string log = ReadFile(data.Path() / "log.txt");
    EXPECT_NE(log.find("Gallery shows pictures: Doll_L1.png Doll_L2.png Doll_L3.png\n"), std::string::npos) << log;
}

// A player with money buys items on the clothing steps; what she bought is stored unlocked, and the next run
// shows it without a lock, so she is never asked to pay for it again.
TEST(PlayTest, WhatThePlayerBuysStaysUnlockedInTheNextRun) {
    TempDir data;
    std::ofstream(data.Path() / "prefs.json") << R"({"Balance":{"int":5000}})";
    RunResult first = RunGame({"--log-level", "error", "--data-dir", data.Path().string(), "play", "--levels", "2"},
                              data.Path() / "first.txt");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // "Level 1 | step 2 CustomizeHair | played, ... | bought item 4 for 300 | balance 4700" -> ("hair", 3)
    auto bought = [](const std::string& output) {
        std::vector<std::pair<std::string, int>> items;
        for (const std::string& line : Lines(output)) {
            const std::optional<long> item = NumberAfter(line, "| bought item ");
            if (!item) continue;
            for (const char* kind : {"Hair", "Top", "Shoe", "Jewelry"})
                if (line.find(std::string(" Customize") + kind + " |") != std::string::npos)
                    items.emplace_back(kind, static_cast<int>(*item) - 1);
        }
        return items;
    };
    const auto firstBought = bought(first.output);
    ASSERT_FALSE(firstBought.empty()) << first.output;
    Engine::Json prefs = Engine::Json::parse(ReadFile(data.Path() / "prefs.json"), nullptr, false);
    ASSERT_FALSE(prefs.is_discarded());
    Engine::Json locks = Engine::Json::parse(prefs["ItemLockedList"]["string"].get<std::string>(), nullptr, false);
    ASSERT_FALSE(locks.is_discarded());
    for (const auto& [kind, index] : firstBought) {
        std::string list = kind + "LockedList";
        list[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(list[0])));
        EXPECT_FALSE(locks[list][static_cast<size_t>(index)].get<bool>()) << kind << " " << index + 1 << " stored";
    }
    RunResult second = RunGame({"--log-level", "error", "--data-dir", data.Path().string(), "play", "--levels", "2"},
                               data.Path() / "second.txt");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const auto& item : bought(second.output))
        EXPECT_EQ(std::count(firstBought.begin(), firstBought.end(), item), 0)
            << item.first << " " << item.second + 1 << " bought twice:\n" << second.output;
}

// With --screenshots every step that was seen leaves a picture of the main camera's view, named by level and step.
TEST(PlayTest, ScreenshotsShowEachStepThatWasSeen) {
    TempDir data;
    RunResult run = RunGame({"--log-level", "error", "--data-dir", data.Path().string(), "play", "--levels", "1",
                             "--screenshots"},
                            data.Path() / "stdout.txt");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int steps = 0;
    for (const std::string& line : Lines(run.output)) {
        // "Level 1 | step 2 CustomizeHair | played, ..."
        if (line.rfind("Level 1 | step ", 0) != 0 || line.find("passed unseen") != std::string::npos) continue;
        const long index = NumberAfter(line, "| step ").value_or(-1);
        const size_t nameAt = line.find(' ', line.find("| step ") + 7) + 1;
        const std::string name = line.substr(nameAt, line.find(" |", nameAt) - nameAt);
        char file[128];
        std::snprintf(file, sizeof file, "L01_%02ld_%s.png", index, name.c_str());
        const std::filesystem::path picture = data.Path() / "screenshots" / file;
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::exists(picture)) << run.output;
        RunResult decoded = RunProgram("python3", {"-c", kPngCheck, picture.string()}, data.Path() / "decoded.txt",
                                       data.Path() / "decoder.txt");
        EXPECT_EQ(decoded.exitCode, 0) << ReadFile(data.Path() / "decoder.txt");
        EXPECT_EQ(decoded.output, "540x960\n");
        ++steps;
    }
    EXPECT_GT(steps, 3) << run.output;
}

}  // namespace
