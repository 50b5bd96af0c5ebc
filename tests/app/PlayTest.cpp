// The game's main job, end to end: the scripted player plays whole levels through the input layer alone.
#include "engine/Json.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Glimmora::Testing::TempDir;

struct RunResult {
    int exitCode = -1;
    std::string output;
};

// Runs the game binary with `args` (no shell), its standard output captured in a file.
RunResult RunGame(const std::vector<std::string>& args, const std::filesystem::path& outputFile) {
    std::vector<std::string> argv{GLIMMORA_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    RunResult result;
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) return result;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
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

}  // namespace
