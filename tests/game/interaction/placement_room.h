#pragma once
// A room for placement tests: objects built with the standard layout (root with MavuObject,
// LayerControl, TouchControl, SelectionControl, MoveControl and a collider on "Selection"; child
// "Bottom" with FindControl and a box collider; "Base" children on "Base" with BaseControl and a
// box collider), frames at a fixed 1/60 s, and a finger that drives the touch module.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/mavu_object.h"
#include "game/interaction/base_control.h"
#include "game/interaction/find_control.h"
#include "game/interaction/layer_control.h"
#include "game/interaction/move_control.h"
#include "game/interaction/selection_control.h"
#include "game/interaction/touch_control.h"

namespace game::testing {

// One base of an object: its node's place relative to the object's root, and the size of its
// collider, which hangs below the node, so that the node marks the middle of the base's top.
struct BaseSpec {
    glm::vec2 At{0.0f};
    glm::vec2 Size{1.0f, 0.2f};
};

struct PropSpec {
    std::string Name = "prop";
    glm::vec2 Foot{0.0f};        // world position of the foot
    glm::vec2 Size{1.0f, 1.0f};  // width and height; the root sits in the middle
    std::vector<BaseSpec> Bases;
    bool Selectable = true;  // with TouchControl, SelectionControl and MoveControl
    bool Sprite = false;     // a sprite renderer on the root
    // Adds more modules while the object is built, so that its module list has them.
    std::function<void(engine::Node& root)> Build;
};

// The parts of one built object.
struct Prop {
    engine::Node* Node = nullptr;
    MavuObject* Object = nullptr;
    LayerControl* Layer = nullptr;
    TouchControl* Touch = nullptr;
    SelectionControl* Selection = nullptr;
    MoveControl* Move = nullptr;
    FindControl* Find = nullptr;
    engine::SpriteRenderer* Sprite = nullptr;
    std::vector<BaseControl*> Bases;

    BaseControl* Base(size_t i = 0) const { return Bases.at(i); }
    glm::vec2 Position() const { return glm::vec2(Node->WorldPosition()); }
    glm::vec2 FootPosition() const { return glm::vec2(Find->GetNode().WorldPosition()); }
    // The base the object sits on or travels to, or null.
    BaseControl* On() const { return Find->CurrentAttachment.Get(); }
};

class PlacementRoom {
public:
    engine::World world;
    engine::Physics2D& physics = world.Service<engine::Physics2D>();

    PlacementRoom() {
        engine::LocalTime time;
        time.DayOfYear = 40;
        time.Hour = 9;
        time.Minute = 30;
        world.SetClock(std::make_unique<engine::FixedClock>(time));
    }

    int Layer(const char* name) { return physics.Layers.NameToLayer(name); }

    // Builds an object; its modules start on the next frame.
    Prop Add(const PropSpec& spec) {
        Prop p;
        engine::Node* root = world.CreateNode(spec.Name);
        engine::World::BuildScope scope(world, root);
        root->SetWorldPosition({spec.Foot.x, spec.Foot.y + spec.Size.y / 2, 50});
        root->SetLayer(Layer("Selection"));
        engine::Node* bottom = world.CreateNode("Bottom", root);
        bottom->SetLocalPosition({0, -spec.Size.y / 2, 0});
        p.Node = root;
        p.Object = root->AddComponent<MavuObject>();
        p.Layer = root->AddComponent<LayerControl>();
        if (spec.Selectable) {
            p.Touch = root->AddComponent<TouchControl>();
            p.Selection = root->AddComponent<SelectionControl>();
            p.Move = root->AddComponent<MoveControl>();
        }
        root->AddComponent<engine::BoxCollider2D>()->Size = spec.Size;
        if (spec.Sprite) p.Sprite = root->AddComponent<engine::SpriteRenderer>();
        p.Find = bottom->AddComponent<FindControl>();
        auto* foot = bottom->AddComponent<engine::BoxCollider2D>();
        foot->Size = spec.Size;
        foot->Offset = {0, spec.Size.y / 2};
        for (const BaseSpec& b : spec.Bases) p.Bases.push_back(AddBase(*root, b));
        if (spec.Build) spec.Build(*root);
        return p;
    }

    // A base node under `parent` (inside a build scope, so the object lists it).
    BaseControl* AddBase(engine::Node& parent, const BaseSpec& b) {
        engine::Node* node = world.CreateNode("Base", &parent);
        node->SetLocalPosition({b.At, 0});
        node->SetLayer(Layer("Base"));
        auto* base = node->AddComponent<BaseControl>();
        base->SnapWithProp = true;
        base->SnapLimit = 99;
        auto* collider = node->AddComponent<engine::BoxCollider2D>();
        collider->Size = b.Size;
        collider->Offset = {0, -b.Size.y / 2};
        return base;
    }

    // A fixed piece of the room carrying one base whose top is at `top`, spanning `width`.
    Prop Surface(const std::string& name, glm::vec2 top, float width, float thickness = 0.2f) {
        PropSpec spec;
        spec.Name = name;
        spec.Foot = {top.x, top.y - thickness};
        spec.Size = {width, thickness};
        spec.Selectable = false;
        spec.Bases = {{{0, thickness / 2}, {width, thickness}}};
        return Add(spec);
    }

    // A floor region whose top is at y = `top`, `depth` deep. Its object's foot is far up, so it
    // is drawn behind everything, as the scenery's floors are.
    Prop Floor(float top, float width = 60, float depth = 0.8f) {
        PropSpec spec;
        spec.Name = "floor";
        spec.Foot = {0, 50};
        spec.Selectable = false;
        spec.Bases = {{{0, top - 50.5f}, {width, depth}}};
        return Add(spec);
    }

    void Frame() { world.Step(1.0f / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

    // --- a finger ---------------------------------------------------------------------------
    void Grab(Prop& p, glm::vec2 at) {
        finger_ = at;
        p.Touch->OnTouch({at, 50});
        Frame();
    }
    // Moves the finger to `to` in `steps` frames, then lets the prop catch up.
    void DragTo(Prop& p, glm::vec2 to, int steps = 10) {
        const glm::vec2 from = finger_;
        for (int i = 1; i <= steps; ++i) {
            finger_ = from + (to - from) * (float(i) / float(steps));
            p.Touch->OnTouchPositionChanged({finger_, 50});
            Frame();
        }
        for (int i = 0; i < 10; ++i) {
            p.Touch->OnTouchPositionChanged({finger_, 50});
            Frame();
        }
    }
    void Release(Prop& p) { p.Touch->OnDeTouch(); }
    // Picks the prop up at its foot, carries it so that its foot is at `drop`, lets go and
    // waits until it has landed.
    void Carry(Prop& p, glm::vec2 drop) {
        Grab(p, p.FootPosition());
        DragTo(p, drop);
        Release(p);
        Seconds(1.5f);
    }

private:
    glm::vec2 finger_{0.0f};
};

}  // namespace game::testing
