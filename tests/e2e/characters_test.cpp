// The guests of the dwarf house played through the real game: carried, seated, handed cups,
// fed, dressed, given hats, a mask and gloves. The room starts from its starting file (made
// from content/scenes/2.json), so characters and props are named here by their ObjectIDs from
// tools/scenes/build_scenes.py; each run writes a screenshot into its folder to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/characters/emote_control.h"
#include "game/characters/emote_panel.h"
#include "game/scenes/save_manager.h"
#include "game_run.h"
#include "script_steps.h"

namespace e2e {
namespace {

// Characters, and the things around them, by ObjectID.
constexpr int kSeatedGuest = 2301, kStandingGuest = 2302, kDwarf = 2303, kSleeper = 2304;
constexpr int kChair6 = 2108, kChair6Seat = 801, kFloor = 2001, kFloorBase = 200101;
constexpr int kRightBunkBed = 2016, kRightLowerBunk = 1502;
constexpr int kRedCup = 2206, kCheese = 2207, kBlueCup = 2208;
constexpr int kCloth3 = 2311, kDwarfCloth4 = 2312, kPointyHat = 2313, kGlove = 2314, kCrown = 2315,
              kFaceMask = 2316;
// The bases of a character's template, by BaseID.
constexpr int kLeftHand = 1, kRightHand = 2, kHead = 5, kLeftGlove = 11, kRightGlove = 12;

// The room settles: every object is put back on its base 0.1 s after entry.
const std::string kSettle = "frames 40\n";

// A finger presses at `from` until it holds what is there and glides to `to`, still holding.
std::string Hold(double fromX, double fromY, double toX, double toY, int frames = 20) {
    return "down 0 " + W(fromX) + " " + W(fromY) + "\nframes 12\nmove 0 " + W(toX) + " " + W(toY) +
           " " + std::to_string(frames) + "\n";
}
// ... and lets go there; then what it carried has time to land.
std::string Carry(double fromX, double fromY, double toX, double toY) {
    return Hold(fromX, fromY, toX, toY) + "frames 5\nup 0\nframes 60\n";
}

std::string State(const GameRun& run, const std::string& name) {
    return "state " + run.Dir + "/" + name + ".json\n";
}

// Runs the house with a script built from the run's own folder (for its snapshots and shot).
template <class Script>
GameRun House(const std::string& name, Script script) {
    GameRun run;
    run.Dir = FreshDir("characters-" + name);
    const std::string text = kSettle + script(run) + "shot " + run.Dir + "/" + name + ".png\n";
    const std::string dir = run.Dir;
    run = RunGame(dir, text, {"--scene", "2"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    EXPECT_TRUE(run.State.is_object()) << run.Output;
    return run;
}

// The snapshot the run wrote as `name`.json.
nlohmann::json Read(const GameRun& run, const std::string& name) {
    return ReadJson(run.Dir + "/" + name + ".json");
}

nlohmann::json Character(const nlohmann::json& state, int objectId) {
    nlohmann::json object = ObjectIn(state, objectId);
    EXPECT_TRUE(object.contains("character")) << object.dump();
    return object.value("character", nlohmann::json::object());
}

// The attachment a character's slot shows, or "" when it is empty.
std::string Shows(const nlohmann::json& character, const std::string& slot) {
    return character["slots"].value(slot, "");
}

std::string Track(const nlohmann::json& character, int track) {
    return character["tracks"].value(std::to_string(track), "");
}

void ExpectOn(const nlohmann::json& object, int carrier, int base) {
    EXPECT_EQ(object["parent_object"], carrier) << object.dump();
    EXPECT_EQ(object["parent_base"], base) << object.dump();
}

TEST(Characters, ACarriedCharacterSwingsItsLimbsSitsOnAChairByItsHipAndStandsWhenPickedUp) {
    GameRun run = House("sit", [](const GameRun& r) {
        return State(r, "rest") +
               // Lifted by the body and swung up and away from every chair.
               Hold(6.5, 2.8, 7.5, 7.5, 8) + State(r, "swinging") +
               // Let go over the end chair.
               "move 0 " + W(4.75) + " " + W(3.4) + " 10\nframes 5\nup 0\nframes 60\n" +
               State(r, "seated") + "shot " + r.Dir + "/seated.png\n" +
               // Picked up again and carried away from the chair.
               Hold(4.75, 2.8, 2.5, 6.0, 10) + "frames 30\n" + State(r, "lifted");
    });
    const nlohmann::json rest = Character(Read(run, "rest"), kStandingGuest);
    const nlohmann::json swinging = Character(Read(run, "swinging"), kStandingGuest);
    for (int limb = 0; limb < 4; ++limb) {
        EXPECT_GT(
            std::abs(swinging["limbs"][limb].get<double>() - rest["limbs"][limb].get<double>()),
            2.0)
            << "limb " << limb << " does not swing";
    }

    const nlohmann::json seatedState = Read(run, "seated");
    const nlohmann::json seated = Character(seatedState, kStandingGuest);
    ExpectOn(ObjectIn(seatedState, kStandingGuest), kChair6, kChair6Seat);
    EXPECT_EQ(Track(seated, 3), "Sit");
    // The hip on the seat (the chair's root at 2.0, its seat 0.06 below), the feet below it.
    EXPECT_NEAR(seated["hip"][0].get<double>(), 4.75, 1e-3);
    EXPECT_NEAR(seated["hip"][1].get<double>(), 1.94, 1e-3);
    EXPECT_NEAR(ObjectIn(seatedState, kStandingGuest)["y"].get<double>(),
                1.94 - seated["hip_offset"].get<double>(), 1e-3);
    // Drawn in front of the chair it sits on, in the room's layer.
    EXPECT_EQ(ObjectIn(seatedState, kStandingGuest)["sorting_layer"], "Objects");
    EXPECT_GT(ObjectIn(seatedState, kStandingGuest)["order"].get<int>(),
              ObjectIn(seatedState, kChair6)["order"].get<int>());
    // ... and behind the chair's front (its part drawn 3 over the chair): the seat's wooden edge
    // shows across the guest's lap.
    EXPECT_LT(ObjectIn(seatedState, kStandingGuest)["order"].get<int>(),
              ObjectIn(seatedState, kChair6)["order"].get<int>() + 3);
    const SDL_Color lap = ColourAt(run.Dir + "/seated.png", 0, 4.75, 1.78);
    EXPECT_TRUE(lap.r > lap.g && lap.g > lap.b && lap.r > 120 && lap.b < 110)
        << "rgb(" << int(lap.r) << ", " << int(lap.g) << ", " << int(lap.b) << ") is not wood";

    const nlohmann::json lifted = Character(Read(run, "lifted"), kStandingGuest);
    EXPECT_EQ(Track(lifted, 3), "Stand");
}

TEST(Characters, AHandReachesForACupRaisesWhenItHoldsItAndTheCupIsDrawnAfterFacingTheHand) {
    struct Case {
        const char* Name;
        int Cup;
        double CupX;
        double HandX;  // where the seated guest's hand waits
        int Base;
        int Track;
        const char* Raise;
        const char* Drop;
        const char* HandKey;
        double ScaleX;     // a cup in the left hand is mirrored
        double ReachFrom;  // the arm's angles while it reaches for a cup over the hand
    };
    const Case cases[] = {
        {"right-hand", kRedCup, 0.45, -4.1, kRightHand, 2, "RightHandRaise", "RightHandDrop",
         "right_hand", 1, 225},
        {"left-hand", kBlueCup, 2.35, -5.35, kLeftHand, 1, "LeftHandRaise", "LeftHandDrop",
         "left_hand", -1, 125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRun run = House(c.Name, [&](const GameRun& r) {
            return State(r, "before") + Hold(c.CupX, 3.41, c.HandX, 2.0) + "frames 30\n" +
                   State(r, "reaching") + "up 0\nframes 60\n" + State(r, "held") +
                   // Taken out of the hand and put back on the table.
                   Carry(c.HandX, 2.55, 0.0, 3.6) + "frames 30\n" + State(r, "after");
        });
        const nlohmann::json before = Character(Read(run, "before"), kSeatedGuest);
        // Over the hand, before it is let go, the arm reaches out for the cup.
        const nlohmann::json reaching = Character(Read(run, "reaching"), kSeatedGuest);
        const double arm = reaching["limbs"][c.Track - 1].get<double>();
        EXPECT_GE(arm, c.ReachFrom);
        EXPECT_LE(arm, c.ReachFrom + 10);
        const nlohmann::json heldState = Read(run, "held");
        const nlohmann::json held = Character(heldState, kSeatedGuest);
        const nlohmann::json cup = ObjectIn(heldState, c.Cup);
        ExpectOn(cup, kSeatedGuest, c.Base);
        EXPECT_EQ(Track(held, c.Track), c.Raise);
        // The hand has risen and stays up while it holds the cup.
        EXPECT_GT(held[c.HandKey][1].get<double>(), before[c.HandKey][1].get<double>() + 0.15);
        // The cup after the character, in its layer, pulled onto the hand and facing it.
        const nlohmann::json guest = ObjectIn(heldState, kSeatedGuest);
        EXPECT_EQ(cup["sorting_layer"], guest["sorting_layer"]);
        EXPECT_GT(cup["order"].get<int>(), guest["order"].get<int>());
        EXPECT_NEAR(cup["x"].get<double>(), held[c.HandKey][0].get<double>(), 0.05);
        EXPECT_EQ(cup["scale_x"].get<double>(), c.ScaleX);

        const nlohmann::json afterState = Read(run, "after");
        const nlohmann::json after = Character(afterState, kSeatedGuest);
        EXPECT_NE(ObjectIn(afterState, c.Cup)["parent_object"], kSeatedGuest);
        EXPECT_EQ(ObjectIn(afterState, c.Cup)["scale_x"].get<double>(), 1);
        EXPECT_EQ(Track(after, c.Track), c.Drop);
        EXPECT_NEAR(after[c.HandKey][1].get<double>(), before[c.HandKey][1].get<double>(), 1e-3);
    }
}

TEST(Characters, FoodHeldToTheMouthOpensItAndIsEatenInBitesWithACrunch) {
    GameRun run = House("eat", [](const GameRun& r) {
        return Hold(1.45, 3.39, -4.75, 3.0) + "frames 5\n" + State(r, "offered") +
               "up 0\nframes 2\n" + State(r, "eating") + "frames 120\n" + State(r, "eaten");
    });
    // The seated guest (skin "luren": mouth 4) opens its mouth for the cheese held to it.
    const nlohmann::json offered = Character(Read(run, "offered"), kSeatedGuest);
    EXPECT_EQ(Shows(offered, "chidongxi"), "chidongxi");
    EXPECT_EQ(Shows(offered, "zui4"), "");

    // Eaten in bites: the first has crunched and left the cheese smaller on the mouth.
    const nlohmann::json eatingState = Read(run, "eating");
    const nlohmann::json* bitten = FindObject(eatingState, kCheese);
    ASSERT_NE(bitten, nullptr) << "the cheese is eaten bite by bite";
    EXPECT_EQ((*bitten)["parent_object"], kSeatedGuest);
    EXPECT_LT((*bitten)["scale_x"].get<double>(), 0.8);
    const nlohmann::json eating = Character(eatingState, kSeatedGuest);
    EXPECT_TRUE(eating["eating"].get<bool>());
    EXPECT_EQ(Track(eating, 4), "Eat");
    EXPECT_TRUE(Heard(eatingState, "3"));
    EXPECT_TRUE(Heard(eatingState, "81"));

    const nlohmann::json eaten = Character(Read(run, "eaten"), kSeatedGuest);
    EXPECT_FALSE(eaten["eating"].get<bool>());
    EXPECT_EQ(Shows(eaten, "zui4"), "zui4");
    EXPECT_EQ(Shows(eaten, "chidongxi"), "");
    EXPECT_EQ(FindObject(run.State, kCheese), nullptr);
}

TEST(Characters, AClothPropOnTheBodyDressesTheCharacterAndTheOldOutfitBecomesAFoldedProp) {
    struct Case {
        const char* Name;
        int Cloth;
        double ClothX;
        int Wearer;
        double WearerX;
        double BodyY;
        const char* Slot;  // a slot that shows the new outfit, and what it shows
        const char* Shown;
        const char* Skin;
        const char* TakenOff;  // the prop the old outfit becomes, and its folded picture
        const char* Folded;
    };
    const Case cases[] = {
        {"human", kCloth3, -8.8, kSeatedGuest, -4.75, 2.5, "yifu1", "yifu3", "luren", "cloth_5",
         "Cloth/yifu5.svg"},
        {"dwarf", kDwarfCloth4, -7.9, kDwarf, -6.6, 2.4, nullptr, nullptr, "4", "dwarf_cloth_2",
         "AirenCloth/aiyifu2.svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRun run = House(std::string("dress-") + c.Name, [&](const GameRun&) {
            return Carry(c.ClothX, 0.62, c.WearerX, c.BodyY);
        });
        EXPECT_EQ(FindObject(run.State, c.Cloth), nullptr) << "the cloth prop is worn";
        const nlohmann::json wearer = Character(run.State, c.Wearer);
        EXPECT_EQ(wearer["skin"], c.Skin);
        if (c.Slot) {
            EXPECT_EQ(Shows(wearer, c.Slot), c.Shown);
        }
        EXPECT_TRUE(Heard(run.State, "13"));
        const nlohmann::json* old = nullptr;
        for (const auto& object : run.State["objects"]) {
            if (object["name"] == c.TakenOff) old = &object;
        }
        ASSERT_NE(old, nullptr) << "no " << c.TakenOff;
        EXPECT_EQ((*old)["sprite"], c.Folded);
        EXPECT_TRUE((*old)["shown"].get<bool>());
        ExpectOn(*old, kFloor, kFloorBase);
    }
}

// The outfit a dwarf takes off becomes a new prop; its ObjectID is none that another room's file
// holds, or leaving the house would take that room's object for it.
TEST(Characters, AnOutfitTakenOffGetsAnObjectIDNoRoomHolds) {
    auto dress = [](const std::string& name, int witchHouseId) {
        GameRun run = House(name, [&](const GameRun& r) {
            if (witchHouseId != 0) {
                auto ball = std::make_shared<game::ObjectSaveData>();
                ball->ObjectID = witchHouseId;
                ball->PrefabID = 40;
                std::filesystem::create_directories(r.DataDir());
                EXPECT_TRUE(game::SaveManager::SaveToFile(
                    r.DataDir() + std::string(game::SaveManager::NvwuFang), {ball}));
            }
            return Carry(-7.9, 0.62, -6.6, 2.4);
        });
        for (const auto& object : run.State["objects"]) {
            if (object["name"] == "dwarf_cloth_2") return object["ObjectID"].get<int>();
        }
        ADD_FAILURE() << name << ": no outfit taken off";
        return 0;
    };
    const int first = dress("outfit-id", 0);
    ASSERT_NE(first, 0);
    // The same run again gives the same id, unless the witch's house holds it.
    const int again = dress("outfit-id-taken", first);
    EXPECT_NE(again, first);
    EXPECT_NE(again, 0);
}

TEST(Characters, AHatOrAMaskOnTheHeadIsDrawnByTheSkeletonAndThePropHides) {
    struct Case {
        const char* Name;
        int Prop;
        double PropX, PropY;
        int Wearer;
        double HeadX, HeadY;
        const char* Slot;
        const char* Shown;
    };
    const Case cases[] = {
        {"crown", kCrown, 6.9, 0.56, kStandingGuest, 6.5, 4.6, "maozi1", "maozi1"},
        {"pointy-hat", kPointyHat, -6.9, 0.82, kDwarf, -6.6, 4.3, "maozi30", "maozi30"},
        {"face-mask", kFaceMask, 7.8, 0.9, kStandingGuest, 6.5, 4.6, "mianmo1", "mianmo3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameRun run = House(c.Name, [&](const GameRun& r) {
            return Carry(c.PropX, c.PropY, c.HeadX, c.HeadY) + State(r, "worn") +
                   // Taken off again onto the floor.
                   Carry(c.HeadX, c.HeadY + 0.2, c.HeadX + 1.5, 0.4);
        });
        const nlohmann::json wornState = Read(run, "worn");
        const nlohmann::json prop = ObjectIn(wornState, c.Prop);
        ExpectOn(prop, c.Wearer, kHead);
        EXPECT_FALSE(prop["shown"].get<bool>());
        EXPECT_EQ(Shows(Character(wornState, c.Wearer), c.Slot), c.Shown);

        EXPECT_TRUE(ObjectIn(run.State, c.Prop)["shown"].get<bool>());
        EXPECT_EQ(Shows(Character(run.State, c.Wearer), c.Slot), "");
    }
}

TEST(Characters, AGloveOnOneDwarfHandIsWornOnBothUntilEitherIsTakenOff) {
    GameRun run = House("glove", [](const GameRun& r) {
        return Carry(-6.0, 0.53, -7.1, 1.95) + State(r, "gloved") +
               // The copy on the right hand taken off.
               Carry(-6.1, 1.85, -4.0, 0.4) + State(r, "bare");
    });
    const nlohmann::json glovedState = Read(run, "gloved");
    const nlohmann::json dwarf = Character(glovedState, kDwarf);
    EXPECT_EQ(Shows(dwarf, "zuoshoutao1"), "zuoshoutao1");
    EXPECT_EQ(Shows(dwarf, "youshoutao1"), "youshoutao1");
    const nlohmann::json glove = ObjectIn(glovedState, kGlove);
    ExpectOn(glove, kDwarf, kLeftGlove);
    EXPECT_FALSE(glove["shown"].get<bool>());
    // A hidden copy holds the other hand.
    int copies = 0;
    for (const auto& object : glovedState["objects"]) {
        if (object["name"] != "glove_622" || object["ObjectID"] == kGlove) continue;
        ++copies;
        ExpectOn(object, kDwarf, kRightGlove);
        EXPECT_FALSE(object["shown"].get<bool>());
    }
    EXPECT_EQ(copies, 1);

    const nlohmann::json bareState = Read(run, "bare");
    const nlohmann::json bare = Character(bareState, kDwarf);
    EXPECT_EQ(Shows(bare, "zuoshoutao1"), "");
    EXPECT_EQ(Shows(bare, "youshoutao1"), "");
    // The glove left on the other hand goes; the copy taken off keeps the room's glove record.
    int shown = 0;
    for (const auto& object : bareState["objects"]) {
        if (object["name"] != "glove_622") continue;
        ++shown;
        EXPECT_EQ(object["ObjectID"], kGlove);
        EXPECT_TRUE(object["shown"].get<bool>());
        EXPECT_EQ(object["scale_x"].get<double>(), 1);
        ExpectOn(object, kFloor, kFloorBase);
    }
    EXPECT_EQ(shown, 1);

    // Saved a moment after it was put down: the next launch finds it on the floor.
    const GameRun relaunch = RunGame(run.Dir, kSettle, {"--scene", "2"});
    ASSERT_EQ(relaunch.ExitStatus, 0) << relaunch.Output;
    const nlohmann::json kept = ObjectIn(relaunch.State, kGlove);
    ExpectOn(kept, kFloor, kFloorBase);
    EXPECT_TRUE(kept["shown"].get<bool>());
    EXPECT_NEAR(kept["x"].get<double>(), ObjectIn(bareState, kGlove)["x"].get<double>(), 1e-3);
}

TEST(Characters, AJugLetGoOverAStandingGuestsFaceLandsInFrontOfHerFeet) {
    constexpr int kJug = 2209;
    GameRun run = House("jug-over-face", [](const GameRun&) { return Carry(3.2, 3.59, 6.5, 4.1); });
    const nlohmann::json jug = ObjectIn(run.State, kJug);
    const nlohmann::json guest = ObjectIn(run.State, kStandingGuest);
    ExpectOn(jug, kFloor, kFloorBase);
    EXPECT_NEAR(jug["x"].get<double>(), 6.5, 1e-3);
    // Its foot just in front of her feet (at 1.4), not on the floor's back line behind her.
    EXPECT_LT(jug["y"].get<double>(), guest["y"].get<double>() + 0.5);
    EXPECT_GT(jug["order"].get<int>(), guest["order"].get<int>()) << "drawn in front of her";
}

// An outfit a character takes off, and a potion let go after a drink at the mouth, land beside
// the character on the floor in front of its feet, drawn in front of it: never behind it.
TEST(Characters, AnOutfitTakenOffAndAnEmptiedPotionLandBesideTheCharacterInFront) {
    struct Case {
        const char* Name;
        const char* Scene;
        double Camera;
        double FromX, FromY, ToX, ToY;  // carried from there to the body or the mouth
        int HeldFrames;                 // held there before it is let go
        const char* Dropped;            // the prop that lands beside the character
        int Character, Floor, FloorBase;
    };
    const Case cases[] = {
        {"seated-guest-outfit", "2", 0, -8.8, 0.62, -4.75, 2.5, 5, "cloth_5", kSeatedGuest, kFloor,
         kFloorBase},
        {"dwarf-outfit", "2", 0, -7.9, 0.62, -6.6, 2.4, 5, "dwarf_cloth_2", kDwarf, kFloor,
         kFloorBase},
        // The blue potion from the witch's shelf, held with its neck at her mouth.
        {"witch-potion", "3", -12, -14.86, 4.55, -9.85, 3.13, 70, "potion_blue", 3301, 3001,
         300101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string dir = FreshDir(std::string("characters-beside-") + c.Name);
        const std::string script = kSettle + ScrollTo(0, c.Camera) + "frames 20\n" +
                                   Hold(c.FromX, c.FromY, c.ToX, c.ToY) + "frames " +
                                   std::to_string(c.HeldFrames) + "\nup 0\nframes 60\nshot " + dir +
                                   "/beside.png\n";
        const GameRun run = RunGame(dir, script, {"--scene", c.Scene});
        ASSERT_EQ(run.ExitStatus, 0) << run.Output;
        const nlohmann::json* dropped = nullptr;
        for (const auto& object : run.State["objects"]) {
            if (object["name"] == c.Dropped) dropped = &object;
        }
        ASSERT_NE(dropped, nullptr) << "no " << c.Dropped;
        const nlohmann::json character = ObjectIn(run.State, c.Character);
        ExpectOn(*dropped, c.Floor, c.FloorBase);
        const double aside = std::abs((*dropped)["x"].get<double>() - character["x"].get<double>());
        EXPECT_GT(aside, 0.5) << "to one side, not hidden in front of the middle of the body";
        EXPECT_LT(aside, 1.2) << "near the character";
        EXPECT_LT((*dropped)["y"].get<double>(), character["y"].get<double>() + 0.5)
            << "on the floor in front of the feet, not on its back line";
        EXPECT_GT((*dropped)["order"].get<int>(), character["order"].get<int>())
            << "drawn in front of the character";
    }
}

TEST(Characters, APropInASeatedGuestsRaisedHandComesBackExactlyWhereItWas) {
    // The mask from the floor into the seated guest's left hand, a little off its middle.
    GameRun run = House("held-in-hand", [](const GameRun&) { return Carry(7.8, 0.9, -5.28, 1.7); });
    const nlohmann::json held = ObjectIn(run.State, kFaceMask);
    ExpectOn(held, kSeatedGuest, kLeftHand);
    // Two launches later it is still there; the guest's hand has risen to where it held it.
    for (int launch = 1; launch <= 2; ++launch) {
        const GameRun again = RunGame(run.Dir, kSettle + "frames 60\n", {"--scene", "2"});
        ASSERT_EQ(again.ExitStatus, 0) << again.Output;
        const nlohmann::json mask = ObjectIn(again.State, kFaceMask);
        ExpectOn(mask, kSeatedGuest, kLeftHand);
        EXPECT_NEAR(mask["x"].get<double>(), held["x"].get<double>(), 1e-4) << launch;
        EXPECT_NEAR(mask["y"].get<double>(), held["y"].get<double>(), 1e-4) << launch;
    }
}

// The panel's buttons in order, each with the eyes and mouth it puts on the guest's face and the
// animation it loops.
struct PanelFace {
    const char* Name;
    const char* Eyes;
    const char* Mouth;
    const char* Animation;
};
const PanelFace kPanelFaces[] = {
    {"xiao", "xiaoyanjing", "xiaozui", "Xiao"},
    {"xingxingyan", "xingxingyanyanjing", "xingxingyanzui", "XingXingYan"},
    {"chan", "chanyanjing", "chanzui", "Chan"},
    {"jingkong", "jingkongyanjing", "jingkongzui", "JingKong"},
    {"ku", "kuyanjing", "kuzui", "Ku"},
    {"shengqi", "shengqiyanjing", "shengqizui", "ShengQi"},
    {"nanshou", "nanshouyanjing", "nanshouzui", "NanShou"},
};

TEST(Characters, EachButtonOfThePanelShowsItsFaceOnTheGuestUntilItEnds) {
    // A tap on the seated guest opens the panel 3 units over its foot (-4.75, 0.94); its seven
    // buttons stand on the panel's arc, ArcRadius canvas units out, from 171 degrees down to 9, and
    // a canvas unit is 2/3 of a pixel at 1280x720. Each button is tapped in turn, a snapshot and a
    // screenshot taken while its face shows; a choice closes the ring, so the guest is tapped again
    // before each.
    const double panelX = 640 + -4.75 * kPixelsPerUnit, panelY = (0.94 + 3) * kPixelsPerUnit;
    const double radius = game::EmotePanel::ArcRadius * 720.0 / 1080;
    auto button = [&](int i) {
        const double angle = 3.14159265 * (0.95 - 0.9 * i / 6.0);
        return std::to_string(panelX + radius * std::cos(angle)) + " " +
               std::to_string(panelY + radius * std::sin(angle));
    };
    GameRun run = House("emote", [&](const GameRun& r) {
        const std::string open =
            "down 0 " + W(-4.75) + " " + W(2.6) + "\nframes 2\nup 0\nframes 50\n";
        std::string script = State(r, "plain");
        for (int i = 0; i < 7; ++i) {
            const std::string name = kPanelFaces[i].Name;
            script += open + "down 0 " + button(i) + "\nframes 2\nup 0\nframes 45\n" +
                      State(r, "face-" + name) + "shot " + r.Dir + "/face-" + name + ".png\n";
        }
        return script + "frames 200\n";
    });
    const nlohmann::json plain = Character(Read(run, "plain"), kSeatedGuest);
    for (const PanelFace& face : kPanelFaces) {
        SCOPED_TRACE(face.Name);
        const nlohmann::json showing =
            Character(Read(run, std::string("face-") + face.Name), kSeatedGuest);
        EXPECT_TRUE(showing["emote_showing"].get<bool>());
        // The ring has closed over the face.
        const auto& faces = game::EmoteControl::ButtonExpressions;
        const nlohmann::json state = Read(run, std::string("face-") + face.Name);
        for (const auto& shown : state["buttons"]) {
            const std::string name = shown["name"];
            EXPECT_EQ(std::find(faces.begin(), faces.end(), name), faces.end()) << name;
        }
        EXPECT_EQ(Track(showing, 10), face.Animation);
        // The face's own eyes and mouth instead of the guest's.
        EXPECT_EQ(Shows(showing, face.Eyes), face.Eyes);
        EXPECT_EQ(Shows(showing, face.Mouth), face.Mouth);
        for (const char* slot : {"yanjing4", "yanqiu4", "zui4"})
            EXPECT_EQ(Shows(showing, slot), "") << slot;
        // The face before it has gone.
        for (const PanelFace& other : kPanelFaces) {
            if (&other == &face) continue;
            EXPECT_EQ(Shows(showing, other.Eyes), "") << other.Name;
            EXPECT_EQ(Shows(showing, other.Mouth), "") << other.Name;
        }
    }

    // Three seconds after the last tap the guest's own face is back.
    const nlohmann::json ended = Character(run.State, kSeatedGuest);
    EXPECT_FALSE(ended["emote_showing"].get<bool>());
    EXPECT_EQ(Track(ended, 10), "");
    EXPECT_EQ(Shows(ended, "nanshouzui"), "");
    for (const char* slot : {"yanjing4", "yanqiu4", "zui4"})
        EXPECT_EQ(Shows(ended, slot), Shows(plain, slot)) << slot;
}

TEST(Characters, ADwarfInBedLiesAsleepWithClosedEyesUnderSleepMarksAndWakesWhenTakenOut) {
    GameRun run = House("sleep", [](const GameRun& r) {
        return ScrollTo(0, 43.6) + "frames 60\n" + State(r, "asleep") + "shot " + r.Dir +
               "/asleep.png\n" + Carry(46.2, 4.9, 42.5, 1.2) + State(r, "awake");
    });
    const nlohmann::json asleepState = Read(run, "asleep");
    const nlohmann::json bed = ObjectIn(asleepState, kSleeper);
    ExpectOn(bed, kRightBunkBed, kRightLowerBunk);
    const nlohmann::json asleep = Character(asleepState, kSleeper);
    EXPECT_TRUE(asleep["sleeping"].get<bool>());
    EXPECT_EQ(Shows(asleep, "biyan"), "biyan12");
    EXPECT_EQ(Shows(asleep, "yanjing1"), "");
    // Lying along the bed: the hip beside the foot, not above it.
    EXPECT_NEAR(asleep["hip"][1].get<double>(), bed["y"].get<double>(), 1e-3);
    EXPECT_LT(asleep["hip"][0].get<double>(), bed["x"].get<double>() - 0.5);
    // The marks 1.5 up and right of the bed (whose middle is at 46.55, 5.49).
    ASSERT_TRUE(asleep["sleep_marks"].is_array());
    EXPECT_NEAR(asleep["sleep_marks"][0].get<double>(), 48.05, 1e-3);
    EXPECT_NEAR(asleep["sleep_marks"][1].get<double>(), 6.99, 1e-3);

    const nlohmann::json awake = Character(Read(run, "awake"), kSleeper);
    EXPECT_FALSE(awake["sleeping"].get<bool>());
    EXPECT_TRUE(awake["sleep_marks"].is_null());
    EXPECT_EQ(Shows(awake, "yanjing1"), "yanjing14");  // dwarf 4's own eyes
    EXPECT_EQ(Shows(awake, "biyan"), "");
    EXPECT_NEAR(awake["hip"][0].get<double>(),
                ObjectIn(Read(run, "awake"), kSleeper)["x"].get<double>(), 1e-3);
}

TEST(Characters, EveryBunkLaysTheSleeperDownUnderItsBlanketInsideTheFrame) {
    // The sleeper is carried from its bunk to each other bunk in turn: let go over the middle of
    // a bunk, it turns to lie along it, head on the pillow at the bed's left end, and sleeps.
    constexpr int kLeftBunkBed = 2015;
    constexpr double kLeftBed = 37.95, kRightBed = 46.55;
    constexpr double kLowerLine = 4.35, kUpperLine = 6.41;  // the mattresses
    struct Bunk {
        const char* Name;
        int Bed, Base;
        double BedX, Line;
    };
    const Bunk bunks[] = {{"lower-left", kLeftBunkBed, 1402, kLeftBed, kLowerLine},
                          {"upper-left", kLeftBunkBed, 1401, kLeftBed, kUpperLine},
                          {"upper-right", kRightBunkBed, 1501, kRightBed, kUpperLine}};
    GameRun run = House("bunks", [&](const GameRun& r) {
        std::string script = ScrollTo(0, 43.6) + "frames 60\n" + State(r, "lower-right");
        // Picked by the body, a little above the line it lies on, from where the bed laid it.
        double fromX = kRightBed - 0.4, fromY = kLowerLine + 0.2;
        for (const Bunk& bunk : bunks) {
            script += Carry(fromX, fromY, bunk.BedX, bunk.Line + 0.4) + "frames 60\n" +
                      State(r, bunk.Name) + "shot " + r.Dir + "/" + bunk.Name + ".png\n";
            fromX = bunk.BedX - 0.4;
            fromY = bunk.Line + 0.2;
        }
        return script;
    });
    auto expectAsleepIn = [&](const nlohmann::json& state, int bed, int base, double bedX,
                              double line) {
        const nlohmann::json sleeper = ObjectIn(state, kSleeper);
        ExpectOn(sleeper, bed, base);
        const nlohmann::json character = Character(state, kSleeper);
        EXPECT_TRUE(character["sleeping"].get<bool>());
        EXPECT_EQ(Shows(character, "biyan"), "biyan12");
        // Lying: far longer than tall, between the bed's posts (4.24 apart), head at the pillow
        // end.
        const auto& b = character["bounds"];
        ASSERT_TRUE(b.is_array()) << character.dump();
        EXPECT_GT(b[2].get<double>() - b[0].get<double>(),
                  1.5 * (b[3].get<double>() - b[1].get<double>()));
        EXPECT_GT(b[0].get<double>(), bedX - 2.0);
        EXPECT_LT(b[2].get<double>(), bedX + 2.0);
        EXPECT_LT(b[0].get<double>(), bedX - 1.6);
        // Along the mattress, low enough for the blanket (0.26 above it) to cover the body.
        EXPECT_LT(std::abs(sleeper["y"].get<double>() - line), 0.2);
        EXPECT_LT(b[1].get<double>(), line - 0.2);
        EXPECT_LT(b[3].get<double>(), line + 1.2);
    };
    {
        SCOPED_TRACE("lower-right, where it starts");
        expectAsleepIn(Read(run, "lower-right"), kRightBunkBed, kRightLowerBunk, kRightBed,
                       kLowerLine);
    }
    for (const Bunk& bunk : bunks) {
        SCOPED_TRACE(bunk.Name);
        expectAsleepIn(Read(run, bunk.Name), bunk.Bed, bunk.Base, bunk.BedX, bunk.Line);
    }
}

}  // namespace
}  // namespace e2e
