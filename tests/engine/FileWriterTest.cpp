// The writer holding its work for lent time: a held job's bytes are made when time is lent, when something waits
// for the write, or when it was held for the longest hold; nothing held is ever lost.
#include "engine/AtomicFile.h"
#include "engine/FileWriter.h"
#include "engine/FolderHandle.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace Engine;
using Glimmora::Testing::TempDir;
using namespace std::chrono_literals;

namespace {

class FileWriterTest : public ::testing::Test {
protected:
    std::shared_ptr<const FolderHandle> Folder() {
        std::string error;
        int code = 0;
        return FolderHandle::Open(folder.Path(), false, &error, &code);
    }
    /// A job whose bytes say so when they are made.
    FileWriter::Ticket Start(FileWriter& writer, const char* name) {
        // The job keeps this and the bare name pointer until its bytes are made, which can be as
        // late as the end of the writer. The writers are locals of the test bodies, so the fixture
        // outlives them, and the names are literals.
        return writer.Start(Folder(), name, [this, name] {
            ++made;
            return std::string(name);
        });
    }
    std::string OnDisk(const char* name) const { return ReadWholeFile(folder.Path() / name).bytes; }

    TempDir folder;
    // Atomic because a job can run off the test's thread.
    std::atomic<int> made = 0;
};

TEST_F(FileWriterTest, AHeldJobIsMadeInLentTimeOrWhenSomethingWaitsForIt) {
    FileWriter writer;
    writer.HoldForLentTime(true, 1h);
    const FileWriter::Ticket first = Start(writer, "first");
    // Time for a writer that ignores the hold to give itself away; the hour keeps the longest hold
    // out of play.
    std::this_thread::sleep_for(30ms);
    EXPECT_FALSE(writer.Produced(first));
    EXPECT_EQ(made, 0);

    EXPECT_TRUE(writer.Lend(std::chrono::steady_clock::now() + 10s));
    EXPECT_TRUE(writer.Produced(first));
    EXPECT_TRUE(writer.Wait(first).ok);
    EXPECT_EQ(OnDisk("first"), "first");

    const FileWriter::Ticket second = Start(writer, "second");
    const FileWriter::Ticket third = Start(writer, "third");
    EXPECT_TRUE(writer.Wait(third).ok) << "waiting for a write lifts the hold of it and of those before it";
    EXPECT_TRUE(writer.Produced(second));
    EXPECT_TRUE(writer.Wait(second).ok);
    EXPECT_EQ(OnDisk("third"), "third");

    EXPECT_TRUE(writer.Lend(std::chrono::steady_clock::now() + 10s)) << "nothing queued: nothing to wait for";
}

TEST_F(FileWriterTest, AHeldJobIsMadeOnceHeldForTheLongestHold) {
    FileWriter writer;
    writer.HoldForLentTime(true, 20ms);
    const FileWriter::Ticket ticket = Start(writer, "late");
    // Polls for up to 5 s (1000 * 5 ms) and stops as soon as the bytes exist. With no Lend or Wait
    // before it, the 20 ms limit is what has to end the hold.
    for (int i = 0; i < 1000 && !writer.Produced(ticket); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(writer.Produced(ticket));
    EXPECT_TRUE(writer.Wait(ticket).ok);
}

TEST_F(FileWriterTest, HeldJobsAreWrittenWhenTheWriterEndsOrStopsHolding) {
    {
        FileWriter writer;
        writer.HoldForLentTime(true, 1h);
        // The ticket is dropped, so it is the end of the writer's scope that must get the file
        // written before it is read below.
        Start(writer, "atEnd");
    }
    EXPECT_EQ(OnDisk("atEnd"), "atEnd");

    FileWriter writer;
    writer.HoldForLentTime(true, 1h);
    const FileWriter::Ticket ticket = Start(writer, "released");
    writer.HoldForLentTime(false);
    for (int i = 0; i < 1000 && !writer.Produced(ticket); ++i) std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(writer.Produced(ticket));
    EXPECT_TRUE(writer.Wait(ticket).ok);
    // One job from each writer; a job made twice would count 3.
    EXPECT_EQ(made, 2);
}

}  // namespace
