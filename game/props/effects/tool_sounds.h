#pragma once
// Tools that sound while they are used in the right place: the blower held at a head
// (ChuiSFX), the toothbrush held at a mouth (ToothBrushSFX), a prop that plays while it sits in
// a hand (SFXonHand), the oven that hums while it is shut (OvenSFX).
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "game/props/effects/looping_sound.h"

namespace game {

// A looping effect played while Wanted() says so, at the prop.
class ToolSound : public engine::Component {
public:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool Playing() const { return loop_.Playing(); }

protected:
    // Whether the loop plays this frame, and which effect it is.
    virtual bool Wanted() = 0;
    virtual int Sound() const = 0;
    // Where the tool works: its position raised a little, to its tip.
    glm::vec2 Tip() const;

private:
    LoopingSound loop_;
};

class ChuiSFX : public ToolSound {
public:
    static constexpr int Effect = 5;
    static constexpr float Reach = 1.5f;

protected:
    bool Wanted() override;
    int Sound() const override { return Effect; }
};

class ToothBrushSFX : public ToolSound {
public:
    static constexpr int Effect = 4;
    static constexpr float Reach = 1.0f;

protected:
    bool Wanted() override;
    int Sound() const override { return Effect; }
};

class SFXonHand : public ToolSound {
public:
    int SFXindex = -1;

protected:
    bool Wanted() override;
    int Sound() const override { return SFXindex; }
};

class OvenSFX : public ToolSound {
public:
    static constexpr int Effect = 11;

protected:
    bool Wanted() override;
    int Sound() const override { return Effect; }
};

}  // namespace game
