/*
 * Tests the JSON text that RecordWriter builds through chained calls and the typed getters with
 * which RecordReader takes it apart again. A getter reports Read, WrongKind or Missing and writes
 * its output argument only on Read, so callers can preset a default. The reader also tracks which
 * keys were asked for, and whatever remains is listed as unknown.
 */
#include <gtest/gtest.h>

#include "engine/assets/RecordReader.h"
#include "engine/assets/RecordWriter.h"

namespace hf {
namespace {

using Status = RecordReader::Status;

TEST(RecordWriterTest, WritesCompactlyInTheOrderGiven) {
    const std::string text = RecordWriter()
                                 .Int("z", -7)
                                 .Bool("a", false)
                                 .String("quote", "say \"hi\"\n")
                                 .StringList("names", {"001", "ü"})
                                 .IntList("empty", {})
                                 .Int("z", 8)  // again: new value, first place
                                 .Text();
    EXPECT_EQ(text, "{\"z\":8,\"a\":false,\"quote\":\"say \\\"hi\\\"\\n\",\"names\":[\"001\",\"ü\"],\"empty\":[]}");
}

TEST(RecordReaderTest, ReadsWhatTheWriterWrote) {
    // Uses the largest 32-bit int, so a reader that went through a float would lose its last
    // digits and fail.
    RecordReader reader(
        RecordWriter().Int("i", 2147483647).Bool("b", true).String("s", "x").StringList("sl", {"a", "b"}).IntList("il", {3, -1}).Text());
    ASSERT_TRUE(reader.Parsed());
    int i = 0;
    bool b = false;
    std::string s;
    std::vector<std::string> sl;
    std::vector<int> il;
    EXPECT_EQ(reader.ReadInt("i", i), Status::Read);
    EXPECT_EQ(reader.ReadBool("b", b), Status::Read);
    EXPECT_EQ(reader.ReadString("s", s), Status::Read);
    EXPECT_EQ(reader.ReadStringList("sl", sl), Status::Read);
    EXPECT_EQ(reader.ReadIntList("il", il), Status::Read);
    EXPECT_EQ(i, 2147483647);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "x");
    EXPECT_EQ(sl, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(il, (std::vector<int>{3, -1}));
    EXPECT_TRUE(reader.UnknownKeys().empty());
}

TEST(RecordReaderTest, ValuesOfTheWrongKindOrMissingLeaveTheDefault) {
    // Both big values lie just outside a 32-bit int: 4294967296 is 2^32 and would be cut to 0, and
    // -2147483649 is one below the minimum and would wrap to 2147483647.
    RecordReader reader(R"({"float":1.5,"big":4294967296,"negBig":-2147483649,"bool":true,"text":"1",)"
                        R"("mixed":["a",1],"ints":[1,"2"],"null":null})");
    ASSERT_TRUE(reader.Parsed());
    struct IntCase {
        const char* key;
        Status status;
    };
    const IntCase cases[] = {{"float", Status::WrongKind}, {"big", Status::WrongKind}, {"negBig", Status::WrongKind},
                             {"bool", Status::WrongKind},  {"text", Status::WrongKind}, {"null", Status::WrongKind},
                             {"absent", Status::Missing}};
    for (const IntCase& c : cases) {
        // Reset for each case, so a getter that writes before it checks the kind shows up under
        // its own key.
        int value = 42;
        EXPECT_EQ(reader.ReadInt(c.key, value), c.status) << c.key;
        EXPECT_EQ(value, 42) << c.key;
    }
    std::vector<std::string> names{"kept"};
    // The first item is a valid string and the second is not; the list must stay as it was rather
    // than receive the items read before the bad one.
    EXPECT_EQ(reader.ReadStringList("mixed", names), Status::WrongKind);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
    std::vector<int> ints{9};
    EXPECT_EQ(reader.ReadIntList("ints", ints), Status::WrongKind);
    EXPECT_EQ(ints, std::vector<int>{9});
    bool flag = false;
    EXPECT_EQ(reader.ReadBool("text", flag), Status::WrongKind);
    std::string text = "kept";
    EXPECT_EQ(reader.ReadString("float", text), Status::WrongKind);
    EXPECT_EQ(text, "kept");
}

TEST(RecordReaderTest, KeysNoGetterAskedForAreUnknown) {
    RecordReader reader(R"({"known":1,"extra":2,"other":[]})");
    int value = 0;
    // The status is ignored because the call itself is what counts: asking for a key takes it off
    // the unknown list.
    reader.ReadInt("known", value);
    EXPECT_EQ(reader.UnknownKeys(), (std::vector<std::string>{"extra", "other"}));
}

TEST(RecordReaderTest, TextThatIsNotAnObjectDoesNotParse) {
    // In order: no text, an object cut short, an array, a bare number, and a complete object
    // followed by extra text. The last one does contain "a", yet reading it must give Missing, so
    // nothing is served from a text that failed to parse.
    for (const char* text : {"", "{\"a\":", "[1,2]", "7", "{\"a\":1} trailing"}) {
        RecordReader reader(text);
        EXPECT_FALSE(reader.Parsed()) << text;
        EXPECT_FALSE(reader.Error().empty()) << text;
        int value = 5;
        EXPECT_EQ(reader.ReadInt("a", value), Status::Missing) << text;
        EXPECT_TRUE(reader.UnknownKeys().empty()) << text;
    }
}

} // namespace
} // namespace hf
