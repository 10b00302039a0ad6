#pragma once
// Names the cases of a value-parameterised test by their `name` ("landed on a wall" ->
// LandedOnAWall): a test name holds only letters, digits and underscores.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace hf::test {

inline std::string Identifier(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return Identifier(info.param.name);
    }
};

} // namespace hf::test
