/*
 * Writes JSON files into a content folder, loads them as templates through a World's Assets, and
 * checks either the objects instantiated from them or the ContentError that refuses them. Loading
 * parses and validates a file, and Instantiate then builds objects in the world, so one loaded
 * template can be spawned repeatedly. Assets needs its root before the first Load, since the paths
 * given to it are relative. The accepted content runs through a shared fixture, while the refusals
 * form a parameterised table whose cases give their files and the message fragments to find, in
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/BindProbe.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentError.h"
#include "support/ContentFolder.h"
#include "support/LogCapture.h"

namespace hf::test {
namespace {

// GoogleTest builds a new fixture for each test, so the folder, the world and the asset cache
// never carry over from one test to the next.
class TemplateTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the root is in place before a test can
    // load anything.
    TemplateTest() { assets.SetRoot(content.Root()); }

    // Throws on a null template because the ASSERT macros return without a value and cannot be
    // used in a function that returns a reference. The exception ends the test as failed before
    // the null is dereferenced.
    Object& Spawn(const std::string& path) {
        auto loaded = assets.Load<Template>(path);
        if (!loaded) throw std::runtime_error("no template " + path);
        return world.Instantiate(*loaded);
    }

    // Declared before the world, so it is destroyed after it and the folder outlasts the Assets
    // that reads from it.
    ContentFolder content;
    World world;
    // Refers into world, so it has to stay below it: members are initialised in declaration order.
    Assets& assets = world.GetSystem<Assets>();
};

// One file sets the object properties on Mark and the bindable fields on Probe. Crate and Probe
// config are written first because loading All.json also loads the assets its fields name.
TEST_F(TemplateTest, BindsEveryFieldKindAndTheObjectProperties) {
    content.Write("props/Crate.json", R"({"name": "Crate"})");
    content.Write("configs/Probe.json", R"({"type": "ProbeConfig", "fields": {"value": 7}})");
    content.Write("levels/All.json", R"({
        "name": "Root",
        "children": [
            {"name": "Mark", "id": "mark", "layer": 9, "active": false, "position": [1, 2, 3],
             "rotation": [0, 90, 0], "scale": [2, 2, 2]},
            {"name": "Probe", "components": [{"type": "BindProbe", "fields": {
                "count": 3, "speed": 1.5, "flag": true, "label": "hi", "size": [4, 5], "offset": [6, 7, 8],
                "turn": [0, 0, 90], "tint": "#ff000080", "mode": "Fly", "target": {"ref": "mark"},
                "prefab": "props/Crate.json", "config": "configs/Probe.json", "steps": [1, 2, 3],
                "targets": [{"ref": "mark"}, null], "doubled": 21}}]}
        ]})");

    Object& root = Spawn("levels/All.json");

    Object* mark = root.FindChild("Mark");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->Layer(), 9);
    EXPECT_FALSE(mark->ActiveSelf());
    EXPECT_EQ(mark->GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(mark->GetTransform().LocalScale(), Vec3(2, 2, 2));
    // A turn of 90 degrees about Y carries the rest direction +Z onto +X, so x is near 1 and z
    // near 0. The comparison is approximate because the angle goes through trigonometry.
    const Vec3 forward = mark->GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);

    auto* probe = root.FindChild("Probe")->GetComponent<BindProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->count, 3);
    EXPECT_FLOAT_EQ(probe->speed, 1.5f);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "hi");
    EXPECT_EQ(probe->size, Vec2(4, 5));
    EXPECT_EQ(probe->offset, Vec3(6, 7, 8));
    // 90 degrees about Z turns +X into +Y, which shows that the three numbers are read as angles
    // in degrees in X, Y, Z order.
    const Vec3 right = probe->turn * Vec3(1, 0, 0);
    EXPECT_NEAR(right.y, 1, 1e-5);
    EXPECT_FLOAT_EQ(probe->tint.r, 1);
    EXPECT_FLOAT_EQ(probe->tint.g, 0);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe->mode, ProbeMode::Fly);
    EXPECT_EQ(probe->target.Get(), mark);
    // A second Load of the same path gives the same asset, so comparing the two shows that the
    // field holds the shared template and not a copy of its own.
    EXPECT_EQ(probe->prefab, assets.Load<Template>("props/Crate.json"));
    ASSERT_NE(probe->config, nullptr);
    EXPECT_EQ(probe->config->value, 7);
    EXPECT_EQ(probe->steps, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(probe->targets.size(), 2u);
    EXPECT_EQ(probe->targets[0].Get(), mark);
    // A null in a list of references still takes up its place as an empty reference. The size
    // stays 2 and later entries would not shift.
    EXPECT_FALSE(probe->targets[1]);
    // The file says 21 and the probe holds 42, so this value passes through code that doubles it
    // instead of being stored as it is.
    EXPECT_EQ(probe->doubled, 42);
}

// First names an id that appears later in the file and Second one that appears earlier, so
// references can be resolved only once the whole tree exists. Awake must come after that step: the
// probes note during Awake whether peer was bound and what count held.
TEST_F(TemplateTest, RefsReachObjectsAndComponentsDeclaredBeforeOrAfterAndAreBoundBeforeAwake) {
    content.Write("Pair.json", R"({"name": "Pair", "children": [
        {"name": "First", "id": "first", "components": [{"type": "BindProbe", "fields": {"peer": {"ref": "second"}, "count": 1}}]},
        {"name": "Second", "id": "second", "components": [{"type": "BindProbe", "fields": {"peer": {"ref": "first"}, "count": 2}}]}
    ]})");

    Object& root = Spawn("Pair.json");

    auto* first = root.FindChild("First")->GetComponent<BindProbe>();
    auto* second = root.FindChild("Second")->GetComponent<BindProbe>();
    EXPECT_EQ(first->peer.Get(), second);
    EXPECT_EQ(second->peer.Get(), first);
    EXPECT_TRUE(first->peerBoundAtAwake);
    EXPECT_TRUE(second->peerBoundAtAwake);
    EXPECT_EQ(second->countAtAwake, 2);
}

// Left changes its instance in three ways: keys on the instance itself, overrides for children
// looked up by the name they have in Barrel.json, and an added child. The second instance changes
// nothing and must still show the template's own values. Both carry the ids "self" and "lid"
// without a clash, because ids inside a nested template belong to that instance.
TEST_F(TemplateTest, NestedTemplatesTakePerInstanceOverridesAndKeepTheirOwnIds) {
    content.Write("props/Barrel.json", R"({"name": "Barrel", "id": "self",
        "components": [{"type": "BindProbe", "fields": {"target": {"ref": "lid"}, "label": "barrel"}}],
        "children": [
            {"name": "Lid", "id": "lid", "components": [{"type": "BindProbe", "fields": {"count": 1, "label": "lid"}}]},
            {"name": "Body", "position": [0, 1, 0]}
        ]})");
    content.Write("levels/Yard.json", R"({"name": "Yard", "children": [
        {"template": "props/Barrel.json", "name": "Left", "position": [-3, 0, 0],
         "components": [{"type": "BindProbe", "enabled": false}],
         "overrides": {
            "Lid": {"name": "Top", "active": false, "components": [{"type": "BindProbe", "fields": {"count": 5}}]},
            "Body": {"id": "leftBody", "scale": [1, 2, 1]}
         },
         "children": [{"name": "Extra"}]},
        {"template": "props/Barrel.json"},
        {"name": "Watcher", "components": [{"type": "BindProbe", "fields": {"target": {"ref": "leftBody"}}}]}
    ]})");

    Object& yard = Spawn("levels/Yard.json");

    Object* left = yard.FindChild("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetTransform().LocalPosition(), Vec3(-3, 0, 0));
    // The instance lists BindProbe again only to disable it. The same component is found bound to
    // Top further down, so the entry was merged into the template's component and did not add a
    // second one.
    EXPECT_FALSE(left->GetComponent<BindProbe>()->Enabled());
    EXPECT_NE(left->FindChild("Extra"), nullptr);
    // The override is keyed by "Lid" but renames the child, so it is found under its new name
    // afterwards.
    Object* top = left->FindChild("Top");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->ActiveSelf());
    EXPECT_EQ(top->GetComponent<BindProbe>()->count, 5);
    EXPECT_EQ(top->GetComponent<BindProbe>()->label, "lid");  // fields not overridden stay
    // The reference goes by id and not by name, so renaming Lid to Top does not break it, and it
    // reaches the lid of this instance and not that of the other barrel.
    EXPECT_EQ(left->GetComponent<BindProbe>()->target.Get(), top);
    EXPECT_EQ(left->FindChild("Body")->GetTransform().LocalScale(), Vec3(1, 2, 1));

    Object* plain = yard.FindChild("Barrel");
    ASSERT_NE(plain, nullptr);
    Object* plainLid = plain->FindChild("Lid");
    ASSERT_NE(plainLid, nullptr);
    EXPECT_TRUE(plainLid->ActiveSelf());
    EXPECT_EQ(plainLid->GetComponent<BindProbe>()->count, 1);
    EXPECT_EQ(plain->GetComponent<BindProbe>()->target.Get(), plainLid);
    EXPECT_TRUE(plain->GetComponent<BindProbe>()->Enabled());

    // An id given in an override belongs to the outer file, which is how Watcher can refer to an
    // object inside the nested barrel.
    EXPECT_EQ(yard.FindChild("Watcher")->GetComponent<BindProbe>()->target.Get(), left->FindChild("Body"));
}

TEST_F(TemplateTest, AFileIsParsedOnceAndEveryInstanceIsIndependent) {
    content.Write("One.json", R"({"name": "One", "components": [{"type": "BindProbe", "fields": {"count": 4}}]})");
    auto loaded = assets.Load<Template>("One.json");
    // These spellings all reduce to One.json and must give the same asset. The test writes no
    // folder x, so ".." has to cancel it without relying on such a folder.
    for (const char* spelling : {"./One.json", "x/../One.json", "x//../One.json", "./x/.././One.json"})
        EXPECT_EQ(assets.Load<Template>(spelling), loaded) << spelling;

    // The file is now unreadable as JSON, so the next Load succeeds only if it returns the
    // template parsed earlier.
    content.Write("One.json", "not json any more");
    Object& a = world.Instantiate(*assets.Load<Template>("One.json"));
    Object& b = world.Instantiate(*loaded);
    EXPECT_NE(&a, &b);
    // Changes one instance after both exist: b keeping 4 shows that neither the other instance nor
    // the template shares the field's storage.
    a.GetComponent<BindProbe>()->count = 9;
    EXPECT_EQ(b.GetComponent<BindProbe>()->count, 4);
}

// Code may ask for an optional file; content that names a file needs it there.
TEST_F(TemplateTest, MissingAssetsGiveNullToCodeAndRefuseTheContentThatNamesThem) {
    // Has to exist before the first missing load, or the warning would not be counted.
    LogCapture log;
    content.Write("Holder.json", R"({"name": "Holder", "components": [{"type": "BindProbe", "fields": {
        "prefab": null, "config": "configs/Gone.json"}}]})");

    EXPECT_EQ(assets.Load<Template>("levels/Nowhere.json"), nullptr);
    // Asked for twice on purpose: the single warning expected below means that a path known to be
    // missing is not reported again.
    EXPECT_EQ(assets.Load<Template>("levels/Nowhere.json"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    try {
        assets.Load<Template>("Holder.json");
        // ADD_FAILURE records the failure and carries on, so the check after the try block still
        // runs. FAIL would return from the test.
        ADD_FAILURE() << "a template naming a missing config was accepted";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Holder.json: Holder: BindProbe.config: missing asset 'configs/Gone.json'"));
    }
    // A path that leaves the root throws even when code asks for it, unlike a file that is merely
    // absent.
    EXPECT_THROW(assets.Load<Template>("../outside.json"), ContentError);
}

TEST(TemplateLoadTest, AChainOfFilesLongerThanTheLoadDepthIsRefused) {
    ContentFolder content;
    // With the limit of 64 that the expected message states, this is 70: T0 to T69 each include
    // the next file and T70 ends the chain.
    const int files = static_cast<int>(Assets::MaxLoadDepth) + 6;
    // Appended, not "T" + ...: GCC 12 warns falsely (-Wrestrict) on that insert at the front.
    const auto file = [](int i) {
        std::string name = "T";
        name += std::to_string(i);
        // The lambda returns by value, so the string that += refers to is copied out before the
        // local goes away.
        return name += ".json";
    };
    for (int i = 0; i < files; ++i) content.Write(file(i), R"({"name": "T", "children": [{"template": ")" + file(i + 1) + R"("}]})");
    // Gives the chain a proper end, so that only its depth can be the reason for refusal and not a
    // missing file or a cycle.
    content.Write(file(files), R"({"name": "End"})");
    World world;
    Assets& assets = world.GetSystem<Assets>();
    assets.SetRoot(content.Root());
    try {
        assets.Load<Template>("T0.json");
        FAIL() << "a chain of " << files << " files was loaded";
    } catch (const ContentError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("assets nest deeper than 64 files"));
    }
    // Each file of the chain loads on its own within the limit.
    EXPECT_NE(assets.Load<Template>("T" + std::to_string(files - 10) + ".json"), nullptr);
}

// Holds bare pointers, so texts built at run time must live in namespace-scope strings that
// outlast the test run. Temporaries would leave the table dangling.
struct InvalidCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> files;  // the first one is loaded
    std::vector<const char*> expected;                       // parts of the message, in order
};

class InvalidTemplateTest : public ::testing::TestWithParam<InvalidCase> {};

// Loads the first file of the case and expects a ContentError whose message holds the expected
// parts in the given order.
TEST_P(InvalidTemplateTest, IsRefusedNamingFileObjectAndField) {
    ContentFolder content;
    for (const auto& [path, text] : GetParam().files) content.Write(path, text);
    World world;
    Assets& assets = world.GetSystem<Assets>();
    assets.SetRoot(content.Root());

    try {
        assets.Load<Template>(GetParam().files.front().first);
        FAIL() << "loaded invalid content";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // The search resumes behind the previous match. If "Bad.json" is found at 0, the next part
        // is looked for from 8 on, so parts in the wrong order fail although they are all present.
        std::size_t at = 0;
        for (const char* part : GetParam().expected) {
            const std::size_t found = message.find(part, at);
            ASSERT_NE(found, std::string::npos) << "'" << part << "' missing in: " << message;
            at = found + std::string(part).size();
        }
    }
    // Loading alone must not put objects into the world, even when it stops halfway through a
    // tree.
    EXPECT_TRUE(world.Roots().empty());
}

// The %s is a marker that WithComponent replaces, not a printf format. The child level makes the
// object path in messages read Root/Child.
const char* const twoLevels = R"({"name": "Root", "children": [{"name": "Child", "components": [%s]}]})";

// Swaps the two characters of the marker for the component text. A template without the marker
// would make replace throw, as find would return npos.
std::string WithComponent(const std::string& component) {
    std::string text = twoLevels;
    return text.replace(text.find("%s"), 2, component);
}

const std::string unknownType = WithComponent(R"({"type": "Rigidbdy"})");
const std::string unknownField = WithComponent(R"({"type": "BindProbe", "fields": {"cuont": 1}})");
const std::string wrongKind = WithComponent(R"({"type": "BindProbe", "fields": {"count": "three"}})");
const std::string badRef = WithComponent(R"({"type": "BindProbe", "fields": {"target": {"ref": "ghost"}}})");
// Root exists and has the id, but no BindProbe for peer to point at. Spelled out in full because
// Root needs an id here.
const std::string refWithoutComponent = R"({"name": "Root", "id": "root", "children": [{"name": "Child",
    "components": [{"type": "BindProbe", "fields": {"peer": {"ref": "root"}}}]}]})";
const std::string badEnum = WithComponent(R"({"type": "BindProbe", "fields": {"mode": "Swim"}})");
// `levels` children each inside the one before.
std::string Nested(int levels, const std::string& bottom) {
    // Each level opens an object and an array, so the JSON nests twice as deep as the object tree.
    // The second loop closes them in the same number.
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "N", "children": [)";
    text += bottom;
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
}

// A level's opening text is 27 characters and two nestings, so 128 levels use up the depth of 256
// in 3456 characters. The brace at column 3457 is the first one too deep, which is the position
// the table expects.
const std::string tooDeepText = Nested(20000, R"({"name": "Bottom"})");
// Each file within the reader's depth, together deeper than a tree may be.
const std::string deepOuter = Nested(100, R"({"template": "Inner.json"})");
// Either file nests about 201 deep as JSON, below the reader's 256, but together they make a tree
// of about 200 objects, above the 128 allowed.
const std::string deepInner = Nested(100, R"({"name": "Bottom"})");
// 4294967296 is 2 to the power of 32, one more than 32 bits can hold. A plain narrowing would turn
// it into 0 unnoticed.
const std::string intPastField = WithComponent(R"({"type": "BindProbe", "fields": {"count": 4294967296}})");
// 1e300 fits a double but not a float, so the JSON parses and the field must refuse it. The 1e400
// below fits no double and already fails in the parser, which reports a line and column instead of
// an object path.
const std::string floatPastField = WithComponent(R"({"type": "BindProbe", "fields": {"speed": 1e300}})");
const std::string enumPastInt = WithComponent(R"({"type": "BindProbe", "fields": {"mode": 4294967296}})");
const std::string overflowInAList = WithComponent(R"({"type": "BindProbe", "fields": {"steps": [1e400]}})");
const std::string missingAsset = WithComponent(R"({"type": "BindProbe", "fields": {"prefab": "props/Gone.json"}})");
const std::string outsideAsset = WithComponent(R"({"type": "BindProbe", "fields": {"config": "../../etc/passwd"}})");

// The field names the very file being loaded, so the cycle runs through an asset field and not
// through a nested template.
const std::string selfAsset = R"({"name": "Root", "children": [{"name": "Child",
    "components": [{"type": "BindProbe", "fields": {"prefab": "Bad.json"}}]}]})";

// Messages name the file that contains the bad text. An error within Inner.json is reported there
// with a path starting at Inner, whereas a bad override in Outer.json is reported as
// Outer/Inner/Part. An unnamed nested instance appears under its template's name, as in Root/P.
// The closing lambda turns the case name into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, InvalidTemplateTest,
    ::testing::Values(
        InvalidCase{"UnknownComponentType", {{"Bad.json", unknownType.c_str()}},
                    {"Bad.json", "Root/Child", "components[0].type", "Rigidbdy"}},
        InvalidCase{"UnknownField", {{"Bad.json", unknownField.c_str()}}, {"Bad.json", "Root/Child", "BindProbe.cuont"}},
        InvalidCase{"WrongKind", {{"Bad.json", wrongKind.c_str()}}, {"Bad.json", "Root/Child", "BindProbe.count", "integer"}},
        InvalidCase{"BadRef", {{"Bad.json", badRef.c_str()}}, {"Bad.json", "Root/Child", "BindProbe.target", "ghost"}},
        InvalidCase{"RefToObjectWithoutTheComponent", {{"Bad.json", refWithoutComponent.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.peer", "no such component"}},
        InvalidCase{"UnknownEnumName", {{"Bad.json", badEnum.c_str()}}, {"Bad.json", "Root/Child", "BindProbe.mode", "Swim"}},
        InvalidCase{"UnknownObjectKey", {{"Bad.json", R"({"name": "Root", "children": [{"name": "Child", "postion": [0,0,0]}]})"}},
                    {"Bad.json", "Root/Child", "postion", "unknown key"}},
        InvalidCase{"UnknownComponentKey", {{"Bad.json", R"({"name": "Root", "components": [{"type": "BindProbe", "feilds": {}}]})"}},
                    {"Bad.json", "Root", "components[0].feilds"}},
        InvalidCase{"LayerOutOfRange", {{"Bad.json", R"({"name": "Root", "layer": 32})"}}, {"Bad.json", "Root", "layer", "0-31"}},
        InvalidCase{"WrongTransformShape", {{"Bad.json", R"({"name": "Root", "position": [1, 2]})"}},
                    {"Bad.json", "Root", "position"}},
        InvalidCase{"NamelessObject", {{"Bad.json", R"({"name": "Root", "children": [{"active": true}]})"}},
                    {"Bad.json", "Root", "children[0].name"}},
        InvalidCase{"DuplicateId", {{"Bad.json", R"({"name": "Root", "id": "x", "children": [{"name": "Child", "id": "x"}]})"}},
                    {"Bad.json", "Root/Child", "id", "already used by 'Root'"}},
        InvalidCase{"MalformedJson", {{"Bad.json", "{\n  \"name\": \"Root\",\n  \"layer\": ,\n}"}},
                    {"Bad.json", "line 3, column 12", "malformed JSON"}},
        InvalidCase{"IncludesItself", {{"Bad.json", R"({"name": "Root", "children": [{"template": "Bad.json", "name": "Again"}]})"}},
                    {"Bad.json", "Root/Again", "template", "includes itself"}},
        InvalidCase{"IncludesItselfThroughAnother",
                    {{"A.json", R"({"name": "A", "children": [{"template": "B.json"}]})"},
                     {"B.json", R"({"name": "B", "children": [{"template": "A.json", "name": "Loop"}]})"}},
                    {"B.json", "B/Loop", "template", "'A.json' includes itself"}},
        InvalidCase{"AssetFieldNamingItsOwnFile", {{"Bad.json", selfAsset.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.prefab", "refers back to itself"}},
        InvalidCase{"MissingNestedTemplate", {{"Bad.json", R"({"name": "Root", "children": [{"template": "Gone.json", "name": "G"}]})"}},
                    {"Bad.json", "Root/G", "template", "missing template 'Gone.json'"}},
        InvalidCase{"OverrideOfNoSuchChild",
                    {{"Bad.json", R"({"name": "Root", "children": [{"template": "P.json", "overrides": {"Nope": {"active": false}}}]})"},
                     {"P.json", R"({"name": "P"})"}},
                    {"Bad.json", "Root/P", "overrides.Nope", "no object 'Nope'"}},
        InvalidCase{"ErrorInsideANestedFile",
                    {{"Outer.json", R"({"name": "Outer", "children": [{"template": "Inner.json"}]})"},
                     {"Inner.json", R"({"name": "Inner", "components": [{"type": "BindProbe", "fields": {"flag": 1}}]})"}},
                    {"Inner.json", "Inner", "BindProbe.flag"}},
        InvalidCase{"NumberNoDoubleHolds", {{"Bad.json", overflowInAList.c_str()}},
                    {"Bad.json", "line 1, column", "number overflow parsing '1e400'"}},
        InvalidCase{"IntegerPastItsField", {{"Bad.json", intPastField.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.count", "4294967296 is out of the range"}},
        InvalidCase{"LayerPastAnInteger", {{"Bad.json", R"({"name": "Root", "layer": 4294967296})"}},
                    {"Bad.json", "Root", "layer", "out of the range"}},
        InvalidCase{"EnumerationPastAnInteger", {{"Bad.json", enumPastInt.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.mode", "out of the range"}},
        InvalidCase{"NumberPastAFloat", {{"Bad.json", floatPastField.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.speed", "out of the range"}},
        InvalidCase{"NestedTooDeep", {{"Bad.json", tooDeepText.c_str()}}, {"Bad.json", "line 1, column 3457", "nested deeper than 256"}},
        InvalidCase{"TreeTooDeepThroughNestedFiles", {{"Outer.json", deepOuter.c_str()}, {"Inner.json", deepInner.c_str()}},
                    {"Outer.json", "N/N/N", "children", "nest deeper than 128"}},
        InvalidCase{"MissingAssetField", {{"Bad.json", missingAsset.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.prefab", "missing asset 'props/Gone.json'"}},
        InvalidCase{"AssetPathOutsideTheContentFolder", {{"Bad.json", outsideAsset.c_str()}},
                    {"Bad.json", "Root/Child", "BindProbe.config", "leaves the content folder"}},
        InvalidCase{"OverrideWithAWrongKind",
                    {{"Outer.json", R"({"name": "Outer", "children": [{"template": "Inner.json",
                        "overrides": {"Part": {"components": [{"type": "BindProbe", "fields": {"speed": "fast"}}]}}}]})"},
                     {"Inner.json", R"({"name": "Inner", "children": [{"name": "Part", "components": [{"type": "BindProbe"}]}]})"}},
                    {"Outer.json", "Outer/Inner/Part", "BindProbe.speed"}}),
    [](const ::testing::TestParamInfo<InvalidCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hf::test
