// The object record, its module list and restoring an object onto its saved base.
#include "game/core/mavu_object.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/core/global_parameter_helpers.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/props/stateful/stand_control.h"
#include "game/scenes/mavu_objects_loader.h"

namespace game {
namespace {

using engine::Node;
using engine::World;

// A module with no behaviour of its own, used where a test only needs to recognise a component by
// its class.
struct Other : MavuFunction {};

// A prop as authoring lays it out: root modules, "Bottom" with the finder, one or more "Base"
// children with bases.
MavuObject* MakeProp(World& world, const char* name, glm::vec2 at, std::vector<int> baseIds = {}) {
    // Everything is added inside a build scope, so the object record sees the complete tree when
    // it collects its modules. The scope closes on return, and the caller gets a finished prop.
    // Components added afterwards do not enter its module list.
    Node* root = world.CreateNode(name);
    World::BuildScope scope(world, root);
    root->SetWorldPosition({at, 50});
    Node* bottom = world.CreateNode("Bottom", root);
    // Puts the foot half a unit below the root. A prop made at y = 9 has its foot at 8.5, which
    // the draw order in the restore test relies on.
    bottom->SetLocalPosition({0, -0.5f, 0});
    auto* object = root->AddComponent<MavuObject>();
    root->AddComponent<LayerControl>();
    bottom->AddComponent<FindControl>();
    for (int id : baseIds) {
        Node* base = world.CreateNode("Base", root);
        base->SetLocalPosition({0, 0.5f, 0});
        base->AddComponent<BaseControl>()->BaseID = id;
    }
    return object;
}

TEST(MavuObject, ModuleListHasOwnModulesFirstThenTheWholeTree) {
    World world;
    Node* root = world.CreateNode("root");
    Node* hidden = world.CreateNode("hidden", root);
    // Inactive on purpose: the module list must also reach components on nodes that are switched
    // off.
    hidden->SetActive(false);
    // Held by pointer so that the test can close the scope halfway, by deleting it, and then look
    // at the finished list.
    World::BuildScope* scope = new World::BuildScope(world, root);
    auto* layer = root->AddComponent<LayerControl>();
    auto* object = root->AddComponent<MavuObject>();
    auto* find = hidden->AddComponent<FindControl>();
    auto* other = root->AddComponent<Other>();
    delete scope;
    std::vector<MavuFunction*> list;
    for (auto& f : object->AllFunctions) list.push_back(f.Get());
    // The root's own modules come first, then the walk over the whole tree finds them again before
    // reaching the child. That is why layer and other appear twice and find once.
    EXPECT_EQ(list, (std::vector<MavuFunction*>{layer, other, layer, other, find}));
    EXPECT_EQ(find->MavuObject.Get(), object);  // a module on a child node, inactive too
    EXPECT_EQ(object->Bottom.Get(), hidden);
}

TEST(MavuObject, BottomIsOwnNodeWithoutChildren) {
    World world;
    // With no child to serve as the bottom, the object falls back to its own node, so Bottom can
    // be used without a null check here.
    Node* root = world.CreateNode("root");
    auto* object = root->AddComponent<MavuObject>();
    EXPECT_EQ(object->Bottom.Get(), root);
}

TEST(MavuObject, LookupsMatchTheExactClassOnly) {
    World world;
    Node* root = world.CreateNode("root");
    World::BuildScope* scope = new World::BuildScope(world, root);
    // The record is added before the modules it has to find, which works only because the scope is
    // still open.
    auto* object = root->AddComponent<MavuObject>();
    auto* stand = root->AddComponent<StandControl>();
    Node* seat = world.CreateNode("Seat", root);
    auto* seatBase = seat->AddComponent<BaseControl>();
    delete scope;
    EXPECT_EQ(object->GetMavuFunction<StandControl>(), stand);
    EXPECT_EQ(object->GetMavuFunction<StateControl>(), nullptr);  // a base class does not match
    EXPECT_EQ(object->GetMavuFunction<MavuFunction>(), nullptr);
    EXPECT_EQ(object->GetMavuFunction<FindControl>(), nullptr);
    // The plural lookup reaches modules on child nodes too, and returns them as a vector.
    EXPECT_EQ(object->GetMavuFunctions<BaseControl>(), std::vector<BaseControl*>{seatBase});
}

TEST(MavuObject, InitalizeSaveTakesPositionAndInstanceId) {
    World world;
    MavuObject* cup = MakeProp(world, "cup", {3, -2});
    cup->InitalizeSave();
    EXPECT_EQ(cup->MavuSave->x, 3);
    EXPECT_EQ(cup->MavuSave->y, -2);
    EXPECT_EQ(cup->MavuSave->ObjectID, cup->InstanceId());
    EXPECT_NE(cup->MavuSave->ObjectID, 0);
    cup->GetNode().SetWorldPosition({5, 1, 50});
    // Saving again refreshes the position but keeps the id, so records that name this object as
    // their carrier still match it.
    cup->SaveData();
    EXPECT_EQ(cup->MavuSave->x, 5);
    EXPECT_EQ(cup->MavuSave->ObjectID, cup->InstanceId());
}

// Restoring: a table and a cup whose record says it sat on the table's base 7.
struct RestoreCase {
    // One saved record and its outcome. ParentObject is a small code that the test turns into an
    // id: 1 gives 100, 2 gives 200, 3 gives 300, and 0 gives 999, which no object here has.
    const char* Name;
    bool Attaching;
    int ParentObject;  // 1: the table, 2: the cup itself, 3: a plate the cup carries, 0: nobody
    int ParentBase;
    bool ExpectAttached;
};

class Restore : public testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, PutsTheObjectBackOnItsBaseOrLeavesItWhereItWasSaved) {
    const RestoreCase& c = GetParam();
    World world;
    Node* loaderNode = world.CreateNode("loader");
    auto* loader = loaderNode->AddComponent<MavuObjectsLoader>();
    // The table has two bases so that the record's base number matters: the successful case names
    // base 8, which is not the first one.
    MavuObject* table = MakeProp(world, "table", {0, 0}, {7, 8});
    MavuObject* cup = MakeProp(world, "cup", {9, 9}, {5});
    MavuObject* plate = MakeProp(world, "plate", {-4, 0}, {7});
    cup->GetNode().AddComponent<StandControl>();  // added after creation: not in the module list
    // Fixed ids replace the generated ones, so the records below can name their carriers.
    table->MavuSave->ObjectID = 100;
    cup->MavuSave->ObjectID = 200;
    plate->MavuSave->ObjectID = 300;
    // The plate stands on the cup's base.
    FindControl* plateFind = plate->GetMavuFunction<FindControl>();
    // The plate stands on the cup, so putting the cup on the plate would close a loop of carriers.
    // The CarrierItCarries case needs this.
    plateFind->AttachRestored(*cup->GetMavuFunctions<BaseControl>()[0]);

    *cup->MavuSave = ObjectSaveData{1.5f,
                                    2.5f,
                                    200,
                                    c.Attaching,
                                    c.ParentObject == 1   ? 100
                                    : c.ParentObject == 2 ? 200
                                    : c.ParentObject == 3 ? 300
                                                          : 999,
                                    c.ParentBase,
                                    12,
                                    0,
                                    nullptr};
    loader->InitializeGame();
    // Ten steps of 0.02 s give 0.2 s for anything that would move the cup after loading. The saved
    // place has to survive them.
    for (int i = 0; i < 10; ++i) world.Step(0.02f);

    FindControl* find = cup->GetMavuFunction<FindControl>();
    const glm::vec3 p = cup->GetNode().WorldPosition();
    EXPECT_EQ(glm::vec2(p),
              glm::vec2(1.5f, 2.5f));  // without a carrier given, the saved place stays
    // The record stores only x and y, so the depth must remain the 50 the prop was built with.
    EXPECT_EQ(p.z, 50);
    const int order = cup->GetMavuFunction<LayerControl>()->OrderValue;
    if (c.ExpectAttached) {
        ASSERT_TRUE(find->CurrentAttachment);
        EXPECT_EQ(find->CurrentAttachment->BaseID, c.ParentBase);
        EXPECT_EQ(find->CurrentAttachment->MavuObject.Get(), table);
        // The draw order was recomputed for the base: the cup is second in the table's stack,
        // ranked by its place on the base.
        const BaseControl* base = find->CurrentAttachment.Get();
        const float placeY = base->GetTargetPos(*find, *base->FindAttachData(*find)).y;
        // Thousandths of the height, negated, plus the place in the stack. A place at y = 0.5
        // would give -500 + 2 = -498, so lower things get higher orders.
        EXPECT_EQ(order, -int(std::trunc(placeY * 1000)) + 2);
    } else {
        EXPECT_FALSE(find->CurrentAttachment);
        // The cup was built at y = 9 and restored to 2.5, where its foot is at 2.0. An order
        // computed again would be -2000, so -8500 shows that it was left alone.
        EXPECT_EQ(order, -8500);  // still the order it took at its start, foot at y = 8.5
    }
}

// The refused cases fail for separate reasons. Base 42 is not on the table, but base 5 really is
// on the cup and base 7 really is on the plate, so those two must be refused because of who the
// carrier is, not for want of a base.
INSTANTIATE_TEST_SUITE_P(MavuObject, Restore,
                         testing::Values(RestoreCase{"OnItsBase", true, 1, 8, true},
                                         RestoreCase{"NotAttaching", false, 1, 8, false},
                                         RestoreCase{"UnknownCarrier", true, 0, 8, false},
                                         RestoreCase{"UnknownBase", true, 1, 42, false},
                                         RestoreCase{"ItselfAsCarrier", true, 2, 5, false},
                                         RestoreCase{"CarrierItCarries", true, 3, 7, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MavuObject, RestoringOntoAGivenCarrierMovesToTheBaseTarget) {
    World world;
    MavuObject* hand = MakeProp(world, "character", {4, 1}, {3});
    MavuObject* cup = MakeProp(world, "cup", {0, 0});
    Node* stander = world.CreateNode("stand", &cup->GetNode());
    (void)stander;
    *cup->MavuSave = ObjectSaveData{-8, -8, 1, true, 555, 3, 12, 0, nullptr};
    // Carrier id 555 belongs to nobody, so the attachment can only come from the object passed in.
    // The record still chooses the base, number 3.
    cup->InitalizeMavuobject(hand);
    BaseControl* base = hand->GetMavuFunctions<BaseControl>()[0];
    EXPECT_EQ(cup->GetMavuFunction<FindControl>()->CurrentAttachment.Get(), base);
    const glm::vec3 target =
        base->CalculateTargetPos(*cup->GetMavuFunction<FindControl>(),
                                 *base->FindAttachData(*cup->GetMavuFunction<FindControl>()));
    // The cup lands on the base's target at once, without a world step, and the saved -8, -8 is
    // dropped. Without a given carrier, the saved place would stay.
    EXPECT_EQ(cup->GetNode().WorldPosition(), target);
}

TEST(MavuObject, StandingPropsRestInTheirPoseAfterRestoring) {
    World world;
    Node* root = world.CreateNode("book");
    // The stand module must be added while the scope is open; otherwise it would be missing from
    // the module list that restoring works through.
    World::BuildScope* scope = new World::BuildScope(world, root);
    auto* object = root->AddComponent<MavuObject>();
    auto* stand = root->AddComponent<StandControl>();
    delete scope;
    *object->MavuSave =
        ObjectSaveData{1, 1, 5, true, 12345, 1, 40, 0, nullptr};  // carrier missing: still rests
    object->InitalizeMavuobject(nullptr);
    // Without a base it lies down: it turns into its lying pose and stays there.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_NEAR(ClampAngle(root->LocalEulerZ()), stand->TargetDownAngle, 1e-3f);
    // The right angle alone could be a moment in passing; the ended sequence shows that the prop
    // has come to rest.
    EXPECT_FALSE(stand->IsSequenceRunning("StandDown"));
}

TEST(MavuObject, DestroyingAnAttachedObjectClearsItsBase) {
    World world;
    MavuObject* table = MakeProp(world, "table", {0, 0}, {7});
    MavuObject* cup = MakeProp(world, "cup", {1, 1});
    FindControl* find = cup->GetMavuFunction<FindControl>();
    BaseControl* base = table->GetMavuFunctions<BaseControl>()[0];
    find->AttachRestored(*base);
    // Makes sure there is an entry to clear, since the final check would also pass on a base that
    // never held the cup.
    ASSERT_EQ(base->Attachments.size(), 1u);
    world.Destroy(&cup->GetNode());
    // The step lets the destruction run its course. The table is still alive, so base can be read
    // afterwards.
    world.Step(0.02f);
    EXPECT_TRUE(base->Attachments.empty());
}

TEST(GlobalHelpers, ClampAngle) {
    // Whole turns keep the side they came from: 360, 720 and 3600 give 360, while 0 and -360 give
    // 0. Other angles wrap as usual, so 725 gives 5 and -370 gives 350.
    const std::pair<float, float> cases[] = {{-10, 350},  {360, 360},       {720, 360},
                                             {725, 5},    {0, 0},           {-360, 0},
                                             {-370, 350}, {359.5f, 359.5f}, {3600, 360}};
    for (auto [in, out] : cases) EXPECT_NEAR(ClampAngle(in), out, 1e-3f) << in;
    // Huge and infinite angles end (no endless stepping).
    const float huge = ClampAngle(1e30f);
    EXPECT_TRUE(huge >= 0 && huge <= 360);
    EXPECT_TRUE(std::isnan(ClampAngle(INFINITY)));
}

TEST(GlobalHelpers, SetGlobalScaleUnderScaledParents) {
    World world;
    Node* parent = world.CreateNode("p");
    parent->SetLocalScale({2, 4, 1});
    Node* child = world.CreateNode("c", parent);
    // The old scale of 7 must be replaced, not multiplied in. To appear as 1 under a parent scaled
    // 2 by 4, the child needs local scales of 0.5 and 0.25.
    child->SetLocalScale({7, 7, 7});
    SetGlobalScale(*child, {1, 1, 1});
    EXPECT_NEAR(child->WorldScale().x, 1, 1e-6f);
    EXPECT_NEAR(child->WorldScale().y, 1, 1e-6f);
    EXPECT_NEAR(child->LocalScale().y, 0.25f, 1e-6f);
}

TEST(GlobalHelpers, GetComponentAndChildrenListsTheRootTwice) {
    World world;
    Node* root = world.CreateNode("r");
    Node* child = world.CreateNode("c", root);
    auto* a = root->AddComponent<Other>();
    auto* b = child->AddComponent<Other>();
    // The root's component comes once on its own and once from the walk over the tree. A caller
    // that acts on every entry therefore reaches it twice.
    EXPECT_EQ(GetComponentAndChildren<Other>(*root), (std::vector<Other*>{a, a, b}));
}

}  // namespace
}  // namespace game
