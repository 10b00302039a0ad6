/*
 * Converts one JSON value into the type a field asks for, or throws ContentError saying where the
 * value sits. A FieldValue holds untyped pointers to a JSON node and a BindContext, which Node and
 * Context cast back; it owns neither, so both must outlive it. Readers of vectors and colour lists
 * check the shape first, then pass the elements through At to AsFloat. AsObject and AsAsset also
 * draw on the context for ids, objects and the asset database.
 */
#include "engine/assets/FieldValue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/BindContext.h"
#include "engine/assets/JsonFile.h"

namespace hf {
namespace {

const nlohmann::json& Node(const void* node) { return *static_cast<const nlohmann::json*>(node); }
const BindContext& Context(const void* context) { return *static_cast<const BindContext*>(context); }

// The library keeps integers as 64-bit values, signed or not; a field holds an int.
bool FitsInt(const nlohmann::json& node) {
    // Unsigned values are compared unsigned: 18446744073709551615 read as a signed 64-bit value
    // would become -1 and seem to fit.
    if (node.is_number_unsigned()) return node.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    const std::int64_t value = node.get<std::int64_t>();
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

void FieldValue::Fail(const std::string& message) const {
    // The one-argument ContentError constructor does not escape its text, so control characters
    // echoed from content are escaped here.
    throw ContentError(ContentError::OneLine(Context(_context).Where() + ": " + message));
}

int FieldValue::AsInt() const {
    const auto& node = Node(_node);
    // True for signed and unsigned integers alike, but 3.0 is refused because the library stores
    // it as a floating-point number.
    if (!node.is_number_integer()) Fail("expected an integer, got " + JsonFile::Excerpt(node));
    if (!FitsInt(node)) Fail(node.dump() + " is out of the range of an integer field");
    return node.get<int>();
}

float FieldValue::AsFloat() const {
    const auto& node = Node(_node);
    if (!node.is_number()) Fail("expected a number, got " + JsonFile::Excerpt(node));
    const double value = node.get<double>();
    // Checked while still a double: 1e39 is finite there but beyond the largest float, and
    // converting it would be undefined. Whole numbers such as 1 are accepted too.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail(node.dump() + " is out of the range of a number field");
    return static_cast<float>(value);
}

bool FieldValue::AsBool() const {
    const auto& node = Node(_node);
    if (!node.is_boolean()) Fail("expected true or false, got " + JsonFile::Excerpt(node));
    return node.get<bool>();
}

std::string FieldValue::AsString() const { return Text(); }

// Returns a reference into the JSON node to spare a copy, so it is valid only as long as the
// document is kept and unchanged.
const std::string& FieldValue::Text() const {
    const auto& node = Node(_node);
    if (!node.is_string()) Fail("expected a text, got " + JsonFile::Excerpt(node));
    return node.get_ref<const std::string&>();
}

Vec2 FieldValue::AsVec2() const {
    const auto& node = Node(_node);
    if (!node.is_array() || node.size() != 2) Fail("expected [x, y], got " + JsonFile::Excerpt(node));
    // Braced initializers run left to right, so a bad x is reported before a bad y.
    return {At(0).AsFloat(), At(1).AsFloat()};
}

Vec3 FieldValue::AsVec3() const {
    const auto& node = Node(_node);
    if (!node.is_array() || node.size() != 3) Fail("expected [x, y, z], got " + JsonFile::Excerpt(node));
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat()};
}

Quat FieldValue::AsEulerRotation() const { return math::FromEuler(AsVec3()); }

Color FieldValue::AsColor() const {
    const auto& node = Node(_node);
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length test comes first, so an empty text never reaches the later reads. In
        // "#ff8000" the pairs give 255, 128 and 0 while a stays 255, making the colour about (1,
        // 0.5, 0, 1); a nine-character text has its alpha pair at offset 7.
        const bool ok = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        std::sscanf(text.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3 &&
                        (text.size() == 7 || std::sscanf(text.c_str() + 7, "%2x", &a) == 1);
        if (!ok) Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + JsonFile::Excerpt(node));
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    if (!node.is_array() || (node.size() != 3 && node.size() != 4)) Fail("expected [r, g, b, a], got " + JsonFile::Excerpt(node));
    return {At(0).AsFloat(), At(1).AsFloat(), At(2).AsFloat(), node.size() == 4 ? At(3).AsFloat() : 1.0f};
}

int FieldValue::AsEnum(const char* const* names, std::size_t count) const {
    const auto& node = Node(_node);
    if (node.is_number_integer()) {
        // AsInt refuses values beyond int first. With three names, 0 to 2 pass and 3 is refused.
        const int value = AsInt();
        if (value < 0 || static_cast<std::size_t>(value) >= count) Fail("enumeration value out of range: " + JsonFile::Excerpt(node));
        return value;
    }
    if (node.is_string()) {
        const std::string text = node.get<std::string>();
        // Names must match exactly, case included; a text that matches none falls through to the
        // message listing the known names.
        for (std::size_t i = 0; i < count; ++i)
            if (text == names[i]) return static_cast<int>(i);
    }
    std::string known;
    for (std::size_t i = 0; i < count; ++i) known += (i ? ", " : "") + std::string(names[i]);
    Fail("expected one of " + known + ", got " + JsonFile::Excerpt(node));
}

bool FieldValue::IsArray() const { return Node(_node).is_array(); }
bool FieldValue::IsNull() const { return Node(_node).is_null(); }
std::size_t FieldValue::Size() const { return Node(_node).is_array() ? Node(_node).size() : 0; }

FieldValue FieldValue::At(std::size_t index) const {
    // Size is 0 for anything but an array, so At on a text or an object also stops here, before
    // the library's own indexing.
    if (index >= Size()) Fail("index " + std::to_string(index) + " is out of the list");
    // The element keeps the parent's context, so an error inside a list names the whole field.
    return FieldValue(&Node(_node)[index], _context);
}

Object* FieldValue::AsObject() const {
    const auto& node = Node(_node);
    if (node.is_null()) return nullptr;
    // One lookup of the only key: a level build reads thousands of refs.
    const auto ref = node.is_object() && node.size() == 1 ? node.find("ref") : node.end();
    // The size test above means an object with a second key beside "ref" is refused as well.
    if (ref == node.end() || !ref->is_string()) Fail("expected {\"ref\": \"id\"}, got " + JsonFile::Excerpt(node));
    const BindContext& context = Context(_context);
    if (!context.localIds || !context.objects) Fail("object references are not allowed here");
    const std::string& id = ref->get_ref<const std::string&>();
    auto it = context.localIds->find(id);
    if (it == context.localIds->end()) Fail("no object with id '" + id + "' in " + std::string(context.file));
    // The id table gives an index into the object list, not a pointer, so one compiled template
    // can serve many builds, each with its own objects.
    return (*context.objects)[it->second];
}

std::shared_ptr<void> FieldValue::AsAsset(std::type_index type) const {
    if (Node(_node).is_null()) return nullptr;
    const BindContext& context = Context(_context);
    if (!context.assets) Fail("assets cannot be loaded here");
    const std::string& path = Text();
    // Refused before the database is asked to load the path.
    if (Assets::LeavesRoot(path)) Fail("'" + path + "' leaves the content folder; refused");
    // Catches an asset reached again, directly or through other assets, while its own load is
    // still under way.
    if (context.assets->IsLoading(type, path)) Fail("'" + path + "' refers back to itself");
    // The object must really be of the requested type, because the templated AsAsset casts the
    // pointer back without a check.
    std::shared_ptr<void> asset = context.assets->Load(type, path);
    if (!asset) Fail("missing asset '" + path + "' (looked in " + context.assets->Root().string() + ")");
    return asset;
}

} // namespace hf
