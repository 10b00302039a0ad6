#pragma once
// The content field reference: every registered component and configuration asset type,
// its fields as content names them, their types and the values they take when left out,
// as Markdown. docs/content-fields.md is this text (scripts/make-field-reference.sh
// writes it; a test fails when the two differ).
#include <string>

namespace hf {

class FieldReference {
public:
    FieldReference() = delete;

    static std::string Markdown();
};

} // namespace hf
