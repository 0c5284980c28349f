// The character skeletons load with the engine's reader and hold every name the character code
// looks up (content/characters/NAMES.md lists them), and every picture they refer to exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_json.h"

namespace {

using engine::SkeletonData;

// Skeletons and pictures are both found through this one root, so TALETOWN_SOURCE_DIR must name
// the folder that directly holds "content".
const std::filesystem::path Content = std::filesystem::path(TALETOWN_SOURCE_DIR) / "content";

// Each asset is read once for the whole test program.
const SkeletonData& Asset(const std::string& name) {
    // Entries are never removed and the map lives until the program ends, so the references handed
    // out below stay valid across tests.
    static std::map<std::string, std::shared_ptr<const SkeletonData>> loaded;
    // Indexing inserts a null pointer for a name seen for the first time, which is what the next
    // test takes as "not loaded yet". `data` refers into the map, so assigning to it fills the
    // cache.
    auto& data = loaded[name];
    if (!data) {
        const engine::SkeletonLoadResult result =
            engine::LoadSkeletonFile(Content / "characters" / (name + ".json"));
        if (!result.Data) ADD_FAILURE() << result.Error;
        // After a failed load an empty skeleton is cached, so there is still something to refer
        // to. The load error is reported once, to the test that asked first; later lookups run
        // against the empty skeleton.
        data = result.Data ? result.Data : std::make_shared<SkeletonData>();
    }
    return *data;
}

// Both ends are included and numbers are not padded: Numbered("bili", 1, 5) gives "bili1" to
// "bili5". When `from` is above `to` the list is empty.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) names.push_back(prefix + std::to_string(n));
    return names;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    // Order and duplicates are kept. HumanHats joined with maozi1 to maozi16 therefore holds
    // maozi1 to maozi4 twice, which merely repeats those checks.
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// True when some skin of the asset files `attachment` under `slot`.
bool AnySkinHas(const SkeletonData& data, const std::string& slot, const std::string& attachment) {
    // Skins file their attachments by slot index, so the name is translated first. An unknown slot
    // answers false and records no failure; reporting is left to the caller.
    const int index = data.FindSlot(slot);
    if (index < 0) return false;
    for (const auto& skin : data.Skins) {
        if (skin->GetAttachment(index, attachment) != nullptr) return true;
    }
    return false;
}

// True when a lookup with `skin` current finds the attachment (the skin, then "default").
bool FoundWithSkin(const SkeletonData& data, const std::string& skin, const std::string& slot,
                   const std::string& attachment) {
    const int index = data.FindSlot(slot);
    if (index < 0) return false;
    const auto current = data.FindSkin(skin);
    // An unknown skin falls through to the default skin in the same way as one that lacks the
    // piece. A true result is therefore no proof that `skin` exists, and callers that care must
    // look it up themselves.
    if (current && current->GetAttachment(index, attachment) != nullptr) return true;
    return data.DefaultSkin() != nullptr &&
           data.DefaultSkin()->GetAttachment(index, attachment) != nullptr;
}

// A slot and the attachments it must hold in some skin.
struct SlotNames {
    // The attachments of one row may be spread over different skins; each is looked for on its
    // own.
    std::string Slot;
    std::vector<std::string> Attachments;
};

// --- the human skeleton
// ---------------------------------------------------------------------------

const std::vector<std::string> HumanSkins = {
    "baixuegongzhu", "gongzhu1",    "gongzhu2", "guifuren", "guowang",  "guowang2",
    "lieren",        "lierenqizi",  "luren",    "luren2",   "luren3",   "nvpu",
    "nvpu1",         "nvpu2",       "nvpu3",    "nvwu",     "shiwei1",  "shiwei2",
    "shiwei3",       "shiweizhang", "siyi",     "wanghou",  "wanghou2", "wangzi"};
// Eye and mouth numbers of the 24 people (-1: no mouth slot of its own).
const std::vector<int> HumanEyes = {1, 15, 16, 6,  13, 20, 21, 22, 4,  5,  27, 24,
                                    7, 8,  9,  23, 10, 11, 12, 25, 14, 19, 26, 35};
// Entry i belongs to the same person as entry i of HumanSkins and HumanEyes, so the three lists
// must keep the same length and order. The numbers equal the eye numbers except at index 9,
// "luren2", who has eyes 5 and the -1 here.
const std::vector<int> HumanMouths = {1, 15, 16, 6,  13, 20, 21, 22, 4,  -1, 27, 24,
                                      7, 8,  9,  23, 10, 11, 12, 25, 14, 19, 26, 35};

// The expression table: default variant, skin 16 and skin 6 pieces, and those for all skins.
const std::vector<SlotNames> HumanExpressionPieces = [] {
    // The lambda runs once while the file's globals are initialised, which lets the finished table
    // be const.
    std::vector<SlotNames> pieces;
    // For slots that carry the same name as their attachment.
    auto same = [&](const std::vector<std::string>& names) {
        for (const auto& n : names) pieces.push_back({n, {n}});
    };
    // Pairs the lists by position, so `atts` must be at least as long as `slots`: the loop counts
    // `slots` and indexes both. The first pair below means that slot "jinbiyan2" must hold
    // attachment "jinbiyan".
    auto mapped = [&](const std::vector<std::string>& slots, const std::vector<std::string>& atts) {
        for (size_t i = 0; i < slots.size(); ++i) pieces.push_back({slots[i], {atts[i]}});
    };
    // jinbi
    mapped({"jinbiyan2", "jinbizui2", "jinbiyany-2", "jinbiyanz-2", "jinbizui3"},
           {"jinbiyan", "jinbizui", "jinbiyany-1", "jinbiyanz-1", "jinbizui"});
    same({"jinbiyany-1", "jinbiyanz-1", "jinbizui"});
    // The offset is 6: slot jinbixingxing7 holds jinbixingxing1, and slot jinbixingxing12 holds
    // jinbixingxing6.
    mapped(Numbered("jinbixingxing", 7, 12), Numbered("jinbixingxing", 1, 6));
    // shangxin
    same(Join({Numbered("shangxin", 1, 8), {"shangxinzui", "shangxinyanjing"}}));
    // Offset 16 here and 8 on the next line. With the same-named row above, attachment shangxin3
    // is expected in slots shangxin3, shangxin11 and shangxin19.
    mapped(Numbered("shangxin", 17, 24), Numbered("shangxin", 1, 8));
    mapped(Numbered("shangxin", 9, 16), Numbered("shangxin", 1, 8));
    // Two mouth slots share one attachment, so "shangxinzui" is written twice to keep the pairs in
    // step.
    mapped({"shangxinyanjingy-2", "shangxinyanjingz-2", "shangxinzui3", "shangxinzui2"},
           {"shangxinyanjingy-1", "shangxinyanjingz-1", "shangxinzui", "shangxinzui"});
    same({"shangxinyanjingy-1", "shangxinyanjingz-1"});
    // daizhi
    same(Join({{"muguangdaizhizui", "muguangdaizhiyanqiu", "muguangdaizhiyanqiu-1",
                "muguangdaizhiyanqiu1-1"},
               Numbered("bili", 1, 5)}));
    mapped({"muguangdaizhiyanqiu-2", "muguangdaizhiyanqiu1-2", "muguangdaizhizui2"},
           {"muguangdaizhiyanqiu-1", "muguangdaizhiyanqiu1-1", "muguangdaizhizui"});
    // hongyaowan1
    same(Join(
        {{"hongyaowanyanjing", "hongyaowanzui", "hongyaowanyanjingy-1", "hongyaowanyanjingz-1"},
         Numbered("hongyaowan", 1, 3)}));
    // Slots 7 to 9 and, on the next line, 4 to 6 reuse attachments 1 to 3: hongyaowan8 and
    // hongyaowan5 both hold hongyaowan2.
    mapped(Numbered("hongyaowan", 7, 9), Numbered("hongyaowan", 1, 3));
    mapped(Numbered("hongyaowan", 4, 6), Numbered("hongyaowan", 1, 3));
    mapped({"hongyaowanyanjingy-2", "hongyaowanyanjingz-2", "hongyaowanzui3", "hongyaowanzui2"},
           {"hongyaowanyanjingy-1", "hongyaowanyanjingz-1", "hongyaowanzui", "hongyaowanzui"});
    // hongyaowan2
    same(Join({Numbered("hongyaowanhan", 1, 6),
               {"hongyaowan", "hongyaowany2-1", "hongyaowanzui2-1", "hongyaowanz2-1"}}));
    // Slots 13 and 7 both take hongyaowanhan1, and so on up to slots 18 and 12, which take
    // hongyaowanhan6.
    mapped(Numbered("hongyaowanhan", 13, 18), Numbered("hongyaowanhan", 1, 6));
    mapped(Numbered("hongyaowanhan", 7, 12), Numbered("hongyaowanhan", 1, 6));
    // The last pair breaks the naming pattern: slot "hongyaowan2-1" has no "y", while its
    // attachment "hongyaowany2-1" has one.
    mapped({"hongyaowanz2-2", "hongyaowanzui2-2", "hongyaowan2-1"},
           {"hongyaowanz2-1", "hongyaowanzui2-1", "hongyaowany2-1"});
    // biezui
    same(Join({{"biezui", "biezuiyanlei", "biezuiyanjing", "biezuiyanjingy-1", "biezuiyanjingz-1",
                "biezuiyanleiy-1", "biezuiyanleiz-1"},
               Numbered("biezuihan", 1, 5)}));
    mapped({"biezui3", "biezui2"}, {"biezui", "biezui"});
    // These two rows run to attachment 6, though the same-named row above stops at 5. Attachment
    // biezuihan6 is thus required in slots 18 and 12, and no slot named biezuihan6 is asked for.
    mapped(Numbered("biezuihan", 13, 18), Numbered("biezuihan", 1, 6));
    mapped(Numbered("biezuihan", 7, 12), Numbered("biezuihan", 1, 6));
    mapped({"biezuiyanjingy-2", "biezuiyanjingz-2", "biezuiyanleiy-2", "biezuiyanleiz-2"},
           {"biezuiyanjingy-1", "biezuiyanjingz-1", "biezuiyanleiy-1", "biezuiyanleiz-1"});
    // xuanyun
    same({"xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui"});
    // The numbers do not follow an offset, so each pair is spelled out: slots xuanyunyanjing3 and
    // xuanyunyanjing5 take xuanyunyanjing1, while xuanyunyanjing2 and xuanyunyanjing4 take the
    // unnumbered xuanyunyanjing.
    mapped({"xuanyun3", "xuanyunyanjing4", "xuanyunyanjing5", "xuanyunzui3", "xuanyunzui2",
            "xuanyunyanjing3", "xuanyunyanjing2", "xuanyun2"},
           {"xuanyun", "xuanyunyanjing", "xuanyunyanjing1", "xuanyunzui", "xuanyunzui",
            "xuanyunyanjing1", "xuanyunyanjing", "xuanyun"});
    // paopao
    same({"paopao", "paopaozui"});
    mapped({"paopao2", "paopaozui2"}, {"paopao", "paopaozui"});
    // The panel's faces: both eyes and the mouth (default), right and left eyes ("y", "z") and
    // the mouth in slots of their own (skins 16 and 6), and the pieces of every skin.
    auto panelFace = [&](const std::string& n, const std::vector<std::string>& everySkin) {
        // For "ku" this asks for kuyanjing, kuzui, kuyanjingy-1 and kuyanjingz-1 under their own
        // names. The mapped rows then want kuyanjingy-1 in slot kuyanjingy-2, kuyanjingz-1 in
        // kuyanjingz-2, and kuzui in both kuzui3 and kuzui2.
        same({n + "yanjing", n + "zui", n + "yanjingy-1", n + "yanjingz-1"});
        mapped({n + "yanjingy-2", n + "yanjingz-2", n + "zui3", n + "zui2"},
               {n + "yanjingy-1", n + "yanjingz-1", n + "zui", n + "zui"});
        // The prefix is not added to these, so callers pass whole names.
        same(everySkin);
    };
    panelFace("xiao", {"xiaolian"});
    // The prefix already ends in "yan", so the eye slot becomes "xingxingyanyanjing"; the doubled
    // syllable is intended by the table.
    panelFace("xingxingyan", Numbered("xingxingyanguang", 1, 4));
    panelFace("chan", {"chankoushui"});
    panelFace("jingkong", {"jingkongxian", "jingkonghan1", "jingkonghan2"});
    panelFace("ku", Numbered("kulei", 1, 6));
    panelFace("shengqi", {"shengqilian", "shengqijin", "shengqiqi1", "shengqiqi2"});
    panelFace("nanshou", {"nanshoulian", "nanshouhan"});
    return pieces;
}();

// Used by two rows of the human table and one of the dwarf table, so a hat added here is required
// of both skeletons. It must stay above them: globals of one file are initialised in order, and
// the tables copy this list while they are built.
const std::vector<std::string> HumanHats = {"maozi1", "maozi30", "huangguan", "huangguanshuijing",
                                            "maozi3", "maozi4",  "maozi2"};

// The first name of a row is the slot, and it need not match what the slot holds: slot maozi32
// must hold maozi31, and slot mianmo1 must hold mianmo3. Slot yifu1 takes 41 attachments, yifu0 to
// yifu40.
const std::vector<SlotNames> HumanAttachments = {
    // body and the open mouth
    {"shenti", {"shenti"}},
    {"zuoshou", {"zuoshou24"}},
    {"youshou", {"youshou24"}},
    {"zuotui", {"zuotui24"}},
    {"youtui", {"youtui24"}},
    {"chidongxi", {"chidongxi"}},
    {"zui21", {"zui21", "chidongxi"}},
    {"zui1", {"zui1"}},
    {"yanjiemao19", {"yanjiemao19"}},
    {"yanjiemao23", {"yanjiemao23"}},
    // clothing of the rooms
    {"yifu1", Numbered("yifu", 0, 40)},
    {"wangguan36", Numbered("wangguan", 36, 39)},
    {"maozi25", {"maozi25"}},
    {"maozihoumian28", {"maozihoumian28"}},
    {"maozi32", {"maozi31"}},
    {"jian1", {"jian1", "jian2"}},
    {"biaoqing9", {"biaoqing9"}},
    {"biaoqing35", {"biaoqing35"}},
    // worn props
    {"huzi2", {"huzi2"}},
    {"huzi4", {"huzi4"}},
    {"mianmo1", {"mianmo3"}},
    {"mianmo2", {"mianmo2"}},
    {"toutao1", {"toutao1"}},
    {"maozi1", Join({HumanHats, Numbered("maozi", 1, 16)})},
    {"maozi3", HumanHats},
    // the editor's items
    {"mianju1", Numbered("mianju", 1, 9)},
    {"glasses1", Numbered("glasses", 1, 7)},
    {"kouzhao1", Numbered("kouzhao", 1, 4)},
    {"yanjing", Numbered("yanjing", 1, 33)},
    {"bizi", Numbered("bizi", 1, 32)},
    {"zui2", Numbered("zui", 1, 29)},
    {"meimao", Numbered("meimao", 1, 24)},
    {"tou", {"tou", "tou2"}},
    {"toufa1", Numbered("toufa", 1, 41)},
    {"toufahoumian",
     {"toufahoumian19", "toufahoumian20", "toufahoumian21", "toufahoumian27", "toufahoumian35",
      "toufahoumian36", "toufahoumian40"}},
    {"maozi40", {"maozi40"}},
    {"hudeijie", {"hudeijie"}},
};

// Slots the editor empties when it starts.
const std::vector<std::string> HumanEditorEmptied = {
    "1han",  "2han",  "3han", "4han", "5han", "6han",      "7han",    "1xing",  "2xing",
    "3xing", "4xing", "xin1", "xin2", "xin3", "biaoqing1", "bianse1", "texiao", "zui1"};

// The first sixteen names together with Sleep and WakeUp are also what the dwarf test asks for.
// The LieRen and ShiWei variants do not exist for every expression: JinBi and DaiZhi have neither,
// and PaoPao has only LieRen. Note the spelling "Paopao" beside "PaoPaoLieRen".
const std::vector<std::string> HumanAnimations = {"LeftHandRaise",
                                                  "LeftHandDrop",
                                                  "RightHandRaise",
                                                  "RightHandDrop",
                                                  "Sit",
                                                  "Stand",
                                                  "Idle",
                                                  "Eat",
                                                  "JinBi",
                                                  "ShangXin",
                                                  "DaiZhi",
                                                  "HongYaoWan1",
                                                  "HongYaoWan2",
                                                  "BieZui",
                                                  "XuanYun",
                                                  "Paopao",
                                                  "BieZuiLieRen",
                                                  "XuanYunLieRen",
                                                  "ShangXinLieRen",
                                                  "PaoPaoLieRen",
                                                  "HongYaoWanLieRen",
                                                  "HongYaoWan2LieRen",
                                                  "BieZuiShiWei",
                                                  "XuanYunShiWei",
                                                  "ShangXinShiWei",
                                                  "HongYaoWanShiWei",
                                                  "HongYaoWan2ShiWei",
                                                  "Xiao",
                                                  "XiaoShiWei",
                                                  "XiaoLieRen",
                                                  "XingXingYan",
                                                  "XingXingYanShiWei",
                                                  "XingXingYanLieRen",
                                                  "Chan",
                                                  "ChanShiWei",
                                                  "ChanLieRen",
                                                  "JingKong",
                                                  "JingKongShiWei",
                                                  "JingKongLieRen",
                                                  "Ku",
                                                  "KuShiWei",
                                                  "KuLieRen",
                                                  "ShengQi",
                                                  "ShengQiShiWei",
                                                  "ShengQiLieRen",
                                                  "NanShou",
                                                  "NanShouShiWei",
                                                  "NanShouLieRen",
                                                  "Sleep",
                                                  "WakeUp"};

// --- the dwarf skeleton
// -----------------------------------------------------------------------------

const std::vector<SlotNames> DwarfAttachments = {
    {"shenti", {"shenti"}},
    {"tou", {"tou"}},
    {"yanjing1", Numbered("yanjing", 10, 16)},
    {"biaoqing10", Numbered("biaoqing", 10, 16)},
    {"zui13", {"zui11", "zui12", "zui13", "zui15", "zui16"}},
    {"erduo1", {"erduo10", "erduo11", "erduo12", "erduo14", "erduo15", "erduo16"}},
    {"toufa10", Numbered("toufa", 10, 16)},
    {"biyan", {"biyan12"}},
    {"chidongxi", {"chidongxi"}},
    {"zuoshoutao1", Numbered("zuoshoutao", 1, 7)},
    {"youshoutao1", Numbered("youshoutao", 1, 7)},
    {"huzi2", {"huzi2"}},
    {"huzi4", {"huzi4"}},
    {"mianmo1", {"mianmo1"}},
    {"toutao1", {"toutao1"}},
    {"maozi30", HumanHats},
};

// A flat list is enough because each of these slots is named like its attachment; the dwarf test
// turns every name into a row {name, {name}}. The lists are joined when globals are initialised.
const std::vector<std::string> DwarfPieces = Join({
    Numbered("jinbixingxing", 1, 6),
    {"jinbiyan", "jinbizui"},
    Numbered("shangxin", 1, 8),
    {"shangxinzui", "shangxinyanjing"},
    Numbered("bili", 1, 5),
    {"muguangdaizhizui", "muguangdaizhiyanqiu"},
    {"hongyaowanyanjing", "hongyaowan1", "hongyaowan2", "hongyaowan3", "hongyaowanzui"},
    Numbered("hongyaowanhan", 1, 6),
    {"hongyaowan", "biezui"},
    Numbered("biezuihan", 1, 5),
    {"biezuiyanlei", "biezuiyanjing", "xuanyun", "xuanyunyanjing1", "xuanyunyanjing", "xuanyunzui",
     "paopao", "paopaozui"},
});

// --- checks
// -----------------------------------------------------------------------------------------

void ExpectBones(const SkeletonData& data, const std::vector<std::string>& names) {
    // Lookups give an index, so 0 is a valid bone and only a negative result means missing. EXPECT
    // keeps the loop going, so one run lists every missing name.
    for (const auto& name : names)
        EXPECT_GE(data.FindBone(name), 0) << data.Name << ": no bone " << name;
}

// For slots that have to exist whatever they hold; ExpectAttachments checks the slot and its
// contents together.
void ExpectSlots(const SkeletonData& data, const std::vector<std::string>& names) {
    for (const auto& name : names)
        EXPECT_GE(data.FindSlot(name), 0) << data.Name << ": no slot " << name;
}

void ExpectAttachments(const SkeletonData& data, const std::vector<SlotNames>& table) {
    for (const auto& row : table) {
        // ASSERT returns from this function, so a missing slot ends the check of the whole table
        // and later rows are not looked at. The calling test still goes on with its next step.
        ASSERT_GE(data.FindSlot(row.Slot), 0) << data.Name << ": no slot " << row.Slot;
        for (const auto& att : row.Attachments) {
            // Being in some skin is enough here. Whether a piece can be found with a particular
            // skin current is a stricter question, which the tests put to FoundWithSkin.
            EXPECT_TRUE(AnySkinHas(data, row.Slot, att))
                << data.Name << ": slot " << row.Slot << " has no attachment " << att;
        }
    }
}

void ExpectAnimations(const SkeletonData& data, const std::vector<std::string>& names) {
    for (const auto& name : names) {
        // Animations are looked up as pointers, not indices, hence the comparison with null.
        EXPECT_NE(data.FindAnimation(name), nullptr) << data.Name << ": no animation " << name;
    }
}

// Each limb slot hangs on the bone its IK constraint turns, and each hand bone lies below the arm
// bone: the swing, the poses and the hand bases all move the same arm.
struct Limb {
    // `Hand` is empty for a limb without a hand bone to check, as the legs are.
    std::string Slot, Constraint, Hand;
};

void ExpectLimbs(const SkeletonData& data, const std::vector<Limb>& limbs) {
    for (const auto& limb : limbs) {
        const int slot = data.FindSlot(limb.Slot);
        const int ik = data.FindIkConstraint(limb.Constraint);
        // Both indices must be known to be valid before they are cast to size_t below, where a
        // negative one would become a huge position.
        ASSERT_GE(slot, 0) << limb.Slot;
        ASSERT_GE(ik, 0) << limb.Constraint;
        const int limbBone = data.Slots[size_t(slot)].Bone;
        // Only the first bone of the constraint is compared, so the order of its Bones matters:
        // the bone that carries the slot has to come first.
        EXPECT_EQ(data.IkConstraints[size_t(ik)].Bones.front(), limbBone)
            << limb.Constraint << " turns another bone than slot " << limb.Slot;
        if (limb.Hand.empty()) continue;
        // Starts at the hand and climbs the Parent links until it meets the limb's bone or runs
        // out of parents at a negative index. In the second case the comparison below fails,
        // because the hand would not move with the limb.
        int bone = data.FindBone(limb.Hand);
        ASSERT_GE(bone, 0) << limb.Hand;
        while (bone >= 0 && bone != limbBone) bone = data.Bones[size_t(bone)].Parent;
        EXPECT_EQ(bone, limbBone) << limb.Hand << " does not follow slot " << limb.Slot;
    }
}

// The hand aim angles are local rotations of arm bones that hang from a bone pointing up.
void ExpectArmsHangFromUpright(const std::shared_ptr<const SkeletonData>& data,
                               const std::vector<std::string>& arms) {
    // No animation is applied, so the angles checked are those a newly made skeleton has.
    engine::Skeleton skeleton(data);
    for (const auto& arm : arms) {
        const engine::Bone* bone = skeleton.FindBone(arm);
        ASSERT_NE(bone, nullptr) << arm;
        ASSERT_NE(bone->Parent(), nullptr) << arm;
        // The local range below says "down" only if the parent points up, so that is checked
        // first: with the parent at 90 degrees, a local rotation of 180 gives 270, straight down.
        EXPECT_NEAR(bone->Parent()->WorldRotationX(), 90, 0.01) << arm;
        // The range is 180 degrees with 30 to either side, ends excluded. The value is not
        // wrapped, so an arm stored as -180 fails although it points the same way as 180.
        EXPECT_GT(bone->Rotation, 150) << arm << " should hang down";
        EXPECT_LT(bone->Rotation, 210) << arm << " should hang down";
    }
}

void ExpectPicturesExist(const SkeletonData& data) {
    int missing = 0;
    for (const auto& attachment : data.Attachments) {
        // The picture name is appended to the content folder as it stands, so it has to be
        // relative to that folder and include its extension.
        if (!std::filesystem::exists(Content / attachment->Picture)) {
            // The counter goes up for each missing picture, but only the first five are named.
            // With 12 missing, five messages appear and the final comparison reports 12.
            if (++missing <= 5)
                ADD_FAILURE() << data.Name << ": missing picture " << attachment->Picture;
        }
    }
    EXPECT_EQ(missing, 0);
}

std::shared_ptr<const SkeletonData> Shared(const std::string& name) {
    // Reads the file anew, outside Asset's cache, because engine::Skeleton is built from a shared
    // pointer and Asset gives out only a reference.
    const engine::SkeletonLoadResult result =
        engine::LoadSkeletonFile(Content / "characters" / (name + ".json"));
    // ASSERT cannot be used in a function that returns a value, so a failed load is recorded here
    // and the null pointer is still returned.
    EXPECT_NE(result.Data, nullptr) << result.Error;
    return result.Data;
}

TEST(CharacterContent, HumanHasTheRigNames) {
    const SkeletonData& data = Asset("human");
    ExpectBones(data, {"bone", "bone6", "bone7", "bone8", "bone10", "bone11", "bone12"});
    // For the first row, the constraint zuoshoukongzhi must turn the bone that slot zuoshou hangs
    // on, and bone8 must lie at or below that bone. The legs pass an empty hand name, which skips
    // the climb.
    ExpectLimbs(data, {{"zuoshou", "zuoshoukongzhi", "bone8"},
                       {"youshou", "youshoukongzhi", "bone12"},
                       {"zuotui", "zuotuikongzhi", ""},
                       {"youtui", "youtuikongzhi", ""}});
    ExpectAnimations(data, HumanAnimations);
    // These are the upright-hanging arm bones, while the hand bones checked above are bone8 and
    // bone12.
    ExpectArmsHangFromUpright(Shared("human"), {"bone6", "bone10"});
}

TEST(CharacterContent, HumanHasEveryPersonWithTheirFace) {
    const SkeletonData& data = Asset("human");
    // The loop indexes both lists with the same i, so a difference in length has to stop the test
    // before it starts.
    ASSERT_EQ(HumanSkins.size(), HumanEyes.size());
    for (size_t i = 0; i < HumanSkins.size(); ++i) {
        const std::string& skin = HumanSkins[i];
        // This has to come before the lookups below: for an unknown skin FoundWithSkin would
        // quietly answer from the default skin.
        ASSERT_NE(data.FindSkin(skin), nullptr) << "no skin " << skin;
        // For i = 1, "gongzhu1", this is 15: slot yanjing15 must offer both yanjing15 and biyan15,
        // slot yanqiu15 must offer yanqiu15, and slot tou15 must offer tou15.
        const std::string e = std::to_string(HumanEyes[i]);
        // SetDefaultYanJing, BiYan and SetDefaultMouse look these up with the person's skin current
        EXPECT_TRUE(FoundWithSkin(data, skin, "yanjing" + e, "yanjing" + e)) << skin;
        EXPECT_TRUE(FoundWithSkin(data, skin, "yanjing" + e, "biyan" + e)) << skin;
        EXPECT_TRUE(FoundWithSkin(data, skin, "yanqiu" + e, "yanqiu" + e)) << skin;
        EXPECT_TRUE(FoundWithSkin(data, skin, "tou" + e, "tou" + e)) << skin;
        // outfit 0 is the person's own clothes
        EXPECT_TRUE(FoundWithSkin(data, skin, "yifu1", "yifu0")) << skin;
        // Skips "luren2", whose entry is -1; without the test the name looked up would be "zui-1".
        if (HumanMouths[i] >= 0) {
            const std::string m = std::to_string(HumanMouths[i]);
            EXPECT_TRUE(FoundWithSkin(data, skin, "zui" + m, "zui" + m)) << skin;
        }
    }
    // Both ends count, so 42 skins are required, fushi0 to fushi41.
    for (int n = 0; n <= 41; ++n)
        EXPECT_NE(data.FindSkin("fushi" + std::to_string(n)), nullptr) << n;
    EXPECT_NE(data.DefaultSkin(), nullptr);
}

TEST(CharacterContent, HumanHasEveryPieceAndItem) {
    const SkeletonData& data = Asset("human");
    ExpectAttachments(data, HumanAttachments);
    ExpectAttachments(data, HumanExpressionPieces);
    // Only the existence of these slots is checked, not what they hold.
    ExpectSlots(data, {"youdoupeng", "zuodoupeng", "xianglian1", "erhuan36", "yanqiu1", "biaoqing1",
                       "tou1", "hudiejie2", "zuoxie2", "youxie2", "zuokuzi11", "youkuzi11",
                       "youxiuzi1", "zuoxiuzi1", "tousha36", "pifeng27", "huzi1", "huzi3"});
    ExpectSlots(data, HumanEditorEmptied);
    // The same 24 numbers as in HumanEyes, sorted; 2, 3, 17, 18 and 28 to 34 are left out. A
    // person added with a new eye number needs it here as well.
    for (int e : {1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                  15, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 35}) {
        ExpectSlots(data, {"tou" + std::to_string(e)});
    }
}

TEST(CharacterContent, HumanStartUpPiecesNeedNoSkin) {
    // The rig sets these by name while no skin is current, so the default skin must hold them.
    const SkeletonData& data = Asset("human");
    for (const auto& [slot, att] :
         std::vector<std::pair<std::string, std::string>>{{"zui1", "zui1"},
                                                          {"shenti", "shenti"},
                                                          {"youshou", "youshou24"},
                                                          {"zuoshou", "zuoshou24"},
                                                          {"zuotui", "zuotui24"},
                                                          {"youtui", "youtui24"}}) {
        // AnySkinHas would be too weak here, since it also accepts a piece that only one person's
        // skin holds.
        EXPECT_TRUE(FoundWithSkin(data, "default", slot, att)) << slot << " / " << att;
    }
}

TEST(CharacterContent, DwarfHasTheRigNamesAndFaces) {
    const SkeletonData& data = Asset("dwarf");
    ExpectBones(data, {"bone", "bone9", "bone10", "bone11", "bone12", "bone13", "bone14"});
    // The leg slots end in 1, unlike the human ones, while the four constraint names are the same
    // in both skeletons.
    ExpectLimbs(data, {{"zuoshou", "zuoshoukongzhi", "bone11"},
                       {"youshou", "youshoukongzhi", "bone14"},
                       {"zuotui1", "zuotuikongzhi", ""},
                       {"youtui1", "youtuikongzhi", ""}});
    ExpectSlots(data,
                {"shenti", "youshou", "zuoshou", "youtui1", "zuotui1", "tou", "huzi1", "huzi3"});
    ExpectAttachments(data, DwarfAttachments);
    std::vector<SlotNames> pieces;
    for (const auto& name : DwarfPieces) pieces.push_back({name, {name}});
    ExpectAttachments(data, pieces);
    ExpectAnimations(
        data, {"LeftHandRaise", "LeftHandDrop", "RightHandRaise", "RightHandDrop", "Sit", "Stand",
               "Idle", "Eat", "JinBi", "ShangXin", "DaiZhi", "HongYaoWan1", "HongYaoWan2", "BieZui",
               "XuanYun", "Paopao", "Sleep", "WakeUp"});
    // The outfit skins are named by bare numbers, "0" to "6".
    for (int n = 0; n <= 6; ++n) EXPECT_NE(data.FindSkin(std::to_string(n)), nullptr) << n;
    // the face parts are set before the outfit skin, so they live in the default skin
    for (const auto& row : DwarfAttachments) {
        // ExpectAttachments above accepts a piece from any skin; this pass asks for the same rows
        // again with the default skin alone.
        for (const auto& att : row.Attachments) {
            EXPECT_TRUE(FoundWithSkin(data, "default", row.Slot, att)) << row.Slot << " / " << att;
        }
    }
    ExpectArmsHangFromUpright(Shared("dwarf"), {"bone9", "bone12"});
}

TEST(CharacterContent, EveryPictureExists) {
    // Each call counts for itself, so up to five missing pictures are named for each skeleton.
    ExpectPicturesExist(Asset("human"));
    ExpectPicturesExist(Asset("dwarf"));
}

}  // namespace
