/*
 * Drives the Files calls on a real temporary data folder and checks their results together with
 * the lines they log and what is on disk afterwards. SetUp plants links that lead into and out of
 * the data folder, and the tests pass names through them. A second temporary folder stands for
 * everything outside; its entries are listed before and after calls that must not reach it. Names
 * that would leave are refused with a warning, and ordinary misses such as a stamp of a missing
 * file stay silent. The last tests swap or remove the data folder itself between calls.
 */
#include "engine/AtomicFile.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace Engine;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TempDir;
namespace fs = std::filesystem;

namespace {

class FilesTest : public EngineTest {
protected:
    // Leaves one real folder, "sub", and three links: "in" leads to "sub", "out" to the outside
    // folder and "outfile" to the file "secret" in it. Listings of the data folder are compared
    // whole, so an entry added here changes what ReadWriteAndFolders must expect.
    void SetUp() override {
        // Paths compare by their spelling, so root has to be absolute and free of "." parts to
        // equal what Resolve returns.
        root = fs::absolute(dataDir.Path()).lexically_normal();
        fs::create_directories(root / "sub");
        fs::create_directories(outside.Path() / "folder");
        ASSERT_TRUE(WriteFileAtomically(outside.Path() / "secret", "keep"));
        fs::create_directory_symlink(outside.Path(), root / "out");
        fs::create_symlink(outside.Path() / "secret", root / "outfile");
        fs::create_directory_symlink(root / "sub", root / "in");
    }

    // Paths relative to the outside folder, sorted because a directory iterator promises no order.
    // Right after SetUp this gives "folder" and "secret". Names alone do not show changed
    // contents, so the bytes of "secret" need a check of their own.
    std::vector<std::string> OutsideEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(outside.Path()))
            names.push_back(entry.path().lexically_relative(outside.Path()).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir outside;
    fs::path root;
};

TEST_F(FilesTest, NamesResolveInsideTheDataFolder) {
    struct Case {
        std::string name;
        std::string inside;  // where it lands, relative to the data folder
    };
    // Two dots count as a step out only when they are a whole part of the path, so "..hidden" and
    // "a..b/c" pass. Both "" and "." mean the data folder itself. An absolute name is taken when
    // it lies inside, and a link that stays inside keeps its own spelling: "in/x.txt" does not
    // turn into "sub/x.txt". Most of these files do not exist, and Resolve does not ask for them.
    const Case cases[] = {
        {"Doll_L1.png", "Doll_L1.png"},
        {"DollVisualData/3/Textures/", "DollVisualData/3/Textures"},
        {"./SavedTextureData/tempSave_0", "SavedTextureData/tempSave_0"},
        {"a b/ü.txt", "a b/ü.txt"},
        {"..hidden", "..hidden"},
        {"a..b/c", "a..b/c"},
        {"", ""},
        {".", ""},
        {(root / "abs.txt").string(), "abs.txt"},
        {root.string() + "/", ""},
        {"in/x.txt", "in/x.txt"},
        {"sub//double", "sub/double"},
    };
    LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<fs::path> resolved = Files::Resolve(c.name);
        ASSERT_TRUE(resolved.has_value());
        // The empty case is split off because root / "" ends in a separator and so differs from
        // root.
        EXPECT_EQ(*resolved, c.inside.empty() ? root : root / c.inside);
    }
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(Files::PersistentDataPath(), root);
}

TEST_F(FilesTest, NamesThatWouldLeaveTheDataFolderAreRefusedByEveryCall) {
    struct Case {
        std::string name;
        const char* reason;
    };
    // Shares all of root's characters: for a root /t/data this is /t/data2/x. A check that
    // compares plain text prefixes would take it for a name inside.
    const std::string sibling = (root.parent_path() / (root.filename().string() + "2") / "x").string();
    // A ".." part is refused even where the path would end up inside again, as in "sub/../x". The
    // last name gives its length, 7, since a string built from the bare literal would stop at the
    // NUL and be just "a". It also holds a "..", yet the NUL is the reason that must be reported.
    const Case cases[] = {
        {"/etc/passwd", "it is an absolute path outside the data folder"},
        {sibling, "it is an absolute path outside the data folder"},
        {root.string() + "/../x", "it is an absolute path outside the data folder"},
        {"..", "it steps out with \"..\""},
        {"../x", "it steps out with \"..\""},
        {"sub/../../x", "it steps out with \"..\""},
        {"sub/../x", "it steps out with \"..\""},
        {"in/../../x", "it steps out with \"..\""},
        {"out", "a link leads outside the data folder"},
        {"out/secret", "a link leads outside the data folder"},
        {"out/folder/new", "a link leads outside the data folder"},
        {"outfile", "a link leads outside the data folder"},
        {std::string("a\0/../x", 7), "it contains a NUL character"},
    };
    // Each entry turns its call into one bool that is true when the call found or changed
    // something, so a refusal reads as false for all of them. One entry asks for a new folder
    // below the refused name, which must not get through either.
    const std::function<bool(const std::string&)> calls[] = {
        [](const std::string& n) { return Files::Read(n).has_value(); },
        [](const std::string& n) { return Files::Write(n, "overwritten"); },
        [](const std::string& n) { return Files::FileExists(n); },
        [](const std::string& n) { return Files::Stamp(n).has_value(); },
        [](const std::string& n) { return Files::DirectoryExists(n); },
        [](const std::string& n) { return Files::CreateDirectory(n + "/made"); },
        [](const std::string& n) { return Files::CreateDirectory(n); },
        [](const std::string& n) { return Files::DeleteDirectory(n, true); },
        [](const std::string& n) { return Files::DeleteFile(n); },
        [](const std::string& n) { return !Files::ListFiles(n).empty() || !Files::ListDirectories(n).empty(); },
    };
    const std::vector<std::string> before = OutsideEntries();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = "Refused the path '" + c.name + "': " + c.reason;
        {
            // Resolve alone logs exactly one line, with the name and the reason in full. The block
            // ends this capture before the loop below opens its own.
            LogCapture capture;
            EXPECT_FALSE(Files::Resolve(c.name).has_value());
            EXPECT_EQ(capture.Count(line), 1);
            EXPECT_EQ(capture.Lines().size(), 1u);
        }
        for (size_t i = 0; i < std::size(calls); ++i) {
            SCOPED_TRACE(i);
            LogCapture capture;
            EXPECT_FALSE(calls[i](c.name));
            // The first line is enough here: the listing entry makes two calls, so it can log
            // twice, and the "/made" entry passes a longer name than the one in the expected line.
            ASSERT_FALSE(capture.Lines().empty());
            EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
            EXPECT_TRUE(capture.Lines()[0].text.starts_with("Refused the path '")) << capture.Lines()[0].text;
        }
    }
    EXPECT_EQ(OutsideEntries(), before);
    // A write through "outfile" would leave the list of names as it was; the bytes would show it.
    EXPECT_EQ(ReadWholeFile(outside.Path() / "secret").bytes, "keep");
}

TEST_F(FilesTest, AStampTellsWhichRegularFileANameLeadsTo) {
    ASSERT_TRUE(Files::Write("a.png", "four"));
    ASSERT_TRUE(Files::Write("sub/b.png", "seven!!"));
    fs::create_symlink(root / "a.png", root / "link.png");
    // A FIFO exists under its name but is not a regular file, so it must get no stamp.
    ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
    struct Case {
        std::string name;
        std::optional<int64_t> size;  // none: no stamp
    };
    // "link.png" has the size of the file it leads to, 4, not the length of the link's own text.
    const Case cases[] = {
        {"a.png", 4}, {"sub/b.png", 7}, {"in/b.png", 7}, {"link.png", 4},
        {"missing.png", std::nullopt}, {"sub", std::nullopt}, {"fifo", std::nullopt}, {"sub/missing", std::nullopt},
    };
    LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FileStamp> stamp = Files::Stamp(c.name);
        // An assertion that stops the test, so that c.size is known to hold a value when it is
        // read below.
        ASSERT_EQ(stamp.has_value(), c.size.has_value());
        if (stamp) {
            EXPECT_EQ(stamp->size, *c.size);
        }
    }
    EXPECT_TRUE(capture.Lines().empty());
    // Asked all at once (bare names take one read of the folder's entries), each name gets its own answer.
    std::vector<std::string> names;
    for (const Case& c : cases) names.push_back(c.name);
    // A refused name in the middle of the work must give an empty answer at its own place and
    // leave the others where they are.
    names.push_back("../a.png");
    const std::vector<std::optional<FileStamp>> stamps = Files::Stamps(names);
    ASSERT_EQ(stamps.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(stamps[i], Files::Stamp(names[i])) << names[i];
    // Two lines: one from Stamps and one from the single Stamp call that the loop compares it
    // with.
    EXPECT_EQ(capture.Count("Refused the path '../a.png': it steps out with \"..\""), 2);
    EXPECT_EQ(Files::Stamps({"a.png"}), (std::vector<std::optional<FileStamp>>{Files::Stamp("a.png")}));
    EXPECT_EQ(Files::Stamp("link.png"), Files::Stamp("a.png"));
    const std::optional<FileStamp> before = Files::Stamp("a.png");
    // The new text is one byte longer, 5 against 4, so the stamp differs by its size even if both
    // writes fall on the same clock reading.
    ASSERT_TRUE(Files::Write("a.png", "five!"));
    EXPECT_NE(Files::Stamp("a.png"), before);
}

TEST_F(FilesTest, ReadWriteAndFolders) {
    LogCapture capture;
    ASSERT_TRUE(Files::CreateDirectory("DollVisualData/3/Textures"));
    EXPECT_TRUE(Files::DirectoryExists("DollVisualData/3"));
    EXPECT_TRUE(Files::CreateDirectory("DollVisualData/3/Textures")) << "already there is fine";

    // The length is given because the bytes hold a NUL; without it the string would end after
    // "PNG" and the test would miss a call that cuts there.
    ASSERT_TRUE(Files::Write("DollVisualData/3/Textures/tempSave_0", std::string("\x89PNG\0\x01", 6)));
    EXPECT_EQ(Files::Read("DollVisualData/3/Textures/tempSave_0"), std::string("\x89PNG\0\x01", 6));
    ASSERT_TRUE(Files::Write("DollVisualData/3/Textures/tempSave_0", "second"));
    EXPECT_EQ(Files::Read("DollVisualData/3/Textures/tempSave_0"), "second");
    EXPECT_TRUE(Files::FileExists("DollVisualData/3/Textures/tempSave_0"));
    EXPECT_FALSE(Files::FileExists("DollVisualData/3")) << "a folder is not a file";
    EXPECT_FALSE(Files::DirectoryExists("DollVisualData/3/Textures/tempSave_0"));
    EXPECT_TRUE(Files::Write("in/through-link.txt", "ok"));
    EXPECT_TRUE(fs::exists(root / "sub" / "through-link.txt"));

    // Written out of order on purpose for the listing check: the result has to come from sorting,
    // not from the order of creation.
    for (const char* name : {"Doll_L10.png", "Doll_L2.png", "Doll_L1_Fantasy.png", "Doll_L1.png"})
        ASSERT_TRUE(Files::Write(name, name));
    ASSERT_TRUE(Files::CreateDirectory("Level 10"));
    ASSERT_TRUE(Files::CreateDirectory("Level 2"));
    // Runs of digits sort by their value, so L2 comes before L10, where a plain text sort would
    // put L10 first. "outfile" is left out because its link leads outside.
    EXPECT_EQ(Files::ListFiles(""),
              (std::vector<std::string>{"Doll_L1.png", "Doll_L1_Fantasy.png", "Doll_L2.png", "Doll_L10.png"}));
    // "in" counts as a folder since its link ends in one inside, while "out" is left out without a
    // warning. Capitals sort before small letters, which puts "Level 10" ahead of "in".
    EXPECT_EQ(Files::ListDirectories(""),
              (std::vector<std::string>{"DollVisualData", "Level 2", "Level 10", "in", "sub"}));
    EXPECT_TRUE(Files::ListFiles("no such folder").empty());
    EXPECT_TRUE(capture.Lines().empty());

    EXPECT_TRUE(Files::DeleteFile("Doll_L2.png"));
    EXPECT_FALSE(Files::FileExists("Doll_L2.png"));
    // Deleting is judged by the end state, so a file that is already gone is a success and logs
    // nothing.
    EXPECT_TRUE(Files::DeleteFile("Doll_L2.png")) << "already gone";
    // "Level 2" is empty and goes without recursion; "DollVisualData" still holds a file and needs
    // the flag.
    EXPECT_TRUE(Files::DeleteDirectory("Level 2"));
    EXPECT_TRUE(Files::DeleteDirectory("DollVisualData", true));
    EXPECT_FALSE(Files::DirectoryExists("DollVisualData"));
    EXPECT_TRUE(Files::DeleteFile("in")) << "a link is deleted, not what it points to";
    EXPECT_TRUE(fs::is_directory(root / "sub"));
    EXPECT_TRUE(capture.Lines().empty());
    // No write may leave an entry with ".tmp-" in its name behind. This looks at the top of the
    // data folder, not into its subfolders.
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

TEST_F(FilesTest, AFileReadsWholeWhateverItsSize) {
    // Around the sizes a read is planned by: none, the first read's room, the growth step, and past the most
    // a file's own size may reserve.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537},
                              (size_t{16} << 20) + 3}) {
        SCOPED_TRACE(size);
        std::string bytes(size, '\0');
        // The first term alone repeats after 256 bytes, so a 64 KiB block read twice or skipped
        // could pass unseen. The second term moves the pattern by 261 or 262 from one such block
        // to the next, which is 5 or 6 in a byte.
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 131 + i / 251);
        ASSERT_TRUE(Files::Write("sized.bin", bytes));
        const std::optional<std::string> read = Files::Read("sized.bin");
        ASSERT_TRUE(read.has_value());
        // Compared inside EXPECT_TRUE so that a failure prints a size and not 16 MiB of bytes.
        EXPECT_TRUE(*read == bytes) << "read " << read->size() << " bytes";
    }
}

TEST_F(FilesTest, FailuresAreReportedAndChangeNothing) {
    ASSERT_TRUE(Files::Write("Doll_L1.png", "old"));
    ASSERT_TRUE(Files::CreateDirectory("Full/inner"));
    ASSERT_EQ(::mkfifo((root / "Doll_L2.png").c_str(), 0644), 0);
    struct Case {
        const char* what;
        std::function<bool()> call;
        // Null where the wording is left open; the row then asks for one warning of whatever text.
        const char* line;
    };
    // The rows run in order on the same files, and no row may succeed, so each finds the folder as
    // it was prepared. The data folder is refused with recursion switched on, which shows that its
    // contents are not what stops the deletion.
    const Case cases[] = {
        {"read a missing file", [] { return Files::Read("nothing.png").has_value(); },
         "Could not read 'nothing.png': no such file"},
        {"read a folder", [] { return Files::Read("Full").has_value(); }, "Could not read 'Full': not a regular file"},
        {"read a FIFO, which would wait for a writer for ever", [] { return Files::Read("Doll_L2.png").has_value(); },
         "Could not read 'Doll_L2.png': not a regular file"},
        {"write into a missing folder", [] { return Files::Write("missing/Doll_L1.png", "new"); }, nullptr},
        {"write over a folder", [] { return Files::Write("Full", "new"); }, nullptr},
        {"folder where a file is", [] { return Files::CreateDirectory("Doll_L1.png/x"); }, nullptr},
        {"delete a full folder without recursion", [] { return Files::DeleteDirectory("Full"); }, nullptr},
        {"delete a file as a folder", [] { return Files::DeleteDirectory("Doll_L1.png"); },
         "Could not delete the folder 'Doll_L1.png': it is not a folder"},
        {"delete a folder as a file", [] { return Files::DeleteFile("Full"); },
         "Could not delete the file 'Full': it is a folder"},
        {"delete the data folder", [] { return Files::DeleteDirectory("", true); },
         "Refused the path '': the data folder itself is not deleted"},
        {"delete the data folder by its path", [this] { return Files::DeleteDirectory(root.string(), true); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture capture;
        EXPECT_FALSE(c.call());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        if (c.line) {
            EXPECT_EQ(capture.Lines()[0].text, c.line);
        }
    }
    EXPECT_EQ(Files::Read("Doll_L1.png"), "old");
    EXPECT_FALSE(Files::FileExists("Doll_L2.png")) << "a FIFO is no file to read";
    EXPECT_TRUE(Files::DirectoryExists("Full/inner"));
    // The failed write must not have made the folder it lacked.
    EXPECT_FALSE(fs::exists(root / "missing"));
}

TEST_F(FilesTest, ADataFolderSwappedForALinkCannotRedirectWhatFollows) {
    // Has to come before the swap: it puts the data folder to use while its path still leads to
    // it.
    ASSERT_TRUE(Files::Write("Doll_L1.png", "first"));
    const fs::path moved = root.string() + "-moved";
    fs::rename(root, moved);
    fs::create_directory_symlink(outside.Path(), root);
    const std::vector<std::string> before = OutsideEntries();

    // From here on the calls must follow the folder that was in use, now at its moved path, and
    // not the link that has taken its name.
    EXPECT_TRUE(Files::Write("Doll_L1.png", "second"));
    EXPECT_TRUE(Files::CreateDirectory("DollVisualData/1"));
    EXPECT_EQ(Files::Read("Doll_L1.png"), "second");
    EXPECT_TRUE(Files::DeleteFile("Doll_L1.png"));
    EXPECT_EQ(OutsideEntries(), before) << "nothing reached the folder the link leads to";
    EXPECT_TRUE(fs::is_directory(moved / "DollVisualData" / "1"));
    EXPECT_FALSE(fs::exists(moved / "Doll_L1.png"));
    // The link goes first, because a folder cannot be renamed onto something that is not a folder.
    // Moving the folder back restores the path the fixture knows; the checks above do not stop the
    // test, so this runs even when one of them fails.
    fs::remove(root);
    fs::rename(moved, root);
}

TEST_F(FilesTest, AWriteCreatesAMissingDataFolder) {
    // Takes the planted links away without following them. The data folder itself is made again by
    // a write, unlike a missing folder below it, which makes the write fail.
    fs::remove_all(root);
    EXPECT_TRUE(Files::Write("first.txt", "hello"));
    EXPECT_EQ(Files::Read("first.txt"), "hello");
}

}  // namespace
