/*
 * Describes the running game as one JSON object and can write it to a file. WriteStateSnapshot
 * calls TakeStateSnapshot, which walks the object tree once for the MavuObjects and has helpers
 * turn the frame, the buttons, the characters, the floaters and the music into JSON values that it
 * places under their own keys. Nothing is kept between calls: the data comes from the world's
 * services and from the Instance handles of the loading, main and sound components. Those may be
 * empty, and then their keys are null or left out, so a reader has to accept both.
 */
#include "game/scenes/state_snapshot.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/frame_stats.h"
#include "engine/render/picture_sprites.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "game/characters/character_rig_module.h"
#include "game/core/content_names.h"
#include "game/core/mavu_object.h"
#include "game/core/sound_manager.h"
#include "game/creation/selection_state.h"
#include "game/creation/track_state.h"
#include "game/interaction/attachment_check.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/open_control.h"
#include "game/interaction/placement_companions.h"
#include "game/props/rides/float_control.h"
#include "game/scenes/grown_ups_corner.h"
#include "game/scenes/loading_ctrl.h"
#include "game/scenes/main_frame.h"
#include "game/scenes/parental_gate.h"
#include "game/scenes/toy_snapshot.h"

namespace game {
namespace {

// What the frame around the rooms shows now.
nlohmann::json FrameState() {
    // These two keys exist even without a LoadingCtrl; the keys taken from Main below are missing
    // altogether when there is no Main.
    nlohmann::json frame{{"loading", nullptr}, {"loading_screen", nullptr}};
    if (const LoadingCtrl* loading = LoadingCtrl::Instance.Get()) {
        frame["loading"] = loading->Loading;
        frame["loading_screen"] = loading->LoadingScreenShowing();
        if (const engine::UiImage* picture = loading->LoadingFill.Get())
            frame["loading_picture"] = picture->Sprite;
    }
    if (const Main* main = Main::Instance.Get()) {
        frame["logo"] = IsShown(main->FeskLogo);
        frame["title"] = IsShown(main->OpeningAnimation);
        frame["navigation"] = main->NaviOpenNow();
        frame["home_button"] = IsShown(main->HomeButton);
        // The navigation button that shows the highlighted face, if any.
        frame["highlighted"] = nullptr;
        // The number reported is the child's index under NaviParent. A null child or one without a
        // UiImage is passed over, and the first match ends the loop, so at most one button is
        // reported.
        for (int i = 0; main->NaviParent && i < Main::NaviCount; ++i) {
            const engine::Node* button = main->NaviParent->Child(size_t(i));
            const auto* image = button ? button->GetComponent<engine::UiImage>() : nullptr;
            if (image && image->Sprite == main->SelectedSprite) {
                frame["highlighted"] = i;
                break;
            }
        }
    }
    return frame;
}

// Every UI button that a tap on its middle would press now, in tree order, with its rect in
// screen pixels from the bottom-left: shown, interactable, and not covered or clipped there.
nlohmann::json Buttons(engine::World& world) {
    nlohmann::json buttons = nlohmann::json::array();
    std::vector<engine::UiButton*> all;
    // The same vector is passed for every root, so the buttons of all trees end up in one list,
    // root after root.
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(all);
    auto& events = world.Service<engine::UiEventSystem>();
    for (const engine::UiButton* button : all) {
        const engine::Node& node = button->GetNode();
        const auto* rect = node.GetComponent<engine::RectTransform>();
        // Cheap tests come first, so the raycast below runs only for buttons that could react at
        // all.
        if (!rect || !node.ActiveInHierarchy() || node.IsDestroying() || !button->IsInteractable())
            continue;
        glm::vec2 corners[4];
        rect->WorldCorners(corners);
        // Corners 0 and 2 are taken as opposite ends of a diagonal. Taking the minimum and maximum
        // keeps width and height from going negative when the rect is mirrored: corners (300, 80)
        // and (100, 20) give low (100, 20) and high (300, 80), so the middle is (200, 50), w is
        // 200 and h is 60.
        const glm::vec2 low = glm::min(corners[0], corners[2]),
                        high = glm::max(corners[0], corners[2]);
        const engine::Node* hit = events.Raycast((low + high) / 2.0f);
        // A hit on a descendant, such as a label or picture inside the button, counts as the
        // button itself. Any other node hit lies in front of it, and no hit means the middle
        // cannot be tapped; both drop the button.
        if (!hit || (hit != &node && !hit->IsChildOf(&node))) continue;
        buttons.push_back({{"name", node.Name},
                           {"x", (low.x + high.x) / 2},
                           {"y", (low.y + high.y) / 2},
                           {"w", high.x - low.x},
                           {"h", high.y - low.y}});
    }
    return buttons;
}

// The music track playing (its number), or null.
nlohmann::json MusicTrack(const SoundManager& sound) {
    const engine::AudioSource* music = sound.BackGroundMusic.Get();
    // A source that has a clip but is not playing reports null, the same as having no music at
    // all.
    if (!music || !music->Clip || !music->IsPlaying()) return nullptr;
    for (size_t i = 0; i < sound.BGMs.size(); ++i) {
        // The number is the index in BGMs of the first entry equal to the source's clip; a clip
        // that is not in the list falls through to null.
        if (sound.BGMs[i] == music->Clip) return int(i);
    }
    return nullptr;
}

// A slot's tint as "#RRGGBB" ("#RRGGBBAA" when not opaque).
std::string TintName(glm::vec4 color) {
    // Clamping before scaling keeps each channel at two hex digits: 1.2 unclamped would become 306
    // and print as "132". Halves round away from zero, so 0.5 gives 127.5, then 128, printed as
    // "80".
    auto byte = [](float c) { return int(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    // For example (1, 0.5, 0, 1) becomes "#FF8000", and the same colour with alpha 0.5 becomes
    // "#FF800080".
    std::string hex =
        fmt::format("#{:02X}{:02X}{:02X}", byte(color.x), byte(color.y), byte(color.z));
    // The test is on the unrounded alpha, so 0.999 still adds two digits, and they read "FF".
    if (color.w < 1) hex += fmt::format("{:02X}", byte(color.w));
    return hex;
}

// What a character shows: the attachment of every slot that shows one and the tint of every
// tinted slot, the animation of every busy track, the world box it covers, the hands and the hip
// in world space, and the rig's state.
nlohmann::json CharacterEntry(const engine::SkeletonRenderer& renderer,
                              const CharacterRigModule* rig) {
    // Set before the early return below because TakeStateSnapshot reads both keys from every
    // entry, even one whose renderer has no skeleton.
    nlohmann::json entry{{"sorting_layer", engine::SortingLayerName(renderer.SortingLayer)},
                         {"order", renderer.OrderInLayer}};
    engine::Skeleton* skeleton = renderer.GetSkeleton();
    if (!skeleton) return entry;
    nlohmann::json slots = nlohmann::json::object();
    nlohmann::json tints = nlohmann::json::object();
    for (const engine::Slot& slot : skeleton->Slots()) {
        // Keyed by slot name, so a slot that shows nothing has no key rather than a null one.
        if (slot.Attachment) slots[slot.Data().Name] = slot.Attachment->Name;
        // An exact comparison with opaque white: a slot at (0.999, 1, 1, 1) is listed although its
        // tint prints as "#FFFFFF".
        if (slot.Color != glm::vec4(1)) tints[slot.Data().Name] = TintName(slot.Color);
    }
    entry["slots"] = std::move(slots);
    entry["tints"] = std::move(tints);
    nlohmann::json tracks = nlohmann::json::object();
    if (const engine::AnimationState* state = renderer.GetAnimationState()) {
        // The upper bound is inclusive, so the expression track is reported too. Track numbers
        // become strings because they serve as JSON object keys.
        for (int track = 0; track <= CharacterRigModule::ExpressionIndex; ++track) {
            if (const engine::TrackEntry* current = state->GetCurrent(track))
                tracks[std::to_string(track)] = current->GetAnimation().Name;
        }
    }
    entry["tracks"] = std::move(tracks);
    // "bounds" is left min x, min y, max x, max y, and the key is missing when WorldBounds returns
    // false.
    if (glm::vec2 min, max; renderer.WorldBounds(min, max))
        entry["bounds"] = {min.x, min.y, max.x, max.y};
    // Everything below belongs to the character rig, so a skeleton without one ends here with its
    // slots, tints, tracks and bounds.
    if (!rig) return entry;
    // Turns a bone into its world [x, y], or null when the bone is missing, so the hip and hand
    // keys are present for every rig that has a skeleton.
    auto at = [&](const engine::Bone* bone) -> nlohmann::json {
        if (!bone) return nullptr;
        const glm::vec3 p = renderer.BoneWorldPosition(*bone);
        return {p.x, p.y};
    };
    if (const std::shared_ptr<const engine::Skin>& skin = skeleton->GetSkin())
        entry["skin"] = skin->Name();
    entry["hip"] = at(skeleton->FindBone(content_names::HipBone));
    nlohmann::json limbs = nlohmann::json::array();
    // The order is fixed: left arm, right arm, left leg, right leg. A missing bone adds null
    // instead of being skipped, so the other limbs keep their index. The value is the bone's own
    // Rotation field, not a world angle.
    for (const engine::Bone* limb : {rig->LeftArm, rig->RightArm, rig->LeftLeg, rig->RightLeg})
        limbs.push_back(limb ? nlohmann::json(limb->Rotation) : nlohmann::json());
    entry["limbs"] = std::move(limbs);
    entry["left_hand"] = at(rig->LeftHand);
    entry["right_hand"] = at(rig->RightHand);
    entry["hip_offset"] = rig->HipOffset();
    entry["eating"] = rig->Eating;
    entry["sleeping"] = rig->Sleeping;
    if (const engine::Node* marks = rig->sleepFX.Get()) {
        const glm::vec3 p = marks->WorldPosition();
        entry["sleep_marks"] = {p.x, p.y};
    } else {
        entry["sleep_marks"] = nullptr;
    }
    entry["emote_showing"] = rig->EmoteShowing;
    entry["cloth"] = rig->Look().ClothIndex;
    entry["UNIQUE_ID"] = rig->Look().UNIQUE_ID;
    return entry;
}

// What floats on a body of water: each floater's ObjectID, whether it bobs, and where its ripple
// is drawn (null before it shows).
nlohmann::json Floaters(const FloatControl& water) {
    nlohmann::json floaters = nlohmann::json::array();
    for (const auto& [mc, f] : water.Floaters) {
        // An entry whose MoveControl or MavuObject is gone is skipped, since there would be no
        // ObjectID to report it under.
        const MavuObject* object = mc ? mc->MavuObject.Get() : nullptr;
        if (!object) continue;
        nlohmann::json ripple = nullptr;
        if (const engine::Node* node = f.Ripple.Get()) {
            const glm::vec3 p = node->WorldPosition();
            ripple = {p.x, p.y};
        }
        floaters.push_back(
            {{"ObjectID", object->MavuSave->ObjectID}, {"bobbing", f.Arrived}, {"ripple", ripple}});
    }
    return floaters;
}

}  // namespace

// The scene number is stored as given and not compared with the world. Every MavuObject outside
// the tray slots must have its MavuSave record, because its PrefabID and ObjectID are read
// directly.
nlohmann::json TakeStateSnapshot(engine::World& world, int scene) {
    nlohmann::json state;
    state["scene"] = scene;
    engine::Camera* camera = world.Service<engine::RenderWorld>().MainCamera();
    // Without a main camera this is 0, and every object's "screen" below is [0, 0].
    state["camera_x"] = camera ? camera->GetNode().WorldPosition().x : 0.0f;
    const glm::vec4 light = world.Service<engine::RenderWorld>().CurrentLight();
    state["light"] = {light.x, light.y, light.z, light.w};
    nlohmann::json objects = nlohmann::json::array();
    std::vector<MavuObject*> all;
    for (const auto& root : world.Roots()) root->GetComponentsInChildren(all);
    for (MavuObject* object : all) {
        // The tray itself is shown under "track".
        if (object->IsDestroying() || IsTrackSlot(*object)) continue;
        const glm::vec3 p = object->GetNode().WorldPosition();
        const glm::vec3 screen = camera ? camera->WorldToScreenPoint(p) : glm::vec3(0);
        // The keys set to null here are filled in only when the object has a renderer or hangs on
        // a base, so they can be read from every entry. Keys such as "sprite", "open" and
        // "floaters" are added only to objects with the matching component.
        nlohmann::json entry{{"name", object->GetNode().Name},
                             {"PrefabID", object->MavuSave->PrefabID},
                             {"ObjectID", object->MavuSave->ObjectID},
                             {"x", p.x},
                             {"y", p.y},
                             {"screen", {screen.x, screen.y}},
                             {"active", object->GetNode().ActiveInHierarchy()},
                             {"sorting_layer", nullptr},
                             {"order", nullptr},
                             {"parent_object", nullptr},
                             {"parent_base", nullptr}};
        if (auto* sprite = object->GetNode().GetComponent<engine::SpriteRenderer>()) {
            entry["sorting_layer"] = engine::SortingLayerName(sprite->SortingLayer);
            entry["order"] = sprite->OrderInLayer;
            entry["sprite"] = sprite->Sprite;
            entry["shown"] = sprite->Enabled();
            // The scale is local while the angle is in world space, so a parent's scale does not
            // show here but its rotation does.
            entry["scale_x"] = object->GetNode().LocalScale().x;
            entry["angle"] = object->GetNode().WorldEulerZ();
        }
        if (const OpenControl* open = object->GetMavuFunction<OpenControl>())
            entry["open"] = open->Opening;
        if (auto* skeleton = object->GetNode().GetComponent<engine::SkeletonRenderer>()) {
            const auto* rig = object->GetNode().GetComponent<CharacterRigModule>();
            nlohmann::json drawn = CharacterEntry(*skeleton, rig);
            // The skeleton's layer and order replace those of a SpriteRenderer on the same node.
            // They must be copied before drawn is moved into the entry below.
            entry["sorting_layer"] = drawn["sorting_layer"];
            entry["order"] = drawn["order"];
            // A toy drawn by a skeleton (the bear, the jack) is no character.
            entry[rig ? "character" : "skeleton"] = std::move(drawn);
        }
        if (const FindControl* find = object->GetMavuFunction<FindControl>()) {
            // The two parent keys are filled separately: a base without a MavuObject of its own
            // still gives "parent_base", while "parent_object" stays null.
            if (const BaseControl* base = find->CurrentAttachment.Get()) {
                if (const MavuObject* carrier = base->MavuObject.Get())
                    entry["parent_object"] = carrier->MavuSave->ObjectID;
                entry["parent_base"] = base->BaseID;
            }
        }
        entry["on_track"] = IsOnTrack(*object);
        if (const FloatControl* water = object->GetMavuFunction<FloatControl>())
            entry["floaters"] = Floaters(*water);
        // Receives the entry after the common keys are set, and has to run before the entry is
        // moved into the list.
        AddToyState(*object, entry);
        objects.push_back(std::move(entry));
    }
    state["objects"] = std::move(objects);
    state["attachment_problems"] = ValidateAttachments(world);
    state["frame"] = FrameState();
    state["buttons"] = Buttons(world);
    // "gate" and "corner" are missing, not null, when Main or the component itself is not there.
    if (const Main* main = Main::Instance.Get()) {
        if (const ParentalGate* gate = main->Gate.Get())
            state["gate"] = {{"shown", gate->Showing()},
                             {"question", gate->Question()},
                             {"passed", gate->Passed()}};
        if (const GrownUpsCorner* corner = main->Corner.Get())
            state["corner"] = {{"shown", corner->Showing()},
                               {"music_volume", corner->MusicVolume},
                               {"effects_volume", corner->EffectsVolume}};
    }
    const engine::FrameStats& frames = world.Service<engine::FrameStats>();
    state["frames"] = {{"drawn", frames.Drawn}, {"skipped", frames.Skipped}};
    state["creation"] = SelectionState();
    state["track"] = TrackState(world);
    const engine::PictureMemory pictures = world.Service<engine::PictureSprites>().Memory();
    state["pictures"] = {{"resident", pictures.Resident},
                         {"resident_bytes", pictures.ResidentBytes},
                         {"pending", pictures.Pending}};
    if (const SoundManager* sound = SoundManager::Instance.Get()) {
        state["music"] = {{"muted", sound->Muted()},
                          {"playing", sound->MusicPlaying()},
                          {"button", sound->MusicButton.Image.Sprite},
                          {"track", MusicTrack(*sound)}};
    }
    // Without a sound device, what would have been heard: the effects played, in order.
    if (auto* silent =
            dynamic_cast<engine::NullAudioBackend*>(&world.Service<engine::Audio>().Backend())) {
        // The cast gives null for any other backend, so "sounds" exists only with the null
        // backend; an empty list there means no play event is held.
        nlohmann::json sounds = nlohmann::json::array();
        for (const auto& event : silent->Events()) {
            // Other kinds of event are skipped, so a clip played twice is listed twice.
            if (event.Type == engine::NullAudioBackend::Event::Kind::Play)
                sounds.push_back(event.Clip);
        }
        state["sounds"] = std::move(sounds);
    }
    return state;
}

// Returns true only once the finished file stands at `path`. The text goes to "<path>.tmp" first
// and is then renamed, so someone reading `path` meanwhile finds the earlier snapshot or the whole
// new one, never half of one.
bool WriteStateSnapshot(engine::World& world, int scene, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A bare file name has an empty parent and needs no folder. The error code is not examined
    // here: if the folder could not be made, opening the temporary file fails and the check after
    // writing reports it.
    if (const fs::path parent = fs::path(path).parent_path(); !parent.empty())
        fs::create_directories(parent, ec);
    const std::string temp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename; Windows can refuse to rename a
        // file that is still open.
        std::ofstream out(temp, std::ios::trunc);
        out << TakeStateSnapshot(world, scene).dump(1) << '\n';
        // A failed open or write leaves the stream in a failed state, so this one test after the
        // flush covers opening, writing and flushing.
        if (!out.flush()) {
            engine::Log::Error("{}: cannot write the state snapshot", path);
            return false;
        }
    }
    // Replaces an existing file at `path`. This overload reports through ec instead of throwing
    // and clears it on success, so nothing left over from creating the folder is mistaken for a
    // rename error.
    fs::rename(temp, path, ec);
    if (ec) {
        engine::Log::Error("{}: cannot write the state snapshot: {}", path, ec.message());
        return false;
    }
    return true;
}

}  // namespace game
