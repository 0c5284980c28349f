// The standard layout the tool gives a picture, its derived numbers, and that objects laid out
// by it behave in a room as the placement rules say.
#include "game/tools/object_layout.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/content/content_library.h"
#include "engine/content/content_test_support.h"
#include "engine/core/world.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/open_control.h"
#include "game/interaction/touch_control.h"

namespace game {
namespace {

using engine::Json;

// Pictures outlined as rectangles of a known size, centred on the picture.
struct Rectangles {
    // Width and height by picture name. A name left out of the map counts as a missing picture,
    // which the error cases rely on.
    std::map<std::string, glm::vec2> Sizes;

    // Being callable this way lets the struct be wrapped in an OutlineSource, so layouts are
    // measured from the sizes above without reading picture files.
    PictureOutline operator()(const std::string& sprite) const {
        PictureOutline out;
        auto it = Sizes.find(sprite);
        if (it == Sizes.end()) {
            // The layout puts its own words in front of this text, and a test compares the whole
            // message, so the wording matters here.
            out.Error = "picture " + sprite + ": not found";
            return out;
        }
        const glm::vec2 h = it->second * 0.5f;
        // One closed path of four corners at half the size either side of the centre: {1.0, 0.6}
        // gives x from -0.5 to 0.5 and y from -0.3 to 0.3.
        out.Paths = {{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
        return out;
    }
};

// Wraps one object in an "objects" list so that it goes through the real description parser. A
// parse error fails the test but does not stop it, and a file without objects gives an empty
// description.
ObjectDescription Describe(const std::string& json) {
    std::vector<std::string> errors;
    DescriptionFile file =
        ParseDescriptions(Json::parse("{\"objects\": [" + json + "]}"), "d.json", errors);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    return file.Objects.empty() ? ObjectDescription{} : file.Objects.front();
}

// Numbers bases in the order they are described, from 1 within the prefab's hundred: prefab 7 with
// two bases gives 701 and 702. A test can therefore tell from a BaseID which described base it is
// looking at, even after the layout has reordered them.
ObjectIds Ids(int32_t prefab, size_t bases) {
    ObjectIds ids{prefab, {}};
    for (size_t i = 0; i < bases; ++i) ids.BaseIDs.push_back(prefab * 100 + int32_t(i) + 1);
    return ids;
}

// Lays an object out as prefab 7 with as many base numbers as it has bases, so the BaseIDs in the
// tests below start at 701.
ObjectLayout Lay(const std::string& json, const Rectangles& pictures) {
    const ObjectDescription object = Describe(json);
    return MakeObjectTemplate(object, Ids(7, object.Bases.size()), OutlineSource(pictures));
}

// Component types in template order, which the tests compare as a whole list. A node without a
// "components" key gives an empty list.
std::vector<std::string> Types(const Json& node) {
    std::vector<std::string> types;
    for (const Json& c : node.value("components", Json::array()))
        types.push_back(c["type"].get<std::string>());
    return types;
}

// Gives the fields of the first component of this type. The result refers into `node`, so the
// layout has to outlive it. A missing component is reported as a failure, and the empty object
// returned lets the test carry on.
const Json& Fields(const Json& node, const std::string& type) {
    // Static because the function returns a reference to it.
    static const Json none = Json::object();
    for (const Json& c : node["components"]) {
        if (c["type"] == type) return c.contains("fields") ? c["fields"] : none;
    }
    ADD_FAILURE() << "no " << type << " on " << node["name"];
    return none;
}

// The outline spans 1.0 by 1.2 with its centre at (0.1, 0.1). The foot keeps x at 0, under the
// pivot, and the box offset is counted from the foot: 0.1 - (-0.5) = 0.6 upwards.
TEST(ObjectLayout, TheFootIsUnderThePivotWithABoxAsLargeAsTheOutline) {
    const engine::Bounds2D bounds{{-0.4f, -0.5f}, {0.6f, 0.7f}};
    const FootLayout measured = FootFor(bounds, std::nullopt);
    auto near = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-6f; };
    EXPECT_TRUE(near(measured.Position, {0, -0.5f}));  // the bottom of the outline
    EXPECT_TRUE(near(measured.BoxSize, {1.0f, 1.2f}));
    EXPECT_TRUE(near(measured.BoxOffset, {0.1f, 0.6f}));  // standing on the foot
    // A drawn foot moves the position but not the offset. The box is still 0.6 above the foot,
    // half its height, so its lower edge is at the drawn -0.3 instead of the outline's -0.5.
    const FootLayout drawn = FootFor(bounds, -0.3f);
    EXPECT_TRUE(near(drawn.Position, {0, -0.3f}));  // where the picture says it stands
    EXPECT_EQ(drawn.BoxOffset, measured.BoxOffset);
}

// Boxes are given as centre and size. The first limit box has its top at 0.5 + 0.5 = 1.0, and the
// shelf's bottom is at -0.1, so the height allowed is 1.1. The last box has its top at -0.5, below
// the shelf, and gives no limits.
TEST(ObjectLayout, BaseLimitsComeFromTheLimitBoxAboveTheBase) {
    const LayoutBox shelf{{0, 0}, {2, 0.2f}};  // its bottom at -0.1
    const struct {
        LayoutBox Limit;
        std::optional<glm::vec2> Limits;
    } cases[] = {
        {{{0, 0.5f}, {1.5f, 1}}, glm::vec2(1.5f, 1.1f)},  // up to 1.0 above the bottom's -0.1
        {{{3, 0.5f}, {1.5f, 1}}, glm::vec2(1.5f, 1.1f)},  // only its width and top count
        {{{0, -1}, {1, 1}}, std::nullopt},                // wholly below the base
    };
    for (const auto& c : cases) {
        const auto limits = BaseLimitsFor(shelf, c.Limit);
        // Stops the test on a mismatch, so that the comparisons below never read an expected value
        // that is absent.
        ASSERT_EQ(limits.has_value(), c.Limits.has_value());
        if (limits) {
            EXPECT_FLOAT_EQ(limits->x, c.Limits->x);
            EXPECT_FLOAT_EQ(limits->y, c.Limits->y);
        }
    }
}

TEST(ObjectLayout, APropGetsTheStandardNodeLayout) {
    // The drawn foot at -0.25 differs from the outline's bottom at -0.3, so the checks below can
    // tell which of the two was used.
    const ObjectLayout layout = Lay(R"({"name": "bowl", "sprite": "bowl.svg", "foot": -0.25,
        "find": {"IsFood": true}, "modules": [{"type": "SwapSpriteControl"}],
        "bases": [{"name": "inside", "at": [0, 0.15], "size": [0.7, 0.1], "offset": [0, 0.05],
                   "limit": {"at": [0, 0.7], "size": [1.3, 1.2]},
                   "fields": {"SnapLimit": 2, "MyBaseAttributes": {"MyStackType": "Plate"}},
                   "modules": [{"type": "BedControl"}]}]})",
                                    {{{"bowl.svg", {1.0f, 0.6f}}}});
    // A layout with errors has a null template, as a later test checks, so going on to index it
    // would make no sense.
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json& root = layout.Template;
    EXPECT_EQ(root["name"], "bowl");
    EXPECT_EQ(root["layer"], "Selection");
    // The order is part of the check: the standard components come first, then the description's
    // own modules, then the added TapAnswer.
    EXPECT_EQ(Types(root),
              (std::vector<std::string>{"MavuObject", "LayerControl", "TouchControl",
                                        "SelectionControl", "MoveControl", "SpriteRenderer",
                                        "PolygonCollider2D", "SwapSpriteControl", "TapAnswer"}));
    EXPECT_EQ(Fields(root, "TapAnswer")["Material"], "Fruit");  // food, unless it says otherwise
    EXPECT_EQ(Fields(root, "MavuObject")["MavuSave"]["PrefabID"], 7);
    EXPECT_EQ(Fields(root, "SpriteRenderer")["Sprite"], "bowl.svg");
    EXPECT_EQ(Fields(root, "PolygonCollider2D")["Paths"][0].size(), 4u);

    // The foot node is the first child and the bases follow it; the tests below index children on
    // that basis.
    const Json& bottom = root["children"][0];
    EXPECT_EQ(bottom["name"], "Bottom");
    EXPECT_EQ(bottom["position"], Json::parse("[0.0, -0.25]"));
    EXPECT_EQ(Types(bottom), (std::vector<std::string>{"FindControl", "BoxCollider2D"}));
    EXPECT_EQ(Fields(bottom, "FindControl")["IsFood"], true);
    EXPECT_EQ(Fields(bottom, "BoxCollider2D")["Size"], Json::parse("[1.0, 0.6]"));
    // Half of the height 0.6, counted from the foot node. Measuring the box from the drawn foot up
    // to the picture's centre would have given 0.25.
    EXPECT_EQ(Fields(bottom, "BoxCollider2D")["Offset"], Json::parse("[0.0, 0.3]"));

    const Json& base = root["children"][1];
    EXPECT_EQ(base["name"], "Base");
    EXPECT_EQ(base["layer"], "Base");
    EXPECT_EQ(base["position"], Json::parse("[0.0, 0.15]"));
    EXPECT_EQ(Types(base),
              (std::vector<std::string>{"BaseControl", "BoxCollider2D", "BedControl"}));
    const Json& b = Fields(base, "BaseControl");
    EXPECT_EQ(b["BaseID"], 701);
    EXPECT_EQ(b["SnapWithProp"], true);
    EXPECT_EQ(b["IgnoreLimit"], false);  // it has a count limit
    EXPECT_EQ(b["SnapLimit"], 2);
    // The description's fields are merged into the derived ones key by key, nested objects
    // included: giving MyStackType does not drop the InheirtLayer set by the tool.
    EXPECT_EQ(b["MyBaseAttributes"],
              Json::parse(R"({"InheirtLayer": true, "MyStackType": "Plate"})"));
    // JSON numbers compare exactly as doubles, and a float 1.3 merely widened to double is not
    // equal to 1.3. Sizes therefore have to be written as short decimals.
    EXPECT_EQ(b["MaxObjectWidth"], 1.3);
    // The collider's centre is at 0.15 + 0.05 = 0.2 and its height is 0.1, hence the bottom at
    // 0.15. The limit box is placed relative to the object, not the base: its top is 0.7 + 0.6 =
    // 1.3.
    EXPECT_EQ(b["MaxObjectHeight"], 1.15);  // from the collider's bottom at 0.15 to the box's 1.3
    // The collider's offset stays relative to the base node, which already stands at 0.15.
    EXPECT_EQ(Fields(base, "BoxCollider2D")["Offset"], Json::parse("[0.0, 0.05]"));
}

TEST(ObjectLayout, FixedFurnitureCannotBeTakenAndItsBasesGoFromTheLowestUp) {
    const ObjectLayout layout = Lay(R"({"name": "shelf", "sprite": "shelf.svg", "fixed": true,
        "bases": [{"name": "upper", "at": [0, 0.5], "size": [2, 0.2]},
                  {"name": "lower", "at": [0, -0.5], "size": [2, 0.2]}]})",
                                    {{{"shelf.svg", {2.0f, 2.0f}}}});
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json& root = layout.Template;
    // Compared with a prop, SelectionControl, MoveControl and TapAnswer are absent.
    EXPECT_EQ(Types(root), (std::vector<std::string>{"MavuObject", "LayerControl", "TouchControl",
                                                     "SpriteRenderer", "PolygonCollider2D"}));
    EXPECT_EQ(root["children"][0]["name"], "Bottom");
    // The foot node is kept even when it has no components, so the bases still start at child 1.
    EXPECT_FALSE(root["children"][0].contains("components"));  // no finder: it never moves
    const Json& first = Fields(root["children"][1], "BaseControl");
    // Sorting by height changes the order of the children but not the numbers: "lower" is
    // described second and keeps 702 although it comes first here.
    EXPECT_EQ(first["BaseID"], 702);  // "lower"
    EXPECT_EQ(first["IgnoreLimit"], true);
    EXPECT_FALSE(first.contains("MaxObjectWidth"));  // no limit box: no size limit
    EXPECT_EQ(Fields(root["children"][2], "BaseControl")["BaseID"], 701);
}

// The cases fix the order of choice: a material named in the description wins, then food gives
// Fruit and cloth gives Cloth, and anything else is Wood. A description writes "china" in lower
// case, the template "China".
TEST(ObjectLayout, EveryPropAnswersATapInItsMaterial) {
    struct Case {
        const char* Extra;     // keys added to the description
        const char* Material;  // of its TapAnswer
        float Stretch;
    };
    const Case cases[] = {
        {"", "Wood", 0.08f},
        {R"(, "material": "china")", "China", 0.08f},
        {R"(, "find": {"IsFood": true})", "Fruit", 0.08f},
        {R"(, "find": {"IsFood": true}, "material": "glass")", "Glass", 0.08f},
        {R"(, "find": {"IsCloth": true})", "Cloth", 0.08f},
        // A module of its own is kept, not doubled.
        {R"(, "modules": [{"type": "TapAnswer", "fields": {"Material": "Metal", "Stretch": 0.3}}])",
         "Metal", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Extra);
        // Extra brings its own leading comma, so it can be put straight before the closing brace,
        // and an empty one leaves the JSON valid.
        const ObjectLayout layout =
            Lay(std::string(R"({"name": "thing", "sprite": "thing.svg")") + c.Extra + "}",
                {{{"thing.svg", {1.0f, 1.0f}}}});
        ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
        const std::vector<std::string> types = Types(layout.Template);
        EXPECT_EQ(std::count(types.begin(), types.end(), "TapAnswer"), 1);
        const Json& tap = Fields(layout.Template, "TapAnswer");
        EXPECT_EQ(tap["Material"], c.Material);
        // The fallback of 0.08 accepts a template that leaves Stretch out, so the first five cases
        // hold whether or not the layout writes it.
        EXPECT_FLOAT_EQ(tap.value("Stretch", 0.08f), c.Stretch);
    }
}

TEST(ObjectLayout, APartIsDrawnOverTheObjectAndCarriesItsOwnModules) {
    const ObjectLayout layout = Lay(R"({"name": "chair", "sprite": "chair.svg",
        "parts": [{"name": "Front", "sprite": "front.svg", "order": 3,
                   "modules": [{"type": "AmbientMotion", "fields": {"Motion": "Sway"}}]}]})",
                                    {{{"chair.svg", {1.0f, 2.0f}}}});
    // No size is given for front.svg, so this also shows that a part's picture needs no outline. A
    // cover's picture does, as the error cases further down show.
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json* front = nullptr;
    // Looked up by name, so the test does not depend on where parts stand among the children.
    for (const Json& child : layout.Template["children"]) {
        if (child["name"] == "Front") front = &child;
    }
    ASSERT_NE(front, nullptr) << layout.Template.dump();
    // No collider is added: a part is drawn but gives the object no extra touch shape.
    EXPECT_EQ(Types(*front), (std::vector<std::string>{"SpriteRenderer", "AmbientMotion"}));
    EXPECT_EQ(Fields(*front, "SpriteRenderer")["OrderInLayer"], 3);
    EXPECT_EQ(Fields(*front, "AmbientMotion")["Motion"], "Sway");
}

TEST(ObjectLayout, APartMayHoldPointsOfItsOwnInOrder) {
    const ObjectLayout layout = Lay(R"({"name": "hedgehog", "sprite": "hedgehog.svg",
        "parts": [{"name": "Places", "parts": [{"name": "P0", "at": [-0.3, 0.4]},
                                               {"name": "P1", "at": [0.3, 0.5]}]}]})",
                                    {{{"hedgehog.svg", {1.2f, 0.8f}}}});
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json* places = nullptr;
    for (const Json& child : layout.Template["children"]) {
        if (child["name"] == "Places") places = &child;
    }
    ASSERT_NE(places, nullptr) << layout.Template.dump();
    // Parts keep the order they are described in, unlike bases, which are sorted by height.
    ASSERT_EQ(places->at("children").size(), 2u);
    EXPECT_EQ(places->at("children")[0]["name"], "P0");
    EXPECT_EQ(places->at("children")[1]["position"], Json::array({0.3, 0.5}));
}

TEST(ObjectLayout, AnOpenableObjectShowsTwoTouchableLooksWithItsShelvesInTheOpenOne) {
    // The %s is filled in with the base whose limit is lifted, so one text serves both the
    // accepted and the refused case. It is used as a printf format, so another percent sign in it
    // would have to be doubled.
    const std::string cupboard = R"({"name": "cupboard", "sprite": "closed.svg", "fixed": true,
        "open": {"sprite": "open.svg", "limitBase": "%s", "openSound": 12, "closeSound": 14},
        "bases": [{"name": "high", "at": [0, 1], "size": [2, 0.5], "inOpen": true},
                  {"name": "low", "at": [0, 0], "size": [2, 0.5], "inOpen": true},
                  {"name": "top", "at": [0, 2], "size": [2, 0.2]}]})";
    const Rectangles pictures{{{"closed.svg", {2, 3}}, {"open.svg", {3, 3}}}};
    char text[2048];
    std::snprintf(text, sizeof text, cupboard.c_str(), "low");
    const ObjectLayout layout = Lay(text, pictures);
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json& root = layout.Template;
    // The root has no picture or collider of its own here; the two looks below it carry them.
    EXPECT_EQ(Types(root), (std::vector<std::string>{"MavuObject", "LayerControl", "TouchControl",
                                                     "OpenControl"}));
    // The path to the lifted base says just "Open/Base", without the described name. "low" fits it
    // because bases go from the lowest up, which puts it first in the open look.
    EXPECT_EQ(Fields(root, "OpenControl"), Json::parse(R"({"OpenObj": "Open", "CloseObj": "Closed",
                              "Basecontrol": "Open/Base:BaseControl",
                              "SFXopenindex": 12, "SFXcloseindex": 14})"));
    // Child 0 is the foot node, then come the open look, the closed look and, from child 3, the
    // bases that belong to neither.
    const Json& open = root["children"][1];
    const Json& closed = root["children"][2];
    EXPECT_EQ(open["name"], "Open");
    EXPECT_EQ(closed["name"], "Closed");
    for (const Json* look : {&open, &closed}) {
        EXPECT_EQ((*look)["layer"], "Selection");
        EXPECT_EQ(Types(*look), (std::vector<std::string>{"TouchControl", "SpriteRenderer",
                                                          "PolygonCollider2D"}));
    }
    EXPECT_EQ(Fields(open, "SpriteRenderer")["Sprite"], "open.svg");
    ASSERT_EQ(open["children"].size(), 2u);
    // Described order gives "high" 701, "low" 702 and "top" 703; sorting then puts 702 before 701
    // within the open look.
    EXPECT_EQ(Fields(open["children"][0], "BaseControl")["BaseID"], 702);  // "low" first
    EXPECT_EQ(Fields(root["children"][3], "BaseControl")["BaseID"], 703);  // "top" on the root

    // The same cupboard, now naming the higher of the two inner shelves, which the path to the
    // open look's first base could not express.
    std::snprintf(text, sizeof text, cupboard.c_str(), "high");
    const ObjectLayout wrong = Lay(text, pictures);
    ASSERT_EQ(wrong.Errors.size(), 1u);
    EXPECT_EQ(wrong.Errors[0],
              "object 'cupboard' lifts the limit of base 'high', which is not the lowest base of "
              "its open look");
}

TEST(ObjectLayout, AGarmentShowsItsFirstLookAndIsMeasuredLying) {
    const ObjectLayout layout = Lay(R"({"name": "shirt", "sprite": "hanging.svg", "foot": -0.25,
        "looks": {"held": "held.svg", "lying": "folded.svg", "hanging": "hanging.svg"}})",
                                    {{{"hanging.svg", {1.4f, 1.8f}},
                                      {"held.svg", {1.4f, 1.5f}},
                                      {"folded.svg", {0.9f, 0.6f}}}});
    ASSERT_TRUE(layout.Errors.empty()) << layout.Errors.front();
    const Json& root = layout.Template;
    EXPECT_EQ(Fields(root, "SpriteRenderer")["Sprite"], "hanging.svg");
    // Each look lands in its own field: held in SelectionSprite, lying in StackSprite and hanging
    // in HangSprite.
    EXPECT_EQ(Fields(root, "StateChangeControl"),
              Json::parse(R"({"SelectionSprite": "held.svg", "StackSprite": "folded.svg",
                              "HangSprite": "hanging.svg"})"));
    // The size of folded.svg, the lying look, although the object is first shown with the 1.4 by
    // 1.8 hanging one.
    EXPECT_EQ(Fields(root["children"][0], "BoxCollider2D")["Size"], Json::parse("[0.9, 0.6]"));
}

// Messages name the object and, where there is one, the base. In the last case the limit box has
// its top at -2 + 0.5 = -1.5, below the base's bottom at -0.1.
TEST(ObjectLayout, WhatCannotBeLaidOutIsNamed) {
    const Rectangles pictures{{{"pot.svg", {1, 1}}}};
    const struct {
        const char* Object;
        const char* Error;
    } cases[] = {
        {R"({"name": "pot", "sprite": "lost.svg"})",
         "object 'pot' cannot be outlined: picture lost.svg: not found"},
        {R"({"name": "pot", "sprite": "pot.svg", "cover": "front.svg"})",
         "object 'pot' cannot be outlined: picture front.svg: not found"},
        {R"({"name": "pot", "sprite": "pot.svg", "bases": [{"name": "in", "at": [0, 0],
            "size": [1, 0.2], "fields": {"BaseID": 5}}]})",
         "object 'pot' base 'in' sets BaseID, which the tool derives"},
        {R"({"name": "pot", "sprite": "pot.svg", "bases": [{"name": "in", "at": [0, 0],
            "size": [1, 0.2], "limit": {"at": [0, -2], "size": [1, 1]}}]})",
         "object 'pot' base 'in' has a limit box that does not reach above it"},
    };
    for (const auto& c : cases) {
        const ObjectLayout layout = Lay(c.Object, pictures);
        ASSERT_FALSE(layout.Errors.empty()) << c.Object;
        EXPECT_EQ(layout.Errors.front(), c.Error);
        // A refused object gives no template at all, not a partly filled one.
        EXPECT_TRUE(layout.Template.is_null());
    }
    // The pot has no bases, so with empty ids the prefab number is all that can be missing.
    const ObjectLayout unnumbered = MakeObjectTemplate(
        Describe(R"({"name": "pot", "sprite": "pot.svg"})"), {}, OutlineSource(pictures));
    EXPECT_EQ(unnumbered.Errors.front(), "object 'pot' has no PrefabID");
}

// Objects laid out by the tool, built from their written templates, and a finger's worth of
// touch module calls.
struct LaidOutRoom : engine::test::ContentTest {
    Rectangles pictures{{{"table.svg", {4, 1.6f}},
                         {"cup.svg", {0.6f, 0.8f}},
                         {"closed.svg", {2, 3}},
                         {"open.svg", {2, 3}}}};

    // Writes the layout out as JSON and instantiates it through the content library, so the
    // template is also checked to load without errors. The file is named by the prefab number, so
    // each object in a test needs a different one.
    engine::Node* Make(const std::string& json, int32_t prefab, glm::vec2 at) {
        const ObjectDescription object = Describe(json);
        const ObjectLayout layout =
            MakeObjectTemplate(object, Ids(prefab, object.Bases.size()), OutlineSource(pictures));
        EXPECT_TRUE(layout.Errors.empty());
        const std::string path = "Prefabs2/" + std::to_string(prefab);
        files.Write(path + ".json", layout.Template.dump());
        engine::ContentErrors errors;
        engine::Node* node = library.Instantiate(world, path, nullptr, {at, 50}, &errors);
        EXPECT_TRUE(errors.Empty()) << errors.Text();
        return node;
    }
    // Steps of a sixtieth of a second: the 30 frames of a carry are half a second, the 90 after
    // letting go a second and a half.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    // Takes `prop` by its foot, carries its foot to `to`, lets go and waits for it to land.
    void Carry(engine::Node& prop, glm::vec2 to) {
        // Drives the same touch calls a finger would cause, in their order: touch, moves with a
        // frame after each, then release.
        auto* touch = prop.GetComponent<TouchControl>();
        touch->OnTouch(prop.WorldPosition());
        for (int i = 0; i < 30; ++i) {  // it catches up with the finger
            touch->OnTouchPositionChanged({to, 50});
            Frames(1);
        }
        touch->OnDeTouch();
        Frames(90);
    }
    // The base the prop stands on, or null when nothing has taken it. For movable props: fixed
    // furniture is laid out without a FindControl.
    static BaseControl* On(engine::Node& prop) {
        return prop.GetComponent<MavuObject>()
            ->GetMavuFunction<FindControl>()
            ->CurrentAttachment.Get();
    }
};

// The picture reaches down to -0.4 but the foot is drawn at -0.3, so a standing cup has its middle
// 0.3 above the surface.
const char* kCup = R"({"name": "cup", "sprite": "cup.svg", "foot": -0.3})";

TEST_F(LaidOutRoom, ACupDroppedAboveATableLaidOutByTheToolLandsOnItsTop) {
    engine::Node* table = Make(R"({"name": "table", "sprite": "table.svg", "foot": -0.8,
        "bases": [{"name": "top", "at": [0, 0.7], "size": [3.8, 0.3]}]})",
                               1, {0, 2});
    // Starts with its foot at height 0, well to the side of the table, which reaches from x -2 to
    // 2.
    engine::Node* cup = Make(kCup, 2, {5, 0.3f});
    Frames(1);
    // Let go at 5, above the table top at 2.85, and at x 0.5, within the top's 1.9 to either side.
    Carry(*cup, {0.5f, 5});
    ASSERT_EQ(On(*cup), table->GetComponent<MavuObject>()->GetMavuFunction<BaseControl>());
    // Its foot on the top's upper edge, 0.85 above the table's middle.
    EXPECT_NEAR(cup->WorldPosition().x, 0.5f, 1e-4f);
    // The base's upper edge is at 0.7 + 0.15 = 0.85 above the table's middle, which is at 2.
    // Adding the cup's 0.3 from foot to middle gives 3.15.
    EXPECT_NEAR(cup->WorldPosition().y, 2 + 0.85f + 0.3f, 1e-4f);
}

TEST_F(LaidOutRoom, ACupboardLaidOutByTheToolTakesACupOnlyWhileOpen) {
    // The shelf's collider reaches from 0.3 - 0.4 = -0.1 to 0.7 around the cupboard's middle, so
    // from 3.9 to 4.7 in the room. The cup is let go inside it at 4.2 both times, so the door is
    // what makes the difference.
    engine::Node* cupboard = Make(R"({"name": "cupboard", "sprite": "closed.svg", "fixed": true,
        "open": {"sprite": "open.svg", "limitBase": "shelf"},
        "bases": [{"name": "shelf", "at": [0, 0], "size": [1.8, 0.8], "offset": [0, 0.3],
                   "inOpen": true, "fields": {"PropVerticalSnapType": "PointSnap", "SnapLimit": 0}}]})",
                                  1, {0, 4});
    engine::Node* cup = Make(kCup, 2, {5, 0.3f});
    Frames(1);
    auto* door = cupboard->GetComponent<OpenControl>();
    ASSERT_FALSE(door->Opening);
    Carry(*cup, {0, 4.2f});
    EXPECT_EQ(On(*cup), nullptr);  // nothing took it: it stays where it was let go

    // The click goes to the look now showing, which has a TouchControl of its own; closing later
    // goes through the open look in the same way.
    cupboard->Find("Closed")->GetComponent<TouchControl>()->OnClick({0, 4, 50});
    ASSERT_TRUE(door->Opening);
    Carry(*cup, {0, 4.2f});
    BaseControl* shelf = On(*cup);
    ASSERT_NE(shelf, nullptr);
    EXPECT_TRUE(shelf->IgnoreLimit);                       // opening lifted its limit
    // With PointSnap the cup's foot comes to the base's own height, 4, and not to the collider's
    // upper edge at 4.7 as it would on the table.
    EXPECT_NEAR(cup->WorldPosition().y, 4 + 0.3f, 1e-4f);  // standing on the shelf's line
    cupboard->Find("Open")->GetComponent<TouchControl>()->OnClick({0, 4, 50});
    // The cup is on a shelf within the open look, so it goes out of view together with that look
    // when the cupboard closes.
    EXPECT_FALSE(cup->ActiveInHierarchy());
}

}  // namespace
}  // namespace game
