// Files written behind the frame: whoever looks at such a file sees it written, quitting leaves it on the disk,
// and a write that fails is reported.
#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/ImageConversion.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Texture2D.h"
#include "engine/WriteBehind.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace Engine;
using Glimmora::Testing::EngineTest;
namespace fs = std::filesystem;

namespace {

/// Holds the writer inside its job until opened, so a write is surely on its way when the test looks.
class Gate {
public:
    // A test that ends early must not leave the writer waiting, so the gate opens here too. The
    // join is required: destroying a thread that is still joinable ends the program.
    ~Gate() {
        Open();
        if (opener.joinable()) opener.join();
    }
    // Makes a job that blocks until the gate is open and then hands over the bytes. It keeps a
    // pointer to this gate, so the gate has to live until the job has run.
    std::function<std::string()> Bytes(std::string bytes) {
        return [this, bytes = std::move(bytes)] {
            std::unique_lock lock(mutex);
            // The flag covers a gate opened before the writer gets here, when the notification has
            // already passed with nobody waiting, and it also guards against spurious wakeups.
            opened.wait(lock, [this] { return isOpen; });
            return bytes;
        };
    }
    void Open() {
        std::lock_guard lock(mutex);
        isOpen = true;
        opened.notify_all();
    }
    /// Opens from another thread a little later, while the main thread is busy with what it was asked.
    void OpenSoon() {
        // Call this at most once per gate: assigning over a thread that is still joinable ends the
        // program.
        opener = std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Open();
        });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false;
    std::thread opener;
};

class WriteBehindTest : public EngineTest {
protected:
    fs::path Root() const { return fs::absolute(dataDir.Path()); }
    std::string OnDisk(const std::string& name) const {
        FileRead read = ReadWholeFile(Root() / name);
        return read.status == FileRead::Status::Ok ? read.bytes : "<none>";
    }
};

TEST_F(WriteBehindTest, WhoeverLooksAtAFileOnItsWaySeesItWritten) {
    struct Case {
        const char* name;
        std::function<void()> look;  // runs while "pics/Doll.png" is on its way
        const char* afterwards;      // the file once every write ended
    };
    const Case cases[] = {
        {"a read gets the new bytes", [] { EXPECT_EQ(Files::Read("pics/Doll.png").value_or("<none>"), "new"); },
         "new"},
        {"the file exists", [] { EXPECT_TRUE(Files::FileExists("pics/Doll.png")); }, "new"},
        {"its folder lists it", [] { EXPECT_EQ(Files::ListFiles("pics"), std::vector<std::string>{"Doll.png"}); },
         "new"},
        {"a direct write lands after it", [] { EXPECT_TRUE(Files::Write("pics/Doll.png", "direct")); }, "direct"},
        {"a deleted file stays deleted", [] { EXPECT_TRUE(Files::DeleteFile("pics/Doll.png")); }, "<none>"},
        {"a deleted folder stays deleted", [] { EXPECT_TRUE(Files::DeleteDirectory("pics", true)); }, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty folder, since the previous one removed it at its end.
        ASSERT_TRUE(Files::CreateDirectory("pics"));
        Gate gate;
        ASSERT_TRUE(Files::WriteLater("pics/Doll.png", gate.Bytes("new")));
        ASSERT_TRUE(Files::IsWritePending("pics/Doll.png"));
        EXPECT_EQ(OnDisk("pics/Doll.png"), "<none>") << "the frame did not wait for the disk";
        // This has to come before the look: a read, for instance, can only return "new" after the
        // gate opens, so opening it afterwards on this thread would be too late.
        gate.OpenSoon();
        c.look();
        // Waiting for the writer makes the check below final: a late write that brought a deleted
        // file back would be seen.
        runtime->Service<WriteBehind>().Finish();
        EXPECT_EQ(OnDisk("pics/Doll.png"), c.afterwards);
        EXPECT_FALSE(Files::IsWritePending("pics/Doll.png"));
        // The result is not checked because one of the cases has already deleted the folder.
        Files::DeleteDirectory("pics", true);
    }
}

TEST_F(WriteBehindTest, StampsAskedTogetherSeeAFileOnItsWayAsWritten) {
    Gate gate;
    ASSERT_TRUE(Files::WriteLater("Doll_L1.png", gate.Bytes("new")));
    ASSERT_TRUE(Files::IsWritePending("Doll_L1.png"));
    gate.OpenSoon();
    // Answers come in the order of the names asked: the file that was never written has no stamp,
    // and the pending one has the size of "new", 3 bytes.
    const std::vector<std::optional<FileStamp>> stamps = Files::Stamps({"Doll_L2.png", "Doll_L1.png"});
    ASSERT_EQ(stamps.size(), 2u);
    EXPECT_FALSE(stamps[0].has_value());
    ASSERT_TRUE(stamps[1].has_value()) << "the folder's entries were read before the write landed";
    EXPECT_EQ(stamps[1]->size, 3);
}

TEST_F(WriteBehindTest, AWriteOnItsWayIsKnownUnderEveryNameThatReachesItAndNoOther) {
    ASSERT_TRUE(Files::CreateDirectory("pics/old"));
    Gate gate;
    // The gate stays closed during the first round of checks, so the write cannot land between two
    // names and change the answers.
    ASSERT_TRUE(Files::WriteLater("pics/Doll.png", gate.Bytes("new")));
    const std::string inside = Files::PersistentDataPath().string();
    struct Case {
        std::string name;
        bool pending;
    };
    const Case cases[] = {
        {"pics/Doll.png", true},
        {"./pics/Doll.png", true},
        {"pics//Doll.png", true},
        {"pics/./Doll.png", true},
        {inside + "/pics/Doll.png", true},
        {"pics/old/../Doll.png", false},  // refused: ".." is not followed
        {"Doll.png", false},
        {"pics/Doll.png.tmp", false},
        {"other/Doll.png", false},
        {"pics", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::IsWritePending(c.name), c.pending) << '"' << c.name << '"';
    gate.Open();
    runtime->Service<WriteBehind>().Finish();
    // Once the write has landed, the names that reached it must stop reporting it as well.
    for (const Case& c : cases) EXPECT_FALSE(Files::IsWritePending(c.name)) << '"' << c.name << '"';
}

TEST_F(WriteBehindTest, WritesOfOneFileLandInTheOrderTheyWereHanded) {
    // Each job owns a copy of its text. With three writes to one name, the one handed last must be
    // what remains.
    for (const char* bytes : {"first", "second", "third"})
        ASSERT_TRUE(Files::WriteLater("Doll.png", [text = std::string(bytes)] { return text; }));
    Frames(1);
    EXPECT_EQ(Files::Read("Doll.png").value_or("<none>"), "third");
}

TEST_F(WriteBehindTest, QuittingAndGoingToTheBackgroundLeaveEveryWriteOnTheDisk) {
    struct Case {
        const char* name;
        std::function<void(Runtime&)> leave;
    };
    const Case cases[] = {
        {"quit", [](Runtime& r) { r.Quit(); }},
        {"background", [](Runtime& r) { r.EnterBackground(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case quit its runtime or sent it to the background, so each case gets a new
        // one.
        StartRuntime(dataDir.Path());
        Gate gate;
        ASSERT_TRUE(Files::WriteLater("Doll_L1.png", gate.Bytes(c.name)));
        // A second write is queued while the first is held at the gate, so leaving has to wait for
        // both, not just for the one in progress.
        ASSERT_TRUE(Files::WriteLater("Doll_L2.png", [] { return std::string("second"); }));
        // The timer starts before leaving because the call itself waits for the writes, and this
        // thread could not open the gate meanwhile.
        gate.OpenSoon();
        c.leave(*runtime);
        EXPECT_EQ(OnDisk("Doll_L1.png"), c.name);
        EXPECT_EQ(OnDisk("Doll_L2.png"), "second");
        EXPECT_EQ(runtime->Service<WriteBehind>().PendingCount(), 0u);
    }
}

TEST_F(WriteBehindTest, AFailedWriteIsLoggedAndKeptUntilTheFileIsWrittenAgain) {
    struct Case {
        const char* name;
        const char* file;
        std::function<std::string()> produce;
        const char* reason;  // the start of why, after the file's name
    };
    const Case cases[] = {
        {"its folder is missing", "missing/Doll.png", [] { return std::string("x"); }, "Could not write 'missing/Doll.png': "},
        {"its bytes cannot be made", "Doll.png", []() -> std::string { throw std::runtime_error("no memory"); },
         "Could not write 'Doll.png': prepare the bytes: no memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime starts with no recorded failures, so the count of one below belongs to
        // this case alone.
        StartRuntime(dataDir.Path());
        LogCapture capture;
        ASSERT_TRUE(Files::WriteLater(c.file, c.produce)) << "handing the write does not wait to know";
        runtime->Service<WriteBehind>().Finish();
        Frames(2);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        // Only the start is compared, because the system's own wording of a missing folder follows
        // the fixed part.
        EXPECT_TRUE(capture.Lines()[0].text.starts_with(c.reason)) << capture.Lines()[0].text;
        const auto& failures = runtime->Service<WriteBehind>().Failures();
        ASSERT_EQ(failures.size(), 1u);
        // The failure is kept under the name the caller gave, not under a full path.
        EXPECT_EQ(failures.begin()->first, c.file);

        // Removes the cause of the first case's failure; the second case does not need the folder.
        Files::CreateDirectory("missing");
        ASSERT_TRUE(Files::WriteLater(c.file, [] { return std::string("landed"); }));
        // Quitting waits for the new write, whose success clears the failure recorded under the
        // same name.
        runtime->Quit();
        EXPECT_TRUE(runtime->Service<WriteBehind>().Failures().empty());
        EXPECT_EQ(OnDisk(c.file), "landed");
    }
}

TEST_F(WriteBehindTest, APictureIsWrittenAsItWasWhenHandedWhateverHappensToItAfter) {
    auto* picture = runtime->CreateOwned<Texture2D>(4, 2, TextureFormat::RGBA32);
    const Color32 red{255, 0, 0, 255};
    for (Color32& pixel : picture->EditPixels()) pixel = red;
    picture->Apply();
    ASSERT_TRUE(ImageConversion::WritePNGLater(*picture, "Doll.png"));
    // Painted over and destroyed in the same frame, while the writer may still be encoding.
    for (Color32& pixel : picture->EditPixels()) pixel = Color32{0, 0, 255, 255};
    picture->Apply();
    // The writer therefore cannot rely on the texture's pixels or on the texture itself once the
    // call that handed it over has returned.
    runtime->DestroyObjectAsset(picture);
    Frames(1);

    std::optional<std::string> bytes = Files::Read("Doll.png");
    ASSERT_TRUE(bytes);
    // The 1 by 1 size is only a start: loading resizes the texture to the picture's 4 by 2.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(
        &decoded, std::span(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size())));
    ASSERT_EQ(decoded.Width(), 4);
    ASSERT_EQ(decoded.Height(), 2);
    // PNG is lossless, so the pixels can be compared exactly; a blue one would mean the later
    // painting got into the file.
    for (const Color32& pixel : decoded.RawPixels()) EXPECT_EQ(pixel, red);
}

}  // namespace

// When bytes already written to one file are written under another name, the second name may
// become a hard link to the first file. That holds only if the first file still contains those
// bytes, so each case disturbs it in between and then checks both the content and whether the two
// names share an inode.
TEST_F(WriteBehindTest, BytesWrittenBeforeAreGivenASecondNameOnlyWhileTheirFileStillHoldsThem) {
    // Waits for the write to land, so the next step works on a finished file and not on one still
    // queued.
    auto writeNow = [this](const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(Files::WriteLater(name, [bytes] { return bytes; }));
        runtime->Service<WriteBehind>().Finish();
    };
    // Two names with the same inode number are one file on the disk. A missing file gives 0, which
    // differs from the number of the file that was just written.
    auto inode = [this](const std::string& name) {
        struct stat info {};
        return ::stat((Root() / name).c_str(), &info) == 0 ? info.st_ino : 0;
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path& first)> meanwhile;  // done to the first file before the second write
        bool shared;                                            // the second name is the first file
    };
    const Case cases[] = {
        {"the first file as written", [](const fs::path&) {}, true},
        {"the first file changed in place", [](const fs::path& first) { std::ofstream(first) << "edited"; }, false},
        {"the first file deleted", [](const fs::path& first) { fs::remove(first); }, false},
        {"the first file replaced by a link", [](const fs::path& first) {
             // The file has to go first, because a symbolic link cannot be created under a name
             // that exists.
             fs::remove(first);
             fs::create_symlink("/etc/hostname", first);
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Files::CreateDirectory("a") && Files::CreateDirectory("b"));
        writeNow("a/Hair.png", "picture bytes");
        c.meanwhile(Root() / "a/Hair.png");
        writeNow("b/Hair.png", "picture bytes");
        // Shared or not, the second name must hold the bytes that were handed for it.
        EXPECT_EQ(OnDisk("b/Hair.png"), "picture bytes");
        EXPECT_EQ(inode("b/Hair.png") == inode("a/Hair.png"), c.shared);
        EXPECT_TRUE(Files::ListFiles("b") == std::vector<std::string>{"Hair.png"}) << "a temporary name was left";
        // The same bytes again under a name that holds them already leave the file as it is.
        writeNow("b/Hair.png", "picture bytes");
        EXPECT_EQ(OnDisk("b/Hair.png"), "picture bytes");
        ASSERT_TRUE(Files::DeleteDirectory("a", true) && Files::DeleteDirectory("b", true));
    }

    // Other bytes of the same size are written as themselves.
    ASSERT_TRUE(Files::CreateDirectory("a") && Files::CreateDirectory("b"));
    // Both texts are 11 bytes long, so a comparison by size alone would take them for the same
    // picture.
    writeNow("a/Hair.png", "picture one");
    writeNow("b/Hair.png", "picture two");
    EXPECT_EQ(OnDisk("b/Hair.png"), "picture two");
    EXPECT_NE(inode("b/Hair.png"), inode("a/Hair.png"));
}
