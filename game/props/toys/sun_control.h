#pragma once
// The sun in the street's sky. It keeps near the view as the street scrolls, on an arc whose
// centre runs from one end of the street to the other with the camera, and it can be tapped only
// in some stretches (elsewhere a tap in the sky is for something else). A tap turns day into
// night or back: the sun sets at the right of its arc, the moon rises from the left, and the
// room's light and the day and night pictures cross-fade over the two seconds.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "game/core/mavu_function.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SunControl : public MavuFunction {
public:
    static constexpr int Sound = 68;
    // The arc's centre keeps this far inside the ends of the street.
    static constexpr float EndMargin = 2.0f;

    // --- authored --------------------------------------------------------------------------
    glm::vec4 DayColor{1.0f}, NightColor{1.0f};
    bool IsDay = true;
    engine::Handle<engine::Node> CenterPoint;
    float Radius = 3.0f;
    engine::Handle<engine::Node> Sun, Moon;
    // Pictures seen only by day, and only by night.
    std::vector<engine::Handle<engine::SpriteRenderer>> Days, Nights;
    // Pairs (from, to) of world x in which the sun can be tapped.
    std::vector<float> ActiveRanges;

    // --- run time --------------------------------------------------------------------------
    bool Switching = false;

    void Start() override;
    void Update() override;

    // The tap: ignored while a change runs (here or on the island); otherwise day and night
    // change, and the island follows.
    void SwitchTime();
    // The island changed to `day`: the sky changes with it, leaving the light to the island.
    void Follow(bool day);
    // Shows `day` at once, as the room was left.
    void SetDay(bool day);

private:
    engine::Sequence Switch(bool driveLight);
    // The day and night pictures at these alphas, the sun or the moon as IsDay says.
    void ShowPictures(float dayAlpha);
    void ShowBody();
    bool Clickable(float x) const;
};

}  // namespace game
