/*
 * Drives the preference store from both ends: through the static PlayerPrefs calls a game makes
 * and through the bytes of prefs.json in the data folder. A typical case sets values, lets a
 * frame, a Flush, a Quit or the runtime's destruction save them, then builds a new Runtime on the
 * same folder and reads them back. Files are planted by hand only while no runtime is alive, so
 * that a closing save cannot replace them. A LogCapture opened just before the step of interest
 * pins the exact warnings and errors. The last part forks a writer process, kills it at random
 * moments and checks that the file it leaves is whole.
 */
#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace Engine;
using Glimmora::Testing::EngineTest;
using Glimmora::Testing::TempDir;

namespace {

// Passes on the bytes and drops the read status. Where a missing file must be told from an empty
// one, call ReadWholeFile and look at its status, as the crash test does.
std::string ReadText(const std::filesystem::path& file) {
    FileRead read = ReadWholeFile(file);
    return read.bytes;
}

// Writes in place, with binary mode keeping the bytes exactly as given. The stream closes on
// return, so a runtime started next sees the full text.
void WriteText(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Works on the runtime, dataDir and clock of EngineTest. PlayerPrefs calls take no runtime
// argument, so after Restart the same calls reach the new runtime's store.
class PreferencesTest : public EngineTest {
protected:
    std::filesystem::path PrefsFile() const { return dataDir.Path() / "prefs.json"; }
    // Looked up anew on each call because Restart replaces the runtime; a reference taken before a
    // Restart must not be used after it.
    Preferences& Prefs() { return runtime->Service<Preferences>(); }

    /// Ends the runtime as a closed app does and starts a new one on the same data folder.
    void Restart() {
        // Must come before make_unique: assigning over a live pointer would build the new runtime
        // first, and it could read the file before the old one had saved its last changes.
        runtime.reset();
        RuntimeOptions options;
        options.dataDirectory = dataDir.Path();
        // The clock object is shared with the old runtime, so time carries on across the restart
        // instead of beginning again.
        options.clock = clock;
        runtime = std::make_unique<Runtime>(options);
    }
};

// ---- values and their types -----------------------------------------------------------------------------

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    // One way for a session to end before Restart destroys the runtime. The first entry does
    // nothing, which leaves saving entirely to the destructor.
    struct Case {
        const char* how;
        std::function<void(Runtime&)> end;
    };
    const Case ends[] = {
        {"destroyed with unsaved changes", [](Runtime&) {}},
        {"after a frame", [](Runtime& r) { r.Step(); }},
        {"after quitting", [](Runtime& r) { r.Quit(); }},
    };
    for (const Case& end : ends) {
        SCOPED_TRACE(end.how);
        // All three rounds share one data folder, so the values of the previous round must go
        // first or they could hide a failed save.
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("Level", 7);
        // The smallest int, built by subtraction because 2147483648 does not fit an int and
        // negating that literal would give a wider type.
        PlayerPrefs::SetInt("Balance", -2147483647 - 1);
        PlayerPrefs::SetInt("KEYS", 2147483647);
        PlayerPrefs::SetFloat("Volume", 0.1f);
        // Without a stored type this would be hard to tell from the int 3 after a reload; the
        // GetInt check below depends on the difference.
        PlayerPrefs::SetFloat("Whole", 3.0f);
        PlayerPrefs::SetFloat("Tiny", -1.0e-30f);
        // JSON numbers cannot express NaN or the infinities, so this value and the next two need a
        // form of their own in the file.
        PlayerPrefs::SetFloat("Unset", std::numeric_limits<float>::quiet_NaN());
        PlayerPrefs::SetFloat("Far", std::numeric_limits<float>::infinity());
        PlayerPrefs::SetFloat("NearFar", -std::numeric_limits<float>::infinity());
        // Text that is itself JSON. In the raw string the backslashes are literal characters, so
        // each one and each quote has to be escaped once more in the file.
        PlayerPrefs::SetString("ItemLockedList", R"({"list":[{"a":1}],"q":"\"quoted\"\n"})");
        PlayerPrefs::SetString("Name", "Ünïcødé ✓");
        PlayerPrefs::SetString("", "empty key");
        PlayerPrefs::SetString("Blank", "");
        end.end(*runtime);
        Restart();

        // Opened after the restart, so the line count below covers what the reads log and not the
        // shutdown before them.
        LogCapture capture;
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);
        EXPECT_EQ(PlayerPrefs::GetInt("Balance"), -2147483647 - 1);
        EXPECT_EQ(PlayerPrefs::GetInt("KEYS"), 2147483647);
        // Exact comparison on purpose: the decimal text in the file must convert back to the very
        // same float.
        EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.1f);
        EXPECT_EQ(PlayerPrefs::GetFloat("Whole"), 3.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("Whole", -1), -1) << "a float stays a float";
        EXPECT_EQ(PlayerPrefs::GetFloat("Tiny"), -1.0e-30f);
        // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
        EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Unset")));
        EXPECT_EQ(PlayerPrefs::GetFloat("Far"), std::numeric_limits<float>::infinity());
        EXPECT_EQ(PlayerPrefs::GetFloat("NearFar"), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(PlayerPrefs::GetString("ItemLockedList"), R"({"list":[{"a":1}],"q":"\"quoted\"\n"})");
        EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ünïcødé ✓");
        EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
        EXPECT_TRUE(PlayerPrefs::HasKey("Blank"));
        // A stored empty string counts as a value; falling back to the default here would mean it
        // was taken for a missing key.
        EXPECT_EQ(PlayerPrefs::GetString("Blank", "default"), "");
        EXPECT_EQ(capture.Count("Preference 'Whole' holds a float, not an int; using the default"), 1);
        EXPECT_EQ(capture.Lines().size(), 1u);
    }
}

// Seven mistyped reads of three keys must leave three lines. The text of each names the type asked
// for first: 'aText' is read as an int, then as a float, and only the int is mentioned.
TEST_F(PreferencesTest, ReadsOfMissingOrOtherTypedKeysGiveTheDefaultAndWarnOncePerKey) {
    PlayerPrefs::SetInt("anInt", 5);
    PlayerPrefs::SetFloat("aFloat", 2.5f);
    PlayerPrefs::SetString("aText", "x");
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "def"), "def");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_TRUE(capture.Lines().empty()) << "a missing key is normal, not bad data";

    EXPECT_EQ(PlayerPrefs::GetInt("aText", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("aText", 4), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("aFloat", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("anInt", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("aText", 0.5f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("anInt", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("aFloat", "d"), "d");
    EXPECT_EQ(capture.Lines().size(), 3u) << "one warning per key";
    EXPECT_TRUE(capture.Contains("Preference 'aText' holds text, not an int; using the default"));
    EXPECT_TRUE(capture.Contains("Preference 'aFloat' holds a float, not an int; using the default"));
    EXPECT_TRUE(capture.Contains("Preference 'anInt' holds an int, not a float; using the default"));

    // Setting another type replaces the value.
    PlayerPrefs::SetString("anInt", "now text");
    EXPECT_EQ(PlayerPrefs::GetString("anInt"), "now text");
    // The old int 5 must not linger behind the new text, so an int read now gets its default.
    EXPECT_EQ(PlayerPrefs::GetInt("anInt", -1), -1);
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllAreStored) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    // Saves all three keys first, so the deletion of 'b' has to change a file that already holds
    // it, not just cancel an unsaved set.
    runtime->Step();
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("never there");
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

// Pins the layout byte for byte: keys in sorted order although Name was set first, no spaces, and
// each value wrapped in an object whose one member names its type. A change here affects whether
// files already on disk can be read.
TEST_F(PreferencesTest, TheFileKeepsEachValueWithItsType) {
    PlayerPrefs::SetString("Name", "Ann");
    PlayerPrefs::SetInt("Level", 3);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    runtime->Step();
    Prefs().Flush();
    EXPECT_EQ(ReadText(PrefsFile()), R"({"Level":{"int":3},"Name":{"string":"Ann"},"Volume":{"float":0.5}})");
}

TEST_F(PreferencesTest, TextIsEscapedInTheFileAsTheJsonLibraryEscapesIt) {
    std::string everyAscii;
    // Builds all 128 ASCII characters, beginning with the NUL byte, so any step that treats the
    // text as a C string would cut it to nothing.
    for (int byte = 0; byte < 0x80; ++byte) everyAscii += static_cast<char>(byte);
    const auto quoted = [](const std::string& text) {
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    for (const std::string& text : {everyAscii, std::string(R"({"list":["a\\b","c"]})"), std::string("tab\tend\x7f"),
                                    std::string("\x01\x1f\"\\"), std::string("caf\xc3\xa9 \"x\"")}) {
        SCOPED_TRACE(quoted(text));
        PlayerPrefs::DeleteAll();
        // The same text serves as key and value, because both are escaped on their way into the
        // file.
        PlayerPrefs::SetString(text, text);
        runtime->Step();
        Prefs().Flush();
        // For a text T the file must read {T:{"string":T}}, with T in its quoted form both times.
        EXPECT_EQ(ReadText(PrefsFile()), "{" + quoted(text) + R"(:{"string":)" + quoted(text) + "}}");
        Restart();
        EXPECT_EQ(PlayerPrefs::GetString(text), text);
    }
}

TEST_F(PreferencesTest, TextThatIsNotUtf8IsSavedWithoutLosingOtherValues) {
    PlayerPrefs::SetInt("Level", 12);
    // The bytes 0xFF and 0xFE never occur in UTF-8. "cd" is added separately because c and d are
    // hex digits and would otherwise be read as part of the \xfe escape.
    PlayerPrefs::SetString("Broken", std::string("ab\xff\xfe") + "cd");
    runtime->Step();
    Restart();
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 12);
    // Only the key's presence is checked; the exact text that comes back for invalid bytes is left
    // open.
    EXPECT_TRUE(PlayerPrefs::HasKey("Broken"));
    EXPECT_TRUE(capture.Lines().empty());
}

// ---- the file on disk ------------------------------------------------------------------------------------

TEST_F(PreferencesTest, AMissingFileMeansDefaults) {
    // Reading a default must not store it: after these reads the frame has nothing to save and
    // creates no file.
    LogCapture capture;
    EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
    runtime->Step();
    EXPECT_FALSE(std::filesystem::exists(PrefsFile())) << "nothing changed, nothing written";
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PreferencesTest, AFileThatIsNotAnObjectOfEntriesIsKeptAsideWholeAndTheGameStartsFromDefaults) {
    struct Case {
        const char* contents;
        const char* fault;  // the reason in the warning; empty to check only that a warning names the file
    };
    // The first three do not parse, so the reason is the parser's own wording and is left
    // unchecked. The last two are valid JSON of the wrong shape, for which the store gives a fixed
    // reason.
    const Case cases[] = {
        {"", ""},
        {"{\"Level\":{\"int\":3}", ""},
        {"not json at all", ""},
        {"[1,2,3]", "the top level is not an object"},
        {"\"Level\"", "the top level is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        // The runtime has to end before the folder is emptied, or its closing save could put a
        // file back. Emptying the folder also frees the backup name, so each case expects plain
        // prefs.json.corrupt.
        runtime.reset();
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directories(dataDir.Path());
        WriteText(PrefsFile(), c.contents);

        LogCapture capture;
        Restart();
        EXPECT_FALSE(PlayerPrefs::HasKey("Level"));
        EXPECT_EQ(PlayerPrefs::GetInt("Level", 1), 1);
        const std::filesystem::path backup = dataDir.Path() / "prefs.json.corrupt";
        EXPECT_EQ(ReadText(backup), c.contents) << "the player's data is kept as it was";
        // ASSERT and not EXPECT, since the lines below index the first entry.
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        const std::string start = "Preferences file '" + PrefsFile().string() + "' is malformed (";
        const std::string end = "); kept it as '" + backup.string() + "' and started from defaults";
        const std::string& line = capture.Lines()[0].text;
        if (*c.fault) {
            EXPECT_EQ(line, start + c.fault + end);
        } else {
            // rfind with position 0 can match only at the start, so a result of 0 means the line
            // begins with the expected text.
            EXPECT_EQ(line.rfind(start, 0), 0u) << line;
            EXPECT_TRUE(line.ends_with(end)) << line;
        }

        // The game goes on and saves normally.
        PlayerPrefs::SetInt("Level", 2);
        runtime->Step();
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    }
}

TEST_F(PreferencesTest, ABadEntryIsKeptAsideAndReadsAsAbsentWhileEveryOtherKeyKeepsItsValue) {
    struct Bad {
        std::string key;
        std::string entry;  // its JSON text in the file
        const char* why;
    };
    // Bad entries are listed in key order, since the file is written sorted and the warnings are
    // compared by index: Balance before Level in the last case.
    struct Case {
        const char* name;
        std::vector<Bad> bad;
    };
    // 20000 arrays inside one another. A reader that recursed once per level could exhaust the
    // stack, whereas the store has to answer with an ordinary warning.
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    // Values sit right at the limits where they can: 2147483648 is one more than the largest int
    // and -2147483649 one less than the smallest. 1e300 is a valid double but far beyond the
    // largest float, about 3.4e38.
    const Case cases[] = {
        {"an int past 32 bits", {{"Level", R"({"int":2147483648})", "not a 32-bit integer"}}},
        {"an int below 32 bits", {{"Level", R"({"int":-2147483649})", "not a 32-bit integer"}}},
        {"an int as text", {{"Level", R"({"int":"7"})", "not a 32-bit integer"}}},
        {"an int with a fraction", {{"Level", R"({"int":7.5})", "not a 32-bit integer"}}},
        {"an untyped value", {{"Level", "3", "expected an object with one typed value"}}},
        {"two types", {{"Level", R"({"int":3,"float":2})", "expected an object with one typed value"}}},
        {"no type", {{"Level", "{}", "expected an object with one typed value"}}},
        {"a float past float", {{"Volume", R"({"float":1e300})", "not a float"}}},
        {"a float as words", {{"Volume", R"({"float":"loud"})", "not a number"}}},
        {"a float of null", {{"Volume", R"({"float":null})", "not a float"}}},
        {"text as a number", {{"Name", R"({"string":5})", "unknown or mistyped value"}}},
        {"an unknown type", {{"On", R"({"bool":true})", "unknown or mistyped value"}}},
        {"nesting no entry has", {{"Deep", "{\"string\":" + deep + "}", "unknown or mistyped value"}}},
        {"two bad entries",
         {{"Balance", R"({"int":"900"})", "not a 32-bit integer"}, {"Level", R"({"int":1e10})", "not a 32-bit integer"}}},
    };
    // What survives in every case; a case's bad entry may take one of these keys' place.
    const std::vector<std::pair<std::string, std::string>> good = {
        {"Balance", R"({"int":900})"}, {"Level", R"({"int":7})"}, {"Name", R"({"string":"Ann"})"},
        {"Volume", R"({"float":0.5})"}, {"hapticBlocked", R"({"int":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directories(dataDir.Path());
        std::map<std::string, std::string> entries(good.begin(), good.end());
        // Replaces a good entry of the same key or adds a new one. A bad 'Level' leaves four good
        // keys, while 'On' and 'Deep' leave all five.
        for (const Bad& bad : c.bad) entries[bad.key] = bad.entry;
        std::string contents = "{";
        // The text starts as "{", so a size above 1 means an entry is already there and a comma is
        // due. Entries are pasted in raw so that malformed values reach the file unchanged.
        for (const auto& [key, entry] : entries) contents += (contents.size() > 1 ? ",\"" : "\"") + key + "\":" + entry;
        contents += "}";
        WriteText(PrefsFile(), contents);

        LogCapture capture;
        Restart();
        (void)Prefs();  // read on first use
        const std::filesystem::path backup = dataDir.Path() / "prefs.json.corrupt";
        // One line for each bad entry and none for the good ones; the loop below relies on this
        // count when it indexes the lines.
        ASSERT_EQ(capture.Lines().size(), c.bad.size());
        for (size_t i = 0; i < c.bad.size(); ++i) {
            EXPECT_EQ(capture.Lines()[i].level, LogLevel::Warning);
            EXPECT_EQ(capture.Lines()[i].text, "Preference '" + c.bad[i].key + "' in '" + PrefsFile().string() +
                                                   "' is unreadable (" + c.bad[i].why + "); kept it in '" +
                                                   backup.string() + "' and reading it as absent");
        }
        // Run twice, on the store that met the bad entries and again after the next restart, to
        // show that the save in between kept the good values and did not bring the bad ones back.
        auto expectGoodKeys = [&] {
            for (const Bad& bad : c.bad) EXPECT_FALSE(PlayerPrefs::HasKey(bad.key)) << bad.key;
            auto isBad = [&](const std::string& key) {
                return std::any_of(c.bad.begin(), c.bad.end(), [&](const Bad& b) { return b.key == key; });
            };
            if (!isBad("Balance")) {
                EXPECT_EQ(PlayerPrefs::GetInt("Balance"), 900);
            }
            if (!isBad("Level")) {
                EXPECT_EQ(PlayerPrefs::GetInt("Level"), 7);
            }
            if (!isBad("Name")) {
                EXPECT_EQ(PlayerPrefs::GetString("Name"), "Ann");
            }
            if (!isBad("Volume")) {
                EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
            }
            EXPECT_EQ(PlayerPrefs::GetInt("hapticBlocked"), 1);
        };
        expectGoodKeys();

        // The copy holds the bad entries as they were, in the file's own layout.
        // Compared as sorted objects: the copy need not keep the order of members inside an entry.
        nlohmann::json kept = nlohmann::json::parse(ReadText(backup), nullptr, false);
        ASSERT_TRUE(kept.is_object());
        EXPECT_EQ(kept.size(), c.bad.size());
        for (const Bad& bad : c.bad) {
            ASSERT_TRUE(kept.contains(bad.key)) << bad.key;
            // Leaves out just the entry with 40000 brackets. Its presence is already checked, and
            // comparing two such values would recurse through every level.
            if (bad.entry.size() < 100) {
                EXPECT_EQ(kept[bad.key], nlohmann::json::parse(bad.entry)) << bad.key;
            }
        }

        // The first save leaves them out; the next start finds nothing to report.
        runtime->Step();
        capture.Clear();
        Restart();
        expectGoodKeys();
        EXPECT_TRUE(capture.Lines().empty());
        // A numbered copy would mean that the second start had found something to set aside.
        EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "prefs.json.corrupt.1"));
    }
}

TEST_F(PreferencesTest, ALaterMalformedFileNeverOverwritesAnEarlierBackup) {
    runtime.reset();
    const std::filesystem::path dir = dataDir.Path();
    // Distinct texts show which file ended up under which name: the first takes the plain backup
    // name, and later ones count up with .1 and .2.
    const char* versions[] = {"first {", "second {", "third {"};
    for (const char* contents : versions) {
        WriteText(PrefsFile(), contents);
        LogCapture capture;
        Restart();
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
        // Ends the session before the next malformed text is planted, so no closing save can land
        // on top of it.
        runtime.reset();
    }
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt"), "first {");
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt.1"), "second {");
    EXPECT_EQ(ReadText(dir / "prefs.json.corrupt.2"), "third {");
    Restart();
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenKeepsValuesInMemoryAndReportsOnce) {
    runtime.reset();
    TempDir elsewhere;
    // A plain file stands where the data folder should be, so nothing can be created beneath it.
    // This also stops a process running as root, which permission bits would not.
    const std::filesystem::path notAFolder = elsewhere.Path() / "file";
    WriteText(notAFolder, "x");
    RuntimeOptions options;
    options.dataDirectory = notAFolder;
    options.clock = clock;
    runtime = std::make_unique<Runtime>(options);

    LogCapture capture;
    // Three frames each have a change to save and each fail, yet one error line is expected in
    // total. Level ends at 2, the last value set.
    for (int i = 0; i < 3; ++i) {
        PlayerPrefs::SetInt("Level", i);
        runtime->Step();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
    EXPECT_TRUE(runtime->Service<Preferences>().HasUnsavedChanges());
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(capture.Lines()[0].text.starts_with("Preferences could not be saved to '" +
                                                    (notAFolder / "prefs.json").string() + "': "))
        << capture.Lines()[0].text;
    // Destruction is one more chance to save, so the blocking file is compared after it.
    runtime.reset();
    EXPECT_EQ(ReadText(notAFolder), "x");
}

// Whatever stands at the file's name that is not a plain file is neither read, waited on, followed nor replaced.
TEST_F(PreferencesTest, AFileThatIsNotARegularFileIsRefusedWithoutBlockingAndNeverOverwritten) {
    TempDir outside;
    const std::filesystem::path outsideFile = outside.Path() / "prefs.json";
    const std::string outsideText = R"({"Level":{"int":42}})";
    // 'make' puts the obstacle at the file's path before the runtime starts, and 'untouched' tells
    // after it has ended whether the obstacle is still as it was.
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
        std::function<bool()> untouched;
    };
    // Opening a FIFO for reading normally waits until some process opens it for writing, so a
    // store that simply opened the path would hang the test. symlink_status looks at the entry
    // itself and does not follow links, unlike status.
    const Case cases[] = {
        {"a folder", [&] { std::filesystem::create_directories(PrefsFile() / "inside"); }, "not a regular file",
         [&] { return std::filesystem::is_directory(PrefsFile() / "inside"); }},
        {"a FIFO, which would wait for a writer for ever", [&] { ASSERT_EQ(::mkfifo(PrefsFile().c_str(), 0644), 0); },
         "not a regular file", [&] { return std::filesystem::is_fifo(std::filesystem::symlink_status(PrefsFile())); }},
        {"a link to a file outside the data folder",
         [&] {
             WriteText(outsideFile, outsideText);
             std::filesystem::create_symlink(outsideFile, PrefsFile());
         },
         "a symbolic link, not followed",
         [&] {
             return std::filesystem::is_symlink(PrefsFile()) && ReadText(outsideFile) == outsideText;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        // remove_all deletes a symbolic link and not its target, so the file outside survives the
        // clean-up between cases.
        std::filesystem::remove_all(dataDir.Path());
        std::filesystem::create_directories(dataDir.Path());
        c.make();
        LogCapture capture;
        Restart();
        // The linked file holds 42, so getting -1 shows that its content was not read through the
        // link.
        EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), -1);
        PlayerPrefs::SetInt("Level", 3);
        runtime->Step();
        EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
        EXPECT_EQ(capture.Lines()[0].text, "Preferences file '" + PrefsFile().string() + "' could not be read (" +
                                               c.reason + "); starting from defaults and not saving");
        // Refusing the file at load also blocks later saves: the value 3 stays in memory, Flush
        // reports failure and the change remains unsaved.
        EXPECT_FALSE(Prefs().Flush());
        EXPECT_TRUE(Prefs().HasUnsavedChanges()) << "the application is told at quit";
        EXPECT_FALSE(Prefs().SaveError().empty());
        // The check waits until the runtime is gone, because the save at destruction must spare
        // the obstacle too.
        runtime.reset();
        EXPECT_TRUE(c.untouched());
    }
}

// Saves have to stay with the folder the store began with, even when its path comes to name
// another one. A store that looked the path up afresh for each save would write into 'outside'.
TEST_F(PreferencesTest, ASwappedDataFolderCannotRedirectTheSaves) {
    PlayerPrefs::SetInt("Level", 1);
    ASSERT_TRUE(Prefs().Flush());
    // The data folder's path now leads somewhere else; the store keeps writing where it started.
    TempDir outside;
    // A sibling name keeps both paths under one parent, so the rename stays within one file
    // system.
    const std::filesystem::path moved = dataDir.Path().string() + "-moved";
    std::filesystem::rename(dataDir.Path(), moved);
    std::filesystem::create_directory_symlink(outside.Path(), dataDir.Path());
    PlayerPrefs::SetInt("Level", 2);
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_FALSE(std::filesystem::exists(outside.Path() / "prefs.json"));
    EXPECT_EQ(ReadText(moved / "prefs.json"), R"({"Level":{"int":2}})");
    // The runtime ends while its folder is still at the moved path. Then remove deletes only the
    // link, and the rename gives dataDir its real folder back.
    runtime.reset();
    std::filesystem::remove(dataDir.Path());
    std::filesystem::rename(moved, dataDir.Path());
}

TEST_F(PreferencesTest, AFailedSaveIsReportedOnceAndRetriedAtLaterSavesUntilItLands) {
    PlayerPrefs::SetInt("Level", 1);
    runtime->Step();
    // Makes sure level 1 has landed before the folder is removed, so that the failures captured
    // below belong to levels 2 to 4.
    ASSERT_TRUE(Prefs().Flush());
    // The data folder goes, and a file takes its path: nothing can be saved until it is a folder again.
    std::filesystem::remove_all(dataDir.Path());
    WriteText(dataDir.Path(), "in the way");
    LogCapture capture;
    for (int level = 2; level <= 4; ++level) {
        PlayerPrefs::SetInt("Level", level);
        runtime->Step();
    }
    // A fourth failed attempt after three failing frames; the log must still hold a single line.
    EXPECT_FALSE(Prefs().Flush());
    EXPECT_TRUE(Prefs().HasUnsavedChanges());
    // Names the step that failed and the system's text for it. A file in place of a folder gives
    // this message, where a missing path would give a different one.
    EXPECT_EQ(Prefs().SaveError(), "open the folder: Not a directory");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text,
              "Preferences could not be saved to '" + PrefsFile().string() + "': open the folder: Not a directory");

    std::filesystem::remove(dataDir.Path());
    std::filesystem::create_directories(dataDir.Path());
    capture.Clear();
    PlayerPrefs::SetInt("Level", 5);
    runtime->Step();
    // Success has to clear all of the failure state: no unsaved change, an empty error text, and a
    // line saying that saving works again.
    EXPECT_TRUE(Prefs().Flush());
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_TRUE(Prefs().SaveError().empty());
    EXPECT_TRUE(capture.Contains("Preferences saved to '" + PrefsFile().string() + "' again"));
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
}

TEST_F(PreferencesTest, GoingToTheBackgroundWritesAtOnce) {
    PlayerPrefs::SetInt("Level", 6);
    runtime->EnterBackground();
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    // Read with no Step or Flush in between, so EnterBackground must have finished the write by
    // the time it returns.
    EXPECT_EQ(ReadText(PrefsFile()), R"({"Level":{"int":6}})") << "a paused app may be ended without a quit";
}

TEST_F(PreferencesTest, LeftoversOfAnInterruptedWriteAreRemovedAndNeverRead) {
    PlayerPrefs::SetInt("Level", 4);
    runtime->Step();
    runtime.reset();
    const std::filesystem::path leftover = dataDir.Path() / "prefs.json.tmp-a1B2c3";
    // Shares the prefix of the leftover but not the form of its ending. Clean-up that went by the
    // prefix alone would delete it.
    const std::filesystem::path unrelated = dataDir.Path() / "prefs.json.tmp-mine";
    // Holds 99 while the real file holds 4, so the value read after the restart shows which of the
    // two was used.
    WriteText(leftover, R"({"Level":{"int":99}})");
    WriteText(unrelated, "game data");
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_EQ(ReadText(unrelated), "game data");
}

// ---- when the file is written ----------------------------------------------------------------------------

class PrefsWriter : public Component {
public:
    // Lets a case run its calls in the middle of a frame, before the save at its end. It may
    // capture a caller's locals by reference, so it must be cleared before they go out of scope.
    std::function<void()> onUpdate;
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

TEST_F(PreferencesTest, WritesAreCoalescedToOnePerFrameThatChangedSomething) {
    Preferences& prefs = Prefs();
    PrefsWriter* writer = nullptr;
    LoadScene("Writes", [&] { writer = GameObject::Create("Writer")->AddComponent<PrefsWriter>(); });
    // Runs one frame with the writer idle, so that loading the scene is over and the count is
    // known to start at 0.
    runtime->Step();
    ASSERT_EQ(prefs.WriteCount(), 0);

    struct Case {
        const char* frame;
        std::function<void()> work;
        int writes;
    };
    // The order matters, as each frame starts from what the previous one left: "the same values
    // again" depends on the first frame, and "delete all of nothing" on the one before it. A set
    // that differs from the current value calls for a write even if a later set undoes it, so 2 to
    // 3 to 2 gives one write.
    const Case frames[] = {
        {"several sets", [] {
             PlayerPrefs::SetInt("Level", 1);
             PlayerPrefs::SetFloat("Volume", 0.5f);
             PlayerPrefs::SetString("Name", "a");
             PlayerPrefs::SetInt("Level", 2);
             PlayerPrefs::Save();
         }, 1},
        {"nothing", [] {}, 0},
        {"the same values again", [] {
             PlayerPrefs::SetInt("Level", 2);
             PlayerPrefs::SetFloat("Volume", 0.5f);
             PlayerPrefs::SetString("Name", "a");
         }, 0},
        {"only a save", [] { PlayerPrefs::Save(); }, 0},
        {"reads", [] { (void)PlayerPrefs::GetInt("Level"); }, 0},
        {"deleting a missing key", [] { PlayerPrefs::DeleteKey("none"); }, 0},
        {"a change and its undoing", [] {
             PlayerPrefs::SetInt("Level", 3);
             PlayerPrefs::SetInt("Level", 2);
         }, 1},
        {"a delete", [] { PlayerPrefs::DeleteKey("Name"); }, 1},
        {"delete all twice", [] {
             PlayerPrefs::DeleteAll();
             PlayerPrefs::DeleteAll();
         }, 1},
        {"delete all of nothing", [] { PlayerPrefs::DeleteAll(); }, 0},
    };
    for (const Case& frame : frames) {
        SCOPED_TRACE(frame.frame);
        int before = prefs.WriteCount();
        // Captures 'frame' and 'before' of this round by reference, which is why it is reset right
        // after the Step.
        writer->onUpdate = [&] {
            frame.work();
            EXPECT_EQ(prefs.WriteCount(), before) << "written only at the end of the frame";
        };
        runtime->Step();
        writer->onUpdate = nullptr;
        EXPECT_EQ(prefs.WriteCount() - before, frame.writes);
        EXPECT_TRUE(prefs.Flush()) << "the frame's save lands";
        // Flush must add no write of its own; a higher count would mean that Step had left a
        // change behind.
        EXPECT_EQ(prefs.WriteCount() - before, frame.writes) << "the frame had handed every change";
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
}

TEST_F(PreferencesTest, QuitAndShutdownWriteWhatTheFrameHadNotYet) {
    Preferences& prefs = Prefs();
    PlayerPrefs::SetInt("Level", 5);
    // No Step has run, so Quit itself has to make the write. The second Quit finds nothing changed
    // and the count stays at 1.
    runtime->Quit();
    EXPECT_EQ(prefs.WriteCount(), 1);
    runtime->Quit();
    EXPECT_EQ(prefs.WriteCount(), 1);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
    runtime->Quit();
    // The new runtime's store counts from 0, and having loaded and read a value is no reason to
    // write.
    EXPECT_EQ(runtime->Service<Preferences>().WriteCount(), 0) << "nothing changed";
}

// ---- crash safety ----------------------------------------------------------------------------------------

constexpr int kCrashKeys = 160;

// Makes a value that can be recomputed from version and key. Version 3, key 25 gives "v3k25:"
// padded to 600 characters with 'c', as 28 % 26 is 2. The prefix is needed because letters repeat:
// version 1, key 2 and version 2, key 1 both pad with 'd'. With 160 keys the values alone come to
// 96000 bytes, which gives a kill time to fall within a write.
std::string CrashValue(int version, int key) {
    std::string text = fmt::format("v{}k{}:", version, key);
    text.resize(600, static_cast<char>('a' + (version + key) % 26));
    return text;
}

std::string CrashKey(int key) { return fmt::format("key{:03}", key); }

// The child stores whole versions, one per frame, as fast as it can, until it is killed. It reads the file a
// killed predecessor left, says so through `ready`, and goes on from that version.
[[noreturn]] void WriteVersionsForever(const std::filesystem::path& dir, int ready) {
    Log::SetEnabled(false);
    RuntimeOptions options;
    options.dataDirectory = dir;
    options.clock = std::make_shared<ManualClock>();
    auto* runtime = new Runtime(options);  // never destroyed: the process dies with it
    Preferences& prefs = runtime->Service<Preferences>();
    // Reads the stored version before signalling, so the parent's delay starts once loading is
    // done. With no file yet it is 0, and the first version written is 1.
    int version = prefs.GetInt("version", 0);
    char byte = 1;
    // _exit skips destructors, exit handlers and the flushing of buffers copied from the parent by
    // fork. Ending this way also fails the parent's check that a signal stopped the child.
    if (::write(ready, &byte, 1) != 1) ::_exit(2);
    // Far longer than the parent's longest delay of 30 ms; it ends the child if the parent dies
    // without killing it.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        ++version;
        prefs.SetInt("version", version);
        // Version number and all 160 values change before the one Step, so each saved file should
        // belong to a single version.
        for (int key = 0; key < kCrashKeys; ++key) prefs.SetString(CrashKey(key), CrashValue(version, key));
        runtime->Step();
    }
    ::_exit(0);
}

// A plain TEST without the fixture, since fork copies only the calling thread and the child builds
// a Runtime of its own.
TEST(PreferencesCrashTest, AWriteKilledAtAnyPointLeavesTheOldOrTheNewFile) {
    TempDir dir;
    const std::filesystem::path file = dir.Path() / "prefs.json";
    // The fixed seed repeats the sequence of delays, though where each kill falls within a write
    // still depends on the machine.
    std::mt19937 random(20240607u);
    std::uniform_int_distribution<int> delayMicros(0, 30000);
    const auto start = std::chrono::steady_clock::now();
    int lastVersion = 0;
    int kills = 0;
    int changes = 0;
    // A loaded machine writes slowly: go on past the usual budget until enough versions were seen.
    auto enough = [&] {
        // Normally stops after 7 seconds once more than 5 newer versions were seen; 45 seconds or
        // 600 kills end the loop regardless, and the final check then judges the count.
        auto elapsed = std::chrono::steady_clock::now() - start;
        return (elapsed >= std::chrono::seconds(7) && changes > 5) || elapsed >= std::chrono::seconds(45) ||
               kills >= 600;
    };
    while (!enough()) {
        int ready[2] = {-1, -1};
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // Does not return, so the child can never run on into the parent's loop.
            WriteVersionsForever(dir.Path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent has closed its own write end, so a child that dies early makes this read
        // return 0 instead of waiting for ever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer died before it started";
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it also
        // ensures that it has stopped writing before the file is read.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        ++kills;

        FileRead read = ReadWholeFile(file);
        // Acceptable only until a first complete version has been seen; from then on each kill
        // must leave a file in place.
        if (read.status == FileRead::Status::Missing) {
            ASSERT_EQ(lastVersion, 0) << "a complete file disappeared";
            continue;
        }
        ASSERT_EQ(read.status, FileRead::Status::Ok);
        Json root = Json::parse(read.bytes, nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << "torn file after kill " << kills;
        // The 160 text keys plus 'version' make 161 entries.
        ASSERT_EQ(root.size(), static_cast<size_t>(kCrashKeys + 1));
        int version = root["version"]["int"].get<int>();
        // Equal is allowed: the child may be killed before its first save lands, which leaves the
        // predecessor's file.
        ASSERT_GE(version, lastVersion) << "an older version came back";
        for (int key = 0; key < kCrashKeys; ++key)
            ASSERT_EQ(root[CrashKey(key)]["string"].get<std::string>(), CrashValue(version, key))
                << "mixed versions in one file";
        // Counts the kills after which a newer version was found, a sign that writing really went
        // on between them.
        if (version != lastVersion) ++changes;
        lastVersion = version;
    }
    EXPECT_GT(changes, 5) << "the writer hardly wrote; the test proved little";
}

}  // namespace
