// Every field content may set on the modules and services of placement, characters and rooms is
// registered under its game name, and nothing else is: a field that cannot be authored is a
// field the game cannot be given.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/registry.h"

namespace game {
namespace {

// One row of the tables below. The two lists differ in force: a name in Designed must be
// registered, while a name in Added may be registered but is not missed when it is absent. Added
// defaults to empty, so a row of two parts allows nothing beyond its design.
struct TypeFields {
    std::string Type;
    // The fields the game's design gives the type.
    std::set<std::string> Designed;
    // Fields the game added of its own (settings of its own making, seams for coming rooms).
    std::set<std::string> Added = {};
};

// Both spine modules join these names into their rows. A pose that only one of them has belongs in
// that module's own row, or the other one fails as unregistered.
const std::set<std::string> kPoses = {
    "BodyBase", "LeftHandRaise", "LeftHandDrop", "RightHandRaise", "RightHandDrop", "Sit",
    "Stand",    "Idle",          "Eat",          "LeftHandBase",   "RightHandBase"};
// Joined into both spine rows like the poses, so a name added here is demanded of both modules.
const std::set<std::string> kExpressions = {"JinBi",       "ShangXin", "DaiZhi",  "HongYaoWan1",
                                            "HongYaoWan2", "BieZui",   "XuanYun", "Paopao"};
// Only SpineControl's row joins these in. Registering one on SpineControlAiRen would be reported
// there as a field in neither list.
const std::set<std::string> kSkinExpressions = {
    "BieZuiLieRen",     "XuanYunLieRen",     "ShangXinLieRen",   "PaoPaoLieRen",
    "HongYaoWanLieRen", "HongYaoWan2LieRen", "BieZuiShiWei",     "XuanYunShiWei",
    "ShangXinShiWei",   "HongYaoWanShiWei",  "HongYaoWan2ShiWei"};

// Builds the union by copying each part into one set. A name that stands in two parts is kept
// once, so overlapping lists do no harm.
std::set<std::string> Join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> out;
    for (const auto& part : parts) out.insert(part.begin(), part.end());
    return out;
}

// Each row is looked up by its Type string, which must match the registered name letter for
// letter. A row with empty braces, such as HumanControl, still demands something: the type must be
// registered and offer no field at all. The table is a local static, built on the first call and
// then shared by reference.
const std::vector<TypeFields>& Components() {
    static const std::vector<TypeFields> table = {
        {"MavuObject", {"MavuSave"}},
        {"HumanControl", {}},
        {"GlobalParameter",
         {"GlobalLight", "LightColor_Day", "LightColor_Night", "RunTimeEffects", "MusicSymbols",
          "ToastSausage", "ToastCarrot", "ChickenToast", "ChickenBread", "TBread1", "TBread2",
          "TBread3"}},
        {"InputManager", {"TouchMode"}},
        {"TouchControl", {"CallbackOnly"}},
        {"SelectionControl", {"FXonSelection", "SFXindex"}},
        {"LayerControl", {"DefaultObjectLayer", "DONTINIT"}},
        {"MoveControl", {"DONTMOVE"}},
        {"BaseControl",
         {"MyBaseAttributes", "BaseKey", "SnapWithHuman", "SnapWithProp", "HumanHorizontalSnapType",
          "HumanVerticalSnapType", "PropHorizontalSnapType", "PropVerticalSnapType",
          "HumanPointSnap", "PropPointSnap", "SnapLimit", "IgnoreLimit", "MaxObjectWidth",
          "MaxObjectHeight", "BaseID", "Cover", "Cover2", "Covers"}},
        {"FindControl",
         {"IsHuman", "IsFood", "IsGlasses", "IsHang", "IsCloth", "IsPlant", "FindKey"}},
        {"CameraController", {"testWidthValue", "Speed"}},
        {"StateChangeControl", {"SelectionSprite", "StackSprite", "HangSprite"}},
        {"OpenControl",
         {"OpenObj", "CloseObj", "Basecontrol", "SFXopenindex", "SFXcloseindex", "Opening"}},
        {"SpineControl", Join({kPoses, kExpressions, kSkinExpressions}), {"ClickOpensPanel"}},
        {"SpineControlAiRen", Join({kPoses, kExpressions, {"LeftGloveBase", "RightGloveBase"}})},
        {"HandPivotControl", {}},
        {"HandOffset", {"OffsetX", "OffsetY"}},
        {"HeadEmoteCaller", {}},
        {"EmoteControl", {}},
        {"SleepFX", {}},
        {"Huxi", {}},
        {"ClothControl", {"ClothIndex"}},
        {"MaskScaler", {"SetMask", "SetHuzi", "SetMaozi"}},
        {"GloveBase", {"OtherHand"}},
        {"EatControl", {}},
        // The character templates stand here until the character track carries them.
        {"MavuObjectsLoader", {"INITDATA"}, {"CharacterPrefab", "AirenPrefab"}},
        {"LoadingCtrl", {"OpenTrack", "RandomImages", "LoadingFill"}},
        {"Main",
         {"Canvas", "OpeningAnimation", "FeskLogo", "HomeButton", "PrivacyButton", "ResetButton",
          "FitScale", "ConstantScale", "PaiZi", "AnJian", "NaviParent", "SelectedSprite",
          "UnselectSprite", "NaviAnimation", "NaviOpen", "A222"},
         {"Gate", "Corner", "PhotoButton"}},
        {"OpenScene", {"Loop", "Feiji1"}},
        {"OpenSceneStartGame", {}},
        {"MyButton", {}},
        {"TransitSceneOnTouch", {"SceneIndex"}},
        {"MagicDoor", {"baseControls", "BaseBehind", "Additive", "openEffects"}},
        {"TestSceneTransition", {"NaviParent", "SelectedSprite", "UnselectSprite"}},
        // The advert unit is a setting, not a field; whether adverts start is the scene's.
        {"AdsManager", {}, {"InitOnStart"}},
    };
    return table;
}

const std::vector<TypeFields>& Records() {
    // Rows here go to FindRecord and those of Components() to FindComponent, so the table a type
    // stands in decides which lookup has to know it.
    static const std::vector<TypeFields> table = {
        {"BaseAttributes",
         {"InheirtLayer", "BookStand", "BrushStand", "HaveCover", "IsChair", "IsLeftHand",
          "IsRightHand", "IsMouth", "IsEye", "IsHanger", "IsBody", "IsCloth", "IsClothHang",
          "PlantOnly", "IsArrow", "IsSeedPlant", "IsWineShelf", "SmallOnly", "MyStackType"}},
        {"ObjectSaveData",
         {"x", "y", "ObjectID", "Attaching", "ParentObjectID", "ParentBaseID", "PrefabID",
          "LastModifiedTime", "My_CharacterData"}},
        // ID_tou (absent or a name) only the save files carry: no template sets a head.
        {"CharacterData",
         {"IsAiRen",         "IsMale",       "ClothIndex",   "SkinIndex", "ID_mianju", "ID_maozi",
          "ID_glasses",      "ID_kouzhao",   "ID_yanjing",   "ID_bizi",   "ID_zui",    "ID_toufa",
          "ID_toufahoumian", "ID_hairColor", "ID_skinColor", "ID_skin",   "ID_meimao", "UNIQUE_ID",
          "OverrideColor",   "HexColor",     "ChangeSize"}},
    };
    return table;
}

// Reduces the registered fields to a set of names, so the comparison does not depend on the order
// of registration.
std::set<std::string> FieldNames(const engine::StructType& type) {
    std::set<std::string> names;
    for (const engine::FieldInfo& field : type.Fields()) names.insert(field.Name);
    return names;
}

// Compares the two sides in both directions. The null check comes first because the next line
// dereferences type. ASSERT_TRUE leaves only this helper, so the caller's loop goes on with the
// next row and one run reports every listed type that is not registered.
void ExpectFields(const engine::StructType* type, const TypeFields& expected) {
    ASSERT_TRUE(type) << expected.Type << " is not registered";
    const std::set<std::string> registered = FieldNames(*type);
    // First direction: designed names the type does not offer. EXPECT goes on after a failure, so
    // all missing names of a type show in one run.
    for (const std::string& name : expected.Designed)
        EXPECT_TRUE(registered.count(name)) << expected.Type << "." << name << " is not registered";
    // Second direction: offered names that nobody listed. AdsManager has an empty Designed, so its
    // InitOnStart passes through Added alone, and any other name on it fails.
    for (const std::string& name : registered) {
        EXPECT_TRUE(expected.Designed.count(name) || expected.Added.count(name))
            << expected.Type << "." << name << " is registered but in neither list";
    }
}

// The loop follows the table and not the registry, so a new module or service is compared once it
// has a row in Components().
TEST(RegisteredFields, EachModuleAndServiceOffersExactlyItsFields) {
    for (const TypeFields& expected : Components())
        ExpectFields(engine::Registry::Instance().FindComponent(expected.Type), expected);
}

// Driven by Records() in the same way: a new record type needs a row there to be compared.
TEST(RegisteredFields, EachRecordOffersExactlyItsFields) {
    for (const TypeFields& expected : Records())
        ExpectFields(engine::Registry::Instance().FindRecord(expected.Type), expected);
}

}  // namespace
}  // namespace game
