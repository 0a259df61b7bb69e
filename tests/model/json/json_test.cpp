/*
 * Checks how structs declared with FIELDS are turned into JSON and back. Base and Sample gather
 * the kinds of field that the declaration allows, and the tests compare exact text when writing
 * and values or a JsonError when reading. Reading starts from an object with its defaults and lets
 * the document change it, which is why several defaults are not empty.
 */
#include "model/json/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Written as its number, so Right appears as 1.
enum class Side : int32_t { Left, Right };

struct Base {
    int32_t Level = 1;
    bool IsCapped() const { return Level == 50; }
    // A computed field is written but not read: a text may hold anything under its key.
    FIELDS(Level, COMPUTED(IsCapped))
};

struct Sample : Base {
    String Name;
    // Not listed in FIELDS, so it is neither written nor filled, even when the text has a key of
    // this name.
    String Secret;
    int64_t Id = 0;
    // Reached by two keys: "__linked" holds the number itself, and "IsLinked" goes through the
    // getter and setter below.
    int32_t Linked = 0;
    Side Team = Side::Left;
    int32_t Bonus = 0;
    // Starts with an element so that a test can tell adding from replacing.
    List<int32_t> Seeded{1};
    Map<int32_t> Counts{{"kept", 1}, {"replaced", 1}};
    Shared<Sample> Child;
    DateTime When;

    bool IsLinked() const { return Linked != 0; }
    // Setting true stores 1 whatever number was there, so a link of 5 is lost.
    void SetIsLinked(bool linked) { Linked = linked ? 1 : 0; }

    // The keys are written in this order, with the inherited ones where INHERITED stands.
    // WRITE_ONLY leaves Bonus out of reading.
    FIELDS(Name, Id, RENAMED("__linked", Linked), PROPERTY(IsLinked), Team, WRITE_ONLY(Bonus), Seeded, Counts, Child,
           When, INHERITED(Base))
};

TEST(JsonWriting, FollowsTheDeclaration) {
    // The id is 2 to the power of 53 plus 1, which a double cannot hold, so passing it through one
    // would change the last digit.
    const Sample sample{{50}, "", "secret", 9'007'199'254'740'993, 5, Side::Right, 7};
    EXPECT_EQ(ToJson(sample),
              R"({"Name":"","Id":9007199254740993,"__linked":5,"IsLinked":true,"Team":1,"Bonus":7,"Seeded":[1],)"
              R"("Counts":{"kept":1,"replaced":1},"Child":null,"When":"0001-01-01T00:00:00","Level":50,)"
              R"("IsCapped":true})");
}

TEST(JsonWriting, KeepsNullApartFromEmpty) {
    for (const char* text : {"null", "[]", R"([null,[],[null,""]])"})
        EXPECT_EQ(ToJson(FromJson<List<List<String>>>(text)), text);
    // The key "z" stays ahead of "a", so a map keeps the order of insertion and does not sort.
    for (const char* text : {"null", "{}", R"({"z":null,"a":{},"\"":{"b":true}})"})
        EXPECT_EQ(ToJson(FromJson<Map<Map<bool>>>(text)), text);
}

TEST(JsonWriting, UsesFifteenDigitsOrSeventeen) {
    // Fifteen digits are used when they read back as the same number. The sum 0.1 + 0.2 would
    // become 0.3, a different double, so it takes seventeen. Whole numbers keep a ".0", and
    // infinity is written as a string.
    const std::pair<double, const char*> cases[] = {{2, "2.0"},
                                                    {-0.1, "-0.1"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1.0 / 3, "0.33333333333333331"},
                                                    {1e14, "100000000000000.0"},
                                                    {1e21, "1E+21"},
                                                    {HUGE_VAL, "\"Infinity\""}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(ToJson(value), text);
        EXPECT_EQ(FromJson<double>(text), value);
    }
}

TEST(JsonWriting, EscapesOnlyWhatItMust) {
    const String text = "\"\\/\t\n\r\f\b\x01\x1f<é\u0085\u2028\u2029ж😀";
    EXPECT_EQ(ToJson(text), R"("\"\\/\t\n\r\f\b\u0001\u001f<é\u0085\u2028\u2029ж😀")");
    EXPECT_EQ(DeepClone(text), text);
}

TEST(JsonWriting, BrokenUtf8StillGivesAReadableText) {
    // A lead byte with nothing after it becomes one replacement character.
    EXPECT_EQ(DeepClone(String("a\xd0")), "a\ufffd");
    // The three bytes of an encoded surrogate become one replacement character, but the overlong
    // pair C0 80 becomes two.
    EXPECT_EQ(DeepClone(String("\xed\xa0\x80z\xc0\x80")), "\ufffdz\ufffd\ufffd");
}

TEST(JsonReading, MatchesKeysInAnyCaseAndSkipsTheRest) {
    // The number in quotes and 2.0 both fit integer fields. The object under "Extra" is skipped
    // whole, so its inner "Name" does not reach the sample.
    const auto read = FromJson<Sample>(
        R"({"LEVEL":"7","Extra":{"Name":"x"},"name":"Ann","Secret":"s","Bonus":3,"IsCapped":[],"Id":2.0})");
    EXPECT_EQ(read.Level, 7);
    EXPECT_EQ(read.Name, "Ann");
    EXPECT_EQ(read.Id, 2);
    // Still null, not merely empty, because nothing was assigned.
    EXPECT_TRUE(read.Secret.IsNull());
    EXPECT_EQ(read.Bonus, 0);
    EXPECT_THAT(read.Seeded, ElementsAre(1));
}

TEST(JsonReading, SettersActInDocumentOrder) {
    // The 5 is stored first and the setter then makes it 1; in the other order the 5 comes last
    // and stays.
    EXPECT_EQ(FromJson<Sample>(R"({"__linked":5,"IsLinked":true})").Linked, 1);
    EXPECT_EQ(FromJson<Sample>(R"({"IsLinked":true,"__linked":5})").Linked, 5);
}

TEST(JsonReading, AddsToContainersThatTheConstructorMade) {
    // Seeded grows from [1] to [1,2]. In Counts an existing key takes the new value but keeps its
    // place. An explicit null, as in the child, replaces the list made by the constructor.
    const auto read = FromJson<Sample>(R"({"Seeded":[2],"Counts":{"new":3,"replaced":2},"Child":{"Seeded":null}})");
    EXPECT_THAT(read.Seeded, ElementsAre(1, 2));
    EXPECT_EQ(ToJson(read.Counts), R"({"kept":1,"replaced":2,"new":3})");
    EXPECT_TRUE(read.Child->Seeded.IsNull());
}

TEST(JsonReading, RefusesMalformedTextsAndWrongKinds) {
    // Among these, 2147483648 and 9223372036854775808 are one above the largest 32-bit and 64-bit
    // signed integers. Null is refused for numbers, enums and bools, though a list accepts it.
    for (const char* text : {"",
                             "{",
                             "{} x",
                             "[]",
                             "null",
                             "{\"Name\":\"\xff\"}",
                             R"({"Level":null})",
                             R"({"Level":[]})",
                             R"({"Level":"7x"})",
                             R"({"Level":1.5})",
                             R"({"Level":2147483648})",
                             R"({"Id":9223372036854775808})",
                             R"({"Id":1e300})",
                             R"({"Team":null})",
                             R"({"IsLinked":null})",
                             R"({"Name":{}})",
                             R"({"Seeded":{}})",
                             R"({"Counts":[]})",
                             R"({"Child":1})",
                             R"({"When":"soon"})"})
        EXPECT_THROW(FromJson<Sample>(text), JsonError) << text;
    // The message gives the path to the field, so an error deep in a document can be found.
    EXPECT_THAT([] { FromJson<Sample>(R"({"Child":{"Level":true}})"); },
                ThrowsMessage<JsonError>(HasSubstr("Child: Level")));
}

TEST(JsonReading, TheBuffersThatALongTextGrewAreKeptOnlyUntilReleased) {
    // 1 << 20 makes a name of 1,048,576 characters, long enough to force the buffer to grow.
    const std::string name(1 << 20, 'a');
    EXPECT_EQ(FromJson<Sample>(fmt::format(R"({{"Name":"{}"}})", name)).Name, name);
    EXPECT_GT(json::KeptParserCapacity(), name.size());
    json::ReleaseGrownParsers();
    EXPECT_LT(json::KeptParserCapacity(), name.size());
    // Reading must still work after the release, with a buffer made anew.
    EXPECT_EQ(FromJson<Sample>(R"({"Name":"short"})").Name, "short");
}

TEST(JsonReading, BoundsTheNesting) {
    // A depth of 2 gives {"Child":{"Child":null}}.
    const auto nested = [](size_t depth) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += R"({"Child":)";
        return text + "null" + std::string(depth, '}');
    };
    EXPECT_NO_THROW(FromJson<Sample>(nested(30)));
    EXPECT_THROW(FromJson<Sample>(nested(200)), JsonError);
    // So many levels must end in the same error and not exhaust the stack.
    EXPECT_THROW(FromJson<Sample>(nested(100'000)), JsonError);
}

}  // namespace
}  // namespace model
