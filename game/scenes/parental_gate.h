#pragma once
// A grown-ups' check before anything leaves the game (the privacy page): a small sum with three
// answers to choose from, or two fingers held on the screen for 2 s. A wrong answer or the close
// button shuts the check; nothing is remembered between asks.
#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class UiText;
}

namespace game {

class ParentalGate : public engine::Component {
public:
    static constexpr float HoldTime = 2.0f;
    static constexpr int Answers = 3;

    // Shows the check; `passed` runs once if it is passed. A second ask while one shows replaces
    // what runs on passing.
    void Ask(std::function<void()> passed);
    // Hides the check without passing.
    void Close();
    // The answer on button `index` (0 to 2) was chosen.
    void Choose(int index);
    bool Showing() const;

    // The sum shown: Left + Right, and the answer on each button.
    int Left = 0, Right = 0;
    std::array<int, Answers> Choices{};

    // Counts how long two or more fingers have been down.
    void Update() override;

private:
    void Build();
    void Pass();
    std::function<void()> passed_;
    float held_ = 0;
    bool built_ = false;
    engine::Handle<engine::UiText> question_;
    std::array<engine::Handle<engine::UiText>, Answers> labels_;
};

}  // namespace game
