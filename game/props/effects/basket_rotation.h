#pragma once
// A wheel carrying three baskets round (BasketRotation), and the switch that stops and starts it
// (BasketRotationSwitch). The wheel's points step from one mark of its circle to the next every
// 2 s; each basket hangs below its point. Stopped, the points stand where they are, mid-step.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/props/effects/looping_sound.h"

namespace engine {
class Node;
}

namespace game {

class BasketRotation : public engine::Component {
public:
    static constexpr float StartDelay = 2.0f;
    static constexpr float StepTime = 2.0f;
    static constexpr float Hang1 = 0.6f, Hang2 = 1.0f, Hang3 = 0.9f;

    engine::Handle<engine::Node> Basket1, Basket2, Basket3;
    engine::Handle<engine::Node> PositionReference;  // the marks of the circle, in order
    bool UpdatePosition = true;

    struct Point {
        int Index = 0;  // the mark it leaves
        glm::vec3 Position{0.0f};
    };
    std::vector<Point> Points;
    float Elapsed = 0;

    void Start() override;
    void Update() override;

private:
    engine::Sequence Turn();
    glm::vec3 Mark(int index) const;
};

class BasketRotationSwitch : public engine::Component {
public:
    static constexpr int TurningSound = 61;
    static constexpr int ClackSound = 62;
    static constexpr float StoppedAngle = -90.0f;

    engine::Handle<BasketRotation> Basket;

    void Start() override;
    // Starts the turning sound once the room has finished loading.
    void Update() override;
    void OnDestroy() override { loop_.Stop(GetWorld()); }
    void OnClick();
    bool Sounding() const { return loop_.Playing(); }

private:
    LoopingSound loop_;
    bool started_ = false;
};

}  // namespace game
