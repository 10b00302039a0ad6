/*
 * Renders the registered components and configuration assets as one Markdown text, with a section
 * for each type. Defaults are read from a probe object through each field's show function, so they
 * follow what the type really holds.
 */
#include "engine/assets/FieldReference.h"

#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ConfigAsset.h"

namespace hf {
namespace {

// An unescaped bar would end the table cell early: a|b becomes a\|b.
std::string Cell(const std::string& text) {
    std::string cell;
    for (char c : text) cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

std::string Table(const std::string& name, const std::vector<FieldBinding>& fields, const void* probe) {
    std::string text = "### " + name + "\n\n";
    if (fields.empty()) return text + "No fields.\n\n";
    text += "| field | type | default |\n|---|---|---|\n";
    for (const FieldBinding& field : fields)
        text += "| `" + field.name + "` | " + Cell(field.type) + " | `" + Cell(field.show(probe)) + "` |\n";
    return text + "\n";
}

} // namespace

std::string FieldReference::Markdown() {
    std::string text =
        "# Content field reference\n\n"
        "Written from the type registry by `scripts/make-field-reference.sh`; edit the types' `DescribeFields`,\n"
        "not this file. Every component a template may name and every configuration asset type, with its fields\n"
        "as content names them, their types and the values they take when a file leaves them out. How values are\n"
        "written is in `content-format.md`.\n\n"
        "## Components\n\n";
    // The temporary returned by probe lives until the end of the full expression, so the raw
    // pointer stays valid throughout Table.
    for (const auto& [name, entry] : ComponentRegistry::All()) text += Table(name, entry.fields, entry.probe().get());
    text += "## Configuration assets\n\n";
    for (const auto& [name, entry] : ConfigAssetRegistry::All()) text += Table(name, entry.fields, entry.probe().get());
    // Both a table and a bare heading end in two newlines, so dropping one leaves exactly one.
    text.pop_back();  // one newline at the end
    return text;
}

} // namespace hf
