// Reading object descriptions: what an author writes, and the message each mistake gets.
#include "game/tools/object_description.h"

#include <gtest/gtest.h>

#include "engine/content/content_test_support.h"

namespace game {
namespace {

// Parses one document in memory and checks what each key became. It takes two objects to cover the
// format: the shirt has looks and the box has an open look, and the parser rejects an object with
// both.
TEST(ObjectDescription, ReadsAnObjectWithItsPartsLooksAndBases) {
    // The shirt's base gives a limit with a size but no place, and an offset beside its own place,
    // so the checks below can tell derived positions from copied ones.
    const engine::Json document = engine::Json::parse(R"({"objects": [
        {"name": "shirt", "sprite": "s/hanging.svg", "foot": -0.25,
         "find": {"IsCloth": true}, "modules": [{"type": "SwapSpriteControl"}],
         "parts": [{"name": "Glow", "sprite": "s/glow.svg", "at": [0, 1], "order": 3}],
         "looks": {"held": "s/held.svg", "lying": "s/folded.svg", "hanging": "s/hanging.svg"},
         "cover": "s/front.svg",
         "bases": [{"name": "top", "at": [0.1, 0.2], "size": [0.6, 0.1], "offset": [0, 0.05],
                    "limit": {"size": [1, 2]}, "covered": true, "fields": {"SnapLimit": 2}}]},
        {"name": "box", "sprite": "b/closed.svg", "fixed": true,
         "open": {"sprite": "b/open.svg", "limitBase": "inside", "openSound": 15},
         "bases": [{"name": "inside", "at": [0, 0], "size": [1, 1], "inOpen": true}]}]})");
    std::vector<std::string> errors;
    const DescriptionFile file = ParseDescriptions(document, "d.json", errors);
    // The message is streamed only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Stops the test here on a wrong count, because the code below indexes objects 0 and 1.
    ASSERT_EQ(file.Objects.size(), 2u);

    const ObjectDescription& shirt = file.Objects[0];
    EXPECT_EQ(shirt.Foot, -0.25f);
    EXPECT_FALSE(shirt.Fixed);
    // The find settings stay JSON under the author's own keys, so they are looked up by name, as
    // are the base's fields below.
    EXPECT_EQ(shirt.Find["IsCloth"], true);
    EXPECT_EQ(shirt.Modules.size(), 1u);
    ASSERT_EQ(shirt.Parts.size(), 1u);
    EXPECT_EQ(shirt.Parts[0].Order, 3);
    // The shirt has no flag for this in the document; giving it a "looks" group is what sets it
    // apart.
    EXPECT_TRUE(shirt.ChangesLooks());
    EXPECT_EQ(shirt.LyingSprite, "s/folded.svg");
    ASSERT_EQ(shirt.Bases.size(), 1u);
    const BaseDescription& top = shirt.Bases[0];
    EXPECT_EQ(top.At, glm::vec2(0.1f, 0.2f));
    // The place (0.1, 0.2) plus the offset (0, 0.05) gives (0.1, 0.25), while At itself keeps the
    // place as written.
    EXPECT_EQ(top.Box.At, glm::vec2(0.1f, 0.25f));  // offset from the base's node
    // The limit is optional, so its presence is asserted before the next line dereferences it.
    ASSERT_TRUE(top.Limit);
    EXPECT_EQ(top.Limit->At, top.At);  // a limit box without a place stands on the base's node
    EXPECT_TRUE(top.Covered);
    EXPECT_EQ(top.Fields["SnapLimit"], 2);

    const ObjectDescription& box = file.Objects[1];
    EXPECT_TRUE(box.Fixed);
    EXPECT_TRUE(box.Openable());
    // The name has to match a base of the same object that is marked "inOpen", as "inside" is
    // here; the mistake table below holds a case for breaking each half of that rule.
    EXPECT_EQ(box.OpenLimitBase, "inside");
    EXPECT_EQ(box.OpenSound, 15);
    EXPECT_EQ(box.CloseSound, -1);  // closing makes no sound unless one is given
    EXPECT_TRUE(box.Bases[0].InOpenLook);
    EXPECT_FALSE(box.Foot);  // measured from the picture
}

// Runs a table of small documents, each with one mistake, through the parser. A message is the
// file name, the slash-separated path to the faulty value and the reason, so changing any wording
// in the parser means changing its row here.
TEST(ObjectDescription, EachMistakeIsNamedByFileAndPlaceAndTheObjectIsLeftOut) {
    // Indexes in the paths count from 0. When two names clash, the later entry is blamed: the
    // second object called "a" is reported at /objects/1/name, and the first one stays valid.
    const struct {
        const char* Document;
        const char* Message;
    } cases[] = {
        {R"([])", "d.json: expected an object with \"objects\""},
        {R"({"things": []})", "d.json: /things: unknown key"},
        {R"({})", "d.json: /objects: missing"},
        {R"({"firstPrefabID": 0, "objects": []})",
         "d.json: /firstPrefabID: expected a positive template number"},
        {R"({"objects": [3]})", "d.json: /objects/0: expected an object"},
        {R"({"objects": [{"sprite": "a.svg"}]})", "d.json: /objects/0/name: missing"},
        {R"({"objects": [{"name": "a", "sprite": ""}]})",
         "d.json: /objects/0/sprite: expected a non-empty string"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "foot": "low"}]})",
         "d.json: /objects/0/foot: expected a number"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "colour": 1}]})",
         "d.json: /objects/0/colour: unknown key"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "material": "stone"}]})",
         "d.json: /objects/0/material: expected one of wood, china, fruit, cloth, metal, glass"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "modules": [{"fields": {}}]}]})",
         "d.json: /objects/0/modules/0: expected {\"type\": ..., \"fields\": ...}"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0, 0],
            "size": [1, 1], "modules": {"type": "BedControl"}}]}]})",
         "d.json: /objects/0/bases/0/modules: expected an array of components"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0]}]}]})",
         "d.json: /objects/0/bases/0/at: expected [x, y]"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0, 0],
            "size": [1, 0]}]}]})",
         "d.json: /objects/0/bases/0/size: expected a positive width and height"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [
            {"name": "t", "at": [0, 0], "size": [1, 1]}, {"name": "t", "at": [0, 1], "size": [1, 1]}]}]})",
         "d.json: /objects/0/bases/1/name: another base of 'a' has this name"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0, 0],
            "size": [1, 1], "inOpen": true}]}]})",
         "d.json: /objects/0/bases/0/inOpen: the object has no open look"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0, 0],
            "size": [1, 1], "covered": true}]}]})",
         "d.json: /objects/0/bases/0/covered: the object has no cover picture"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "bases": [{"name": "t", "at": [0, 0],
            "size": [1, 1], "fields": {"MyBaseAttributes": true}}]}]})",
         "d.json: /objects/0/bases/0/fields/MyBaseAttributes: expected an object"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "open": {"sprite": "o.svg",
            "closeSound": "thud"}}]})",
         "d.json: /objects/0/open/closeSound: expected a number"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "open": {"sprite": "o.svg",
            "limitBase": "shelf"}}]})",
         "d.json: /objects/0/open/limitBase: no base is named 'shelf'"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "open": {"sprite": "o.svg",
            "limitBase": "t"}, "bases": [{"name": "t", "at": [0, 0], "size": [1, 1]}]}]})",
         "d.json: /objects/0/bases/0/name: the open look's limit base is not inside it"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "open": {"sprite": "o.svg"},
            "looks": {"held": "h.svg", "lying": "l.svg", "hanging": "g.svg"}}]})",
         "d.json: /objects/0/looks: an openable object cannot also change its looks"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg", "looks": {"held": "h.svg"}}]})",
         "d.json: /objects/0/looks/lying: missing"},
        {R"({"objects": [{"name": "a", "sprite": "a.svg"}, {"name": "a", "sprite": "b.svg"}]})",
         "d.json: /objects/1/name: another object has the name 'a'"},
    };
    // The error list is made anew for each row, so front() below belongs to this document and not
    // to an earlier one.
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        // The name "d.json" is only a label that the parser puts before its messages; the document
        // comes from the table, not from disk.
        const DescriptionFile file =
            ParseDescriptions(engine::Json::parse(c.Document), "d.json", errors);
        // Guards the front() call below. A failure here ends the whole test, leaving later rows
        // unchecked, and the printed document tells which row it was.
        ASSERT_FALSE(errors.empty()) << c.Document;
        // Only the first message is compared, so a row still passes if the parser goes on to
        // report more. A mismatch does not stop the loop.
        EXPECT_EQ(errors.front(), c.Message) << c.Document;
        // Only the good object of the repeated-name case is kept.
        EXPECT_LE(file.Objects.size(), 1u) << c.Document;
    }
}

// Goes through files on disk instead of parsed JSON, covering the two failures that come before
// any description is read, then one file that must load.
TEST(ObjectDescription, AFileThatCannotBeReadOrParsedIsNamed) {
    engine::test::ContentFiles files;
    // Cut off on purpose: neither the array nor the object is closed, so parsing has to fail.
    files.Write("broken.json", "{\"objects\": [");
    // Standard JSON has no comments, so this file loads only while the loader accepts a // line.
    files.Write("commented.json",
                "// a cup\n{\"objects\": [{\"name\": \"cup\", \"sprite\": \"c.svg\"}]}");
    // Both failing loads share this list, which shows that a load adds its message after those
    // already there.
    std::vector<std::string> errors;
    EXPECT_TRUE(LoadDescriptions(files.File("missing.json"), errors).Objects.empty());
    EXPECT_TRUE(LoadDescriptions(files.File("broken.json"), errors).Objects.empty());
    // Exactly one message per failed file is expected, in call order, and the indexing below
    // relies on it.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], files.File("missing.json") + ": cannot be read");
    // rfind with start position 0 can match only at the beginning, so this tests the prefix and
    // leaves the parser's own explanation after it open.
    EXPECT_EQ(errors[1].rfind(files.File("broken.json") + ": not JSON: ", 0), 0u) << errors[1];
    // Without this the two earlier messages would still be in the list and the final emptiness
    // check would fail.
    errors.clear();
    EXPECT_EQ(LoadDescriptions(files.File("commented.json"), errors).Objects.size(), 1u);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace game
