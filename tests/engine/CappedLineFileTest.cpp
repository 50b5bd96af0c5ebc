/*
 * Appends lines to a file of limited size and checks what is on disk after a rotation, a torn
 * line, a write cut short and a path that is no regular file. The tests read the files back by
 * path and not through CappedLineFile, so they see what another program would. Line() makes lines
 * of known length, which lets a test work out beforehand when the limit is passed.
 */
#include "engine/AtomicFile.h"
#include "engine/CappedLineFile.h"
#include "engine/DataFolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

using namespace Engine;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A default line takes 30 bytes with its line end: three make 90, and a fourth would make 120.
constexpr size_t kLimit = 100;

class CappedLineFileTest : public EngineTest {
protected:
    // Each call gives a new object on the same path, so nothing remembered from an earlier append
    // can help it.
    CappedLineFile Events() { return CappedLineFile(runtime->Service<DataFolder>(), "events.jsonl", kLimit); }
    fs::path File() const { return dataDir.Path() / "events.jsonl"; }
    fs::path Older() const { return dataDir.Path() / "events.jsonl.1"; }
    static std::string Text(const fs::path& file) { return ReadWholeFile(file).bytes; }
    // An empty text still creates the file.
    static void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
};

/// A line of `length` bytes (its line end not counted) that names itself.
std::string Line(int n, size_t length = 29) {
    // Two bytes are kept for the closing quote and brace: 29 means 27 and 2. `length` must leave
    // room for the opening part, at least 16 for a one-digit number, or the JSON is cut.
    std::string line = "{\"n\":" + std::to_string(n) + ",\"pad\":\"";
    line.resize(length - 2, '.');
    return line + "\"}";
}

TEST_F(CappedLineFileTest, PastItsLimitTheFileIsRotatedToOneOlderFile) {
    CappedLineFile events = Events();
    std::string expectedOlder;
    std::string expectedCurrent;
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(events.Append(Line(n)));
        const std::string line = Line(n) + "\n";
        if (expectedCurrent.size() + line.size() > kLimit) {
            expectedOlder = expectedCurrent;
            expectedCurrent.clear();
        }
        expectedCurrent += line;
        EXPECT_EQ(Text(File()), expectedCurrent);
        EXPECT_EQ(Text(Older()), expectedOlder);
        EXPECT_LE(fs::file_size(File()), kLimit);
    }
    EXPECT_EQ(Text(Older()), Line(6) + "\n" + Line(7) + "\n" + Line(8) + "\n") << "only one older file is kept";

    std::string error;
    // The line end counts too: 100 bytes and a newline make 101. The refusal comes without a
    // rotation, so the current file keeps its text.
    EXPECT_FALSE(events.Append(std::string(kLimit, 'x'), &error)) << "a line that cannot fit under the limit";
    EXPECT_EQ(error, "the line is longer than the file's limit of 100 bytes");
    EXPECT_EQ(Text(File()), expectedCurrent);
}

TEST_F(CappedLineFileTest, ALineTornByACrashIsCutBeforeTheNextOne) {
    Put(File(), Line(1) + "\n" + "{\"n\":2,\"pa");
    ASSERT_TRUE(Events().Append(Line(3)));
    EXPECT_EQ(Text(File()), Line(1) + "\n" + Line(3) + "\n");
    // With no line end anywhere, the whole content is the torn line and the file is emptied first.
    Put(File(), "{\"n\":");
    ASSERT_TRUE(Events().Append(Line(4)));
    EXPECT_EQ(Text(File()), Line(4) + "\n");
}

// A file size limit is what a filling disk looks like to a writer: a write stops part way.
TEST_F(CappedLineFileTest, AWriteThatStopsPartWayLeavesNoPartOfTheLine) {
    // The file's own limit is set far away, so that only the system's limit can stop the write.
    CappedLineFile events(runtime->Service<DataFolder>(), "events.jsonl", 1 << 20);
    ASSERT_TRUE(events.Append(Line(1)));
    const std::string before = Text(File());
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process; ignored, it lets the write fail with an error.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. Ten of the
    // line's 201 bytes still fit.
    small.rlim_cur = before.size() + 10;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The limit holds for the whole process, so the result is only stored here and checked once
    // the old limit is back.
    bool written = events.Append(Line(2, 200), &error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "write: File too large");
    EXPECT_EQ(Text(File()), before);
    ASSERT_TRUE(events.Append(Line(3)));
    EXPECT_EQ(Text(File()), before + Line(3) + "\n");
}

TEST_F(CappedLineFileTest, WhatIsNotARegularFileIsRefusedWithoutBlockingOrFollowing) {
    TempDir outside;
    const fs::path target = outside.Path() / "elsewhere.jsonl";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a link to a file outside", [&] {
             Put(target, "");
             fs::create_symlink(target, File());
         }, "a symbolic link, not followed"},
        {"a link to nothing yet", [&] { fs::create_symlink(outside.Path() / "new.jsonl", File()); },
         "a symbolic link, not followed"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0); }, "not a regular file"},
        {"a folder", [&] { fs::create_directory(File()); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not its target, and frees the path for the next case.
        fs::remove_all(File());
        c.make();
        std::string error;
        // Opening a FIFO for writing normally waits for a reader, and there is none here, so a
        // blocking open would hang the test.
        EXPECT_FALSE(Events().Append(Line(1), &error));
        EXPECT_EQ(error, c.reason);
    }
    // Neither link was written through: the existing target stays empty and the missing one is not
    // created.
    EXPECT_EQ(Text(target), "");
    EXPECT_FALSE(fs::exists(outside.Path() / "new.jsonl"));
}

}  // namespace
