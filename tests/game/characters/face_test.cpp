// A human's face: expressions for each skin variant, how they end, and how eating, sleep and the
// mouth respect a showing expression.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "character_room.h"
#include "engine/content/template_ref.h"
#include "engine/render/particle_emitter.h"
#include "game/characters/emote_control.h"
#include "game/characters/face_tables.h"
#include "game/characters/spine_control.h"
#include "game/core/global_parameter.h"

namespace game::testing {
namespace {

using Animations = CharacterRig::Animations;

// Checks what a character's face shows while an expression starts, is replaced, ends or is
// refused. SetBiaoqing asks for an expression by name; the tests then compare the skeleton's slots
// and the animation on track 10 with the expression tables or with names written out here. Time
// moves only when a test steps its room, so timers can be checked to a fraction of a second. Tests
// that dress a character in several skins build a new room for each, which keeps an earlier face
// or timer from leaking into the next case.
class FaceTest : public ::testing::Test {
protected:
    // Two frames pass before the character is handed out; the tests then rely on its skin's own
    // face showing, such as yanjing1, yanqiu1 and zui1 for skin 0.
    Character Person(int skin) {
        Character c = room.Human({0, 0}, 1, "human", skin);
        room.Frames(2);
        return c;
    }
    // Gives "" for an empty track, so a test can compare the result without a null check.
    std::string Expression(const Character& c) const {
        const engine::TrackEntry* entry = c.State().GetCurrent(10);
        return entry ? entry->GetAnimation().Name : "";
    }
    CharacterRoom room;
};

TEST_F(FaceTest, EveryExpressionShowsItsSkinVariantsPiecesAndLoopsItsAnimation) {
    for (int skin : {0, 6, 16}) {
        for (const game::Expression& e : Expressions()) {
            // A room for each pair of skin and expression is needed because an expression that is
            // not Timed stays on and would still be there for the next one.
            CharacterRoom fresh;
            Character c = fresh.Human({0, 0}, 1, "human", skin);
            fresh.Frames(2);
            // The skin number is the row index, and the row's Eye and Mouth numbers complete the
            // slot names: an Eye of 1 means slot "yanjing1".
            const FaceRow& face = FaceTable[size_t(skin)];
            c.Rig->SetBiaoqing(std::string(e.Name));
            const ExpressionVariant& variant = VariantFor(e, skin);
            for (const FacePiece& piece : variant.Pieces)
                EXPECT_EQ(c.Shows(piece.Slot), piece.Attachment) << e.Name << " skin " << skin;
            // These pieces belong to the expression whatever the skin, and show together with
            // those of the variant.
            for (const FacePiece& piece : e.AllSkins)
                EXPECT_EQ(c.Shows(piece.Slot), piece.Attachment) << e.Name << " skin " << skin;
            const engine::TrackEntry* track = c.State().GetCurrent(10);
            ASSERT_NE(track, nullptr) << e.Name;
            EXPECT_EQ(track->GetAnimation().Name, variant.Animation);
            EXPECT_TRUE(track->Loop);
            EXPECT_TRUE(c.Rig->EmoteShowing);
            // Only the bubble keeps the eyes; every expression takes the mouth.
            const std::string eye = "yanjing" + std::to_string(face.Eye);
            EXPECT_EQ(c.Shows(eye), e.Name == "paopao" ? eye : "") << e.Name;
            EXPECT_EQ(c.Shows("zui" + std::to_string(face.Mouth)), "") << e.Name;

            // The extra 0.1 s steps clearly past the end, so rounding in the summed frame times
            // cannot decide the result.
            fresh.Seconds(ExpressionSeconds + 0.1f);
            // A timed expression has ended by now and given back the track, the eyes and its
            // slots; any other must still be showing.
            EXPECT_EQ(c.Rig->EmoteShowing, !e.Timed) << e.Name;
            if (e.Timed) {
                EXPECT_EQ(c.State().GetCurrent(10), nullptr);
                EXPECT_EQ(c.Shows(eye), eye);
                for (const FacePiece& piece : variant.Pieces) EXPECT_EQ(c.Shows(piece.Slot), "");
            }
        }
    }
}

TEST_F(FaceTest, TheAnimationAnExpressionLoopsIsTheOneItsRigFieldNames) {
    // Each field is given another animation of the skeleton: the expression follows the field.
    struct Case {
        bool dwarf;
        int skin;
        const char* expression;
        // Changes one animation field on the finished rig before the expression is asked for.
        std::function<void(CharacterRigModule&)> author;
        const char* plays;
    };
    // JinBi and XuanYun are reached through the common rig type, while the fields for skins 16 and
    // 6 need a cast to SpineControl. That cast is unchecked and holds because those cases create
    // humans.
    const Case cases[] = {
        {false, 0, "jinbi", [](auto& r) { r.JinBi = "ShangXin"; }, "ShangXin"},
        {false, 16, "shangxin",
         [](auto& r) { static_cast<SpineControl&>(r).ShangXinShiWei = "XuanYunShiWei"; },
         "XuanYunShiWei"},
        {false, 6, "paopao",
         [](auto& r) { static_cast<SpineControl&>(r).PaoPaoLieRen = "BieZuiLieRen"; },
         "BieZuiLieRen"},
        {true, 0, "xuanyun", [](auto& r) { r.XuanYun = "BieZui"; }, "BieZui"},
    };
    for (const Case& k : cases) {
        CharacterRoom fresh;
        Character c =
            k.dwarf ? fresh.Dwarf({0, 0}, k.skin) : fresh.Human({0, 0}, 1, "human", k.skin);
        fresh.Frames(2);
        k.author(*c.Rig);
        c.Rig->SetBiaoqing(k.expression);
        const engine::TrackEntry* track = c.State().GetCurrent(10);
        ASSERT_NE(track, nullptr) << k.expression;
        // For example, jinbi with its field set to "ShangXin" must loop ShangXin, which shows that
        // the name is not fixed in the expression table.
        EXPECT_EQ(track->GetAnimation().Name, k.plays) << k.expression;
    }
}

TEST_F(FaceTest, ANameThatIsNoExpressionChangesNothing) {
    Character c = Person(0);
    // Names are compared exactly: another case or a longer name is no expression.
    for (const char* name : {"xiaoxiao", "Xiao", "XIAO", "", "laugh"}) {
        // One character serves for all the names, since a refused name must leave nothing behind
        // for the next.
        c.Rig->SetBiaoqing(name);
        EXPECT_FALSE(c.Rig->EmoteShowing) << name;
        EXPECT_EQ(c.Shows("yanjing1"), "yanjing1") << name;
        EXPECT_EQ(c.Shows("yanqiu1"), "yanqiu1") << name;
        EXPECT_EQ(c.Shows("zui1"), "zui1") << name;
        EXPECT_EQ(Expression(c), "") << name;
    }
}

TEST_F(FaceTest, ThePanelsButtonsNameTheSevenPanelFaces) {
    // Smiling, star eyes, drooling, frightened, crying, angry, unwell, in button order.
    const std::array<std::string_view, 7> faces = {"xiao", "xingxingyan", "chan",   "jingkong",
                                                   "ku",   "shengqi",     "nanshou"};
    EXPECT_EQ(EmoteControl::ButtonExpressions, faces);
    for (std::string_view name : EmoteControl::ButtonExpressions) {
        const game::Expression* e = FindExpression(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_TRUE(e->Timed) << name;
        // Each face replaces the eyes and the mouth in every variant.
        for (int skin : {0, 6, 16}) {
            const ExpressionVariant& variant = VariantFor(*e, skin);
            // At least two pieces: one for the eyes and one for the mouth.
            EXPECT_GE(variant.Pieces.size(), 2u) << name << " skin " << skin;
            EXPECT_FALSE(variant.Animation.empty()) << name << " skin " << skin;
        }
        // Its slots are slot controls that the rig empties with every other expression piece.
        const auto& slots = ExpressionSlots();
        // A piece whose slot is missing from this list would stay on the face after its expression
        // ended.
        for (const FacePiece& piece : e->Default.Pieces)
            EXPECT_NE(std::find(slots.begin(), slots.end(), piece.Slot), slots.end()) << piece.Slot;
        for (const FacePiece& piece : e->AllSkins)
            EXPECT_NE(std::find(slots.begin(), slots.end(), piece.Slot), slots.end()) << piece.Slot;
    }
}

TEST_F(FaceTest, APanelFaceGivesWayToTheNextAndLeavesNoPieceBehind) {
    // Every piece of one face is gone when the next shows, and when the last one ends.
    for (int skin : {0, 6, 16}) {
        CharacterRoom fresh;
        Character c = fresh.Human({0, 0}, 1, "human", skin);
        fresh.Frames(2);
        const game::Expression* previous = nullptr;
        // No time passes between the faces, so it is SetBiaoqing that must clear the old pieces,
        // not the timer.
        for (std::string_view name : EmoteControl::ButtonExpressions) {
            c.Rig->SetBiaoqing(std::string(name));
            const game::Expression* e = FindExpression(name);
            if (previous) {
                // This holds only while neighbouring faces share no slot. A face that reused a
                // slot of the one before it would fill it again and fail here.
                for (const FacePiece& piece : VariantFor(*previous, skin).Pieces)
                    EXPECT_EQ(c.Shows(piece.Slot), "") << previous->Name << " under " << name;
                for (const FacePiece& piece : previous->AllSkins)
                    EXPECT_EQ(c.Shows(piece.Slot), "") << previous->Name << " under " << name;
            }
            for (const FacePiece& piece : VariantFor(*e, skin).Pieces)
                EXPECT_EQ(c.Shows(piece.Slot), piece.Attachment) << name << " skin " << skin;
            previous = e;
        }
        // The wait counts from the last face, as each request starts the time anew.
        fresh.Seconds(ExpressionSeconds + 0.1f);
        for (const FacePiece& piece : previous->AllSkins) EXPECT_EQ(c.Shows(piece.Slot), "");
        const FaceRow& face = FaceTable[size_t(skin)];
        const std::string eye = "yanjing" + std::to_string(face.Eye);
        EXPECT_EQ(c.Shows(eye), eye) << skin;
    }
}

TEST_F(FaceTest, ExpressionsAreRefusedWhileEatingOrAsleep) {
    Character c = Person(0);
    c.Rig->PlayAnimation(Animations::Eat);
    c.Rig->SetBiaoqing("jinbi");
    EXPECT_FALSE(c.Rig->EmoteShowing);
    EXPECT_EQ(c.Shows("jinbiyan2"), "");
    // Eating must be over before the sleep part, or a refusal there could still come from eating.
    room.Seconds(3);
    ASSERT_FALSE(c.Rig->Eating);

    c.Rig->Sleep({0, 0, 50}, false);
    // Closed eyes are another attachment in the same slot: yanjing1 holds "biyan1" during sleep
    // and "yanjing1" again after waking.
    EXPECT_EQ(c.Shows("yanjing1"), "biyan1");
    c.Rig->SetBiaoqing("jinbi");
    EXPECT_FALSE(c.Rig->EmoteShowing);
    c.Rig->WakeUp();
    EXPECT_EQ(c.Shows("yanjing1"), "yanjing1");
    EXPECT_EQ(c.Shows("yanqiu1"), "yanqiu1");
}

TEST_F(FaceTest, ASleeperInABedClosesItsEyesUnderItsSleepMarksUntilItWakes) {
    // The room's effects, as the rooms list them: the sleep marks at index 5.
    auto* global = room.world.CreateNode("global")->AddComponent<GlobalParameter>();
    // The size makes SleepEffect the last valid index: with index 5 the list gets six entries, and
    // the five before it stay at their defaults.
    global->RunTimeEffects.resize(GlobalParameter::SleepEffect + 1);
    global->RunTimeEffects[GlobalParameter::SleepEffect] = engine::TemplateRef("Effects/Sleep");
    struct Case {
        const char* Name;
        // The human closes its eyes within its own eye slot, the dwarf through a separate slot,
        // "biyan".
        const char* EyeSlot;
        const char* Closed;
    };
    const Case cases[] = {{"human", "yanjing1", "biyan1"}, {"dwarf", "biyan", "biyan12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const bool dwarf = std::string(c.Name) == "dwarf";
        // Both sleepers share the fixture's room, so the dwarf is placed six units away from the
        // human at the origin.
        Character sleeper = dwarf ? room.Dwarf({6, 0}) : Person(0);
        room.Frames(2);
        const glm::vec3 fxPos(1.5f, 1.5f, 50);

        sleeper.Rig->Sleep(fxPos, true);
        EXPECT_TRUE(sleeper.Rig->Sleeping);
        EXPECT_EQ(sleeper.Shows(c.EyeSlot), c.Closed);
        engine::Node* marks = sleeper.Rig->sleepFX.Get();
        ASSERT_NE(marks, nullptr);
        EXPECT_NE(marks->GetComponent<engine::ParticleEmitter>(), nullptr);
        EXPECT_NEAR(glm::distance(marks->WorldPosition(), fxPos), 0, 1e-4f);
        room.Seconds(1);
        EXPECT_EQ(sleeper.Shows(c.EyeSlot), c.Closed) << "the eyes stay closed";

        sleeper.Rig->WakeUp();
        // The handle to the marks is read one frame after waking, so their removal has had time to
        // take effect.
        room.Frame();
        EXPECT_FALSE(sleeper.Rig->Sleeping);
        EXPECT_EQ(sleeper.Rig->sleepFX.Get(), nullptr);
        // Asking only for "not closed" lets one check serve both kinds, whatever their slot holds
        // when awake.
        EXPECT_NE(sleeper.Shows(c.EyeSlot), c.Closed);
    }
}

TEST_F(FaceTest, EatingDoesNotDrawTheEyesOverAShowingExpression) {
    Character c = Person(0);
    c.Rig->SetBiaoqing("xuanyun");
    // The order is the reverse of the refusal test: here the expression comes first, and eating
    // starts without disturbing it.
    c.Rig->PlayAnimation(Animations::Eat);
    // The expression keeps its mouth: eating opens nothing.
    EXPECT_EQ(c.Shows("chidongxi"), "");
    room.Seconds(3);
    EXPECT_FALSE(c.Rig->Eating);
    EXPECT_EQ(c.Shows("yanjing1"), "");
    EXPECT_EQ(c.Shows("xuanyunyanjing"), "xuanyunyanjing");
}

TEST_F(FaceTest, ATimedExpressionAskedTwiceEndsThreeSecondsAfterTheSecond) {
    Character c = Person(0);
    c.Rig->SetBiaoqing("jinbi");
    room.Seconds(2);
    c.Rig->SetBiaoqing("jinbi");
    // Four seconds after the first request but two after the second: a timer left over from the
    // first would have ended the expression by now.
    room.Seconds(2);
    EXPECT_TRUE(c.Rig->EmoteShowing);
    // Now 3.2 s after the second request, just past its end.
    room.Seconds(1.2f);
    EXPECT_FALSE(c.Rig->EmoteShowing);
}

struct MouthCase {
    int Skin;
    std::string OpenSlot;  // shows "chidongxi" while eating
    std::string OwnMouth;  // the skin's mouth slot, "" for none
};

TEST_F(FaceTest, TheOpenMouthGoesWhereTheSkinWantsIt) {
    // Skin 6 opens its mouth inside its own slot, so zui21 holds "chidongxi" for a while. The
    // others use a separate slot, and skin 9 has no mouth of its own to hide or restore.
    const MouthCase cases[] = {{0, "chidongxi", "zui1"},
                               {6, "zui21", "zui21"},
                               {9, "chidongxi", ""},
                               {16, "chidongxi", "zui10"}};
    for (const MouthCase& m : cases) {
        CharacterRoom fresh;
        Character c = fresh.Human({0, 0}, 1, "human", m.Skin);
        fresh.Frames(2);
        if (!m.OwnMouth.empty()) {
            EXPECT_EQ(c.Shows(m.OwnMouth), m.OwnMouth) << m.Skin;
        }
        c.Rig->SetOpenMouse();
        EXPECT_EQ(c.Shows(m.OpenSlot), "chidongxi") << m.Skin;
        c.Rig->SetDefaultMouse();
        EXPECT_EQ(c.Shows("chidongxi"), "") << m.Skin;
        if (!m.OwnMouth.empty()) {
            // For skin 6 this is the check that matters: the same slot must have its own
            // attachment back.
            EXPECT_EQ(c.Shows(m.OwnMouth), m.OwnMouth) << m.Skin;
        }
    }
}

}  // namespace
}  // namespace game::testing
