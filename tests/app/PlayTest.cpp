// The game's main job, end to end: the scripted player plays whole levels through the input layer alone.
#include "engine/Json.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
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

// Runs the game binary with `args` (no shell), its standard output (and error) captured in a file.
RunResult RunGame(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                  const std::filesystem::path& errorFile = {}) {
    std::vector<std::string> argv{GLIMMORA_BINARY};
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
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) != 0) return result;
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

// Playing on is fine; ending as if the progress were kept is not.
TEST(PlayTest, ARunWhoseProgressCannotBeStoredSaysSoAndFails) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;  // given the data folder
        const char* reason;
    };
    const Case cases[] = {
        {"the data folder is a file", [](const std::filesystem::path& dir) {
             std::filesystem::remove_all(dir);
             std::ofstream(dir) << "not a folder";
         }, "open the folder: Not a directory"},
        {"the preferences are a FIFO", [](const std::filesystem::path& dir) {
             ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0644), 0);
         }, "could not be read (not a regular file) and is not overwritten"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir out;
        TempDir data;
        c.spoil(data.Path());
        RunResult run = RunGame({"--log-level", "off", "--data-dir", data.Path().string(), "play", "--levels", "1"},
                                out.Path() / "stdout.txt", out.Path() / "stderr.txt");
        EXPECT_NE(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("Played "), std::string::npos) << run.output;
        EXPECT_NE(run.errors.find("Progress is not saved: '" + (data.Path() / "prefs.json").string() + "'"),
                  std::string::npos)
            << run.errors;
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

}  // namespace
