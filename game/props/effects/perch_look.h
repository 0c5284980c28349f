#pragma once
// Creatures that look one way on their own perch and another anywhere else: the bat hangs upside
// down on its hook and stands elsewhere (BatControl); the chicken sits in its nest and stands
// elsewhere (JiStand).
#include <string>

#include "engine/core/component.h"

namespace game {

// True when the object's finder (on `node` or beneath) sits on a base whose BaseKey is `key`.
bool OnPerch(const engine::Node& node, const std::string& key);

class BatControl : public engine::Component {
public:
    std::string BatHanging, BatStanding;
    std::string keyWord = "bat";

    void OnEnable() override { Show(); }
    void Update() override { Show(); }
    void OnDisable() override { Show(); }

private:
    void Show();
};

class JiStand : public engine::Component {
public:
    static constexpr const char* Nest = "jiwo";

    std::string StandSprite;

    void Start() override;
    void Update() override;

private:
    std::string ownSprite_;
};

}  // namespace game
