/*
 * Checks how the message readers turn native JSON text into small structs: a usable field is taken
 * over, and anything else leaves a default and a log line that names the message. The readers
 * return a value for bad input too, so callers need no error path of their own.
 */
#include "services/QeltPlugins/QeltMessages.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace Harvane::QeltPlugins;

namespace {

// One text and what the four readers together must make of it; the defaults are false, 0 and an
// empty text.
struct ReaderCase {
    const char* json;
    bool loaded;
    bool shouldReward;
    int adHeight;
    const char* consentFormType;
};

// Each text read by every reader: a field a reader does not need leaves its safe value.
TEST(QeltMessagesTest, ReadersTakeWellFormedFieldsAndFallBackToSafeValues) {
    // A height must be a whole number that fits an int: 150 is taken and so is the lowest int,
    // -2147483648, while 150.5 and 99999999999 give 0 and are not rounded or cut. A key given
    // twice makes the value ambiguous, so shouldReward falls back to false even though its first
    // value was true.
    const ReaderCase cases[] = {
        {R"({"loaded":true,"error":""})", true, false, 0, ""},
        {R"({"shouldReward":true})", false, true, 0, ""},
        {R"({"adHeight":150})", false, false, 150, ""},
        {R"({"consentFormType":"ANY"})", false, false, 0, "ANY"},
        {R"({"loaded":"true","shouldReward":"yes","adHeight":"150","consentFormType":1})", false, false, 0, ""},
        {R"({"adHeight":150.5})", false, false, 0, ""},
        {R"({"adHeight":1e400})", false, false, 0, ""},
        {R"({"adHeight":99999999999})", false, false, 0, ""},
        {R"({"adHeight":-2147483648})", false, false, -2147483648, ""},
        {R"({"adHeight":18446744073709551615})", false, false, 0, ""},
        {R"([{"loaded":true}])", false, false, 0, ""},
        {R"("loaded")", false, false, 0, ""},
        {"", false, false, 0, ""},
        {"{", false, false, 0, ""},
        {R"({"shouldReward":true,"shouldReward":false})", false, false, 0, ""},
    };
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.json);
        Engine::LogCapture log;
        EXPECT_EQ(ReadLoadedMessage("m", c.json).loaded, c.loaded);
        EXPECT_EQ(ReadClosedMessage("m", c.json).shouldReward, c.shouldReward);
        EXPECT_EQ(ReadStatusChangeMessage("m", c.json).adHeight, c.adHeight);
        EXPECT_EQ(ReadConsentModeMessage("m", c.json).consentFormType, c.consentFormType);
    }
}

TEST(QeltMessagesTest, ABadMessageIsReportedByName) {
    Engine::LogCapture log;
    ReadClosedMessage("OnRewardedAdsClosed", "{\"shouldReward\": tru");
    // This text is a valid object that merely lacks its field, so it gets a different line from
    // the broken one above.
    ReadLoadedMessage("OnInterstitialLoaded", "{}");
    EXPECT_TRUE(log.Contains("Native message OnRewardedAdsClosed: not a JSON object"));
    EXPECT_TRUE(log.Contains("Native message OnInterstitialLoaded: no bool 'loaded'"));
}

TEST(QeltMessagesTest, AnOverlongMessageIsNotParsed) {
    Engine::LogCapture log;
    // Well formed and with shouldReward true, so a false result can only come from the length
    // limit.
    std::string huge = R"({"shouldReward":true,"padding":")" + std::string(100000, 'x') + "\"}";
    EXPECT_FALSE(ReadClosedMessage("OnRewardedAdsClosed", huge).shouldReward);
    EXPECT_TRUE(log.Contains("Native message OnRewardedAdsClosed: too long"));
}

}  // namespace
