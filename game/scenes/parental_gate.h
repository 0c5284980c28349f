#pragma once
// A grown-ups' check before the grown-ups' corner and anything that leaves the game: a sum
// written in words ("thirty-four plus nineteen") answered on a keypad of digits and OK. A child
// who cannot read gets no hint, and random presses fail safely: a wrong answer brings a new
// question, two wrong answers in a row make the keypad wait a while, and a press outside the
// panel shuts the check. Once passed it stays passed until Forget (the corner closes).
#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class UiButton;
class UiText;
}  // namespace engine

namespace game {

class ParentalGate : public engine::Component {
public:
    static constexpr int Digits = 10;
    // Presses past this many digits are not taken: a longer entry cannot be right.
    static constexpr int MaxDigits = 3;
    static constexpr int FailuresBeforeWait = 2;
    static constexpr float WaitTime = 10.0f;
    // Each number of the sum is drawn from this range: two-digit sums a grown-up adds at once.
    static constexpr int SmallestAddend = 12;
    static constexpr int LargestAddend = 49;

    // Shows the check with a new question; `passed` runs once if it is passed. A second ask
    // while one shows replaces what runs on passing.
    void Ask(std::function<void()> passed);
    // Hides the check without passing; a wait that runs goes on running.
    void Close();
    // The grown-up is gone: the next ask must be passed again.
    void Forget();
    // A digit key (0 to 9) and the OK key.
    void PressKey(int digit);
    void PressOk();

    bool Showing() const;
    // True from the moment the check is passed until Forget.
    bool Passed() const { return passed_; }
    // The keypad takes no presses after two failures, until the wait is over.
    bool Waiting() const;
    // The sum to answer, in words.
    std::string Question() const;
    int Answer() const { return Left + Right; }
    const std::string& Entry() const { return entry_; }

    // The numbers of the sum asked.
    int Left = 0, Right = 0;

    // Brings the keypad back when a wait is over.
    void Update() override;

private:
    void Build();
    void NewQuestion();
    // The texts and keys as the check stands now.
    void Refresh();

    std::function<void()> onPass_;
    bool passed_ = false;
    bool built_ = false;
    int failures_ = 0;
    double waitUntil_ = -1;
    std::string entry_;
    engine::Handle<engine::UiText> question_;
    engine::Handle<engine::UiText> entryText_;
    std::array<engine::Handle<engine::UiButton>, Digits + 1> keys_;  // the digits, then OK
};

}  // namespace game
