/*
 * Runs Utf8::Decode over a table of valid and malformed byte strings and compares the code points
 * it returns. Malformed input must yield replacement characters and decoding must go on after it.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace hf {
namespace {

struct Utf8Case {
    const char* name;
    // Built from a C string literal, so a case cannot contain a zero byte: the text would end
    // there.
    std::string bytes;
    std::u32string expected;
};

class Utf8DecodeTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8DecodeTest, DecodesOrReplaces) {
    EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected) << GetParam().name;
}

constexpr char32_t R = Utf8::Replacement;

// A sequence cut short gives one replacement, and so does a complete but forbidden one such as E0
// 80 AF; C0 can never start a sequence, so C0 AF gives two. The literals are split before A and b
// because a hex escape would otherwise take those letters as further digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8DecodeTest,
    ::testing::Values(
        Utf8Case{"ascii", "Level 5", U"Level 5"},
        Utf8Case{"two bytes", "\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        Utf8Case{"cjk three bytes", "\xE5\x85\xB3\xE5\x8D\xA1", U"\u5173\u5361"},
        Utf8Case{"four bytes", "\xF0\x9F\x97\xA1", U"\U0001F5E1"},
        Utf8Case{"lone continuation", "a\x80z", {U'a', R, U'z'}},
        Utf8Case{"overlong slash", "\xC0\xAF!", {R, R, U'!'}},
        Utf8Case{"overlong three byte", "\xE0\x80\xAF", {R}},
        Utf8Case{"surrogate", "\xED\xA0\x80x", {R, U'x'}},
        Utf8Case{"above unicode", "\xF4\x90\x80\x80", {R}},
        Utf8Case{"truncated at end", "ok\xE5\x85", {U'o', U'k', R}},
        Utf8Case{"truncated before ascii", "\xE5\x85" "A", {R, U'A'}},
        Utf8Case{"invalid lead", "\xFF" "b", {R, U'b'}}),
    test::CaseName());

} // namespace
} // namespace hf
