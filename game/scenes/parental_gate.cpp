/*
 * Asks a sum in words and runs a stored callback when the keypad entry matches it. Ask builds the
 * panel on first use, keeps the callback and draws a question. PressKey and PressOk then change
 * the entry, the failure count and the wait, and Refresh copies that state to the texts and keys.
 * Update calls Refresh once more when a wait ends, as no key can be pressed by then.
 */
#include "game/scenes/parental_gate.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/scenes/number_words.h"
#include "game/scenes/panel_pieces.h"

namespace game {
namespace {

// The keypad: digits 1 to 5 over 6 to 9 and 0, OK to their right.
glm::vec2 KeyPosition(int digit) {
    // Zero takes the tenth place, after 9. Digit 7 has place 6, which is column 1 of the lower
    // row: x = -400 + 135 = -265, y = -175.
    const int place = digit == 0 ? 9 : digit - 1;
    return {-400.0f + 135.0f * float(place % 5), place < 5 ? -40.0f : -175.0f};
}

}  // namespace

void ParentalGate::Build() {
    built_ = true;
    engine::Node& root = GetNode();
    // The callbacks hold a handle, so a tap that comes after the gate is gone finds it empty and
    // does nothing.
    engine::Handle<ParentalGate> self(this);
    auto call = [self](void (ParentalGate::*what)()) {
        return [self, what] {
            if (self) (self.Get()->*what)();
        };
    };
    // A press anywhere off the panel shuts the check.
    PanelCover(root, "GateOutside")
        ->AddComponent<engine::UiButton>()
        ->AddClickListener(call(&ParentalGate::Close));

    engine::Node* panel = PanelPiece(root, "GatePanel", {0, 0}, {1100, 700});
    panel->AddComponent<engine::UiImage>()->Sprite = "art/ui/gate_panel.svg";
    // The hint and the question stay clear of the close button in the top right corner.
    PanelText(*panel, {0, 262}, {760, 70}, 46)->Text = "For grown-ups";
    question_ = PanelText(*panel, {0, 182}, {900, 80}, 44);
    engine::Node* entry = PanelPiece(*panel, "Entry", {0, 90}, {320, 100});
    auto* box = entry->AddComponent<engine::UiImage>();
    box->Sprite = "art/ui/gate_entry.svg";
    box->RaycastTarget = false;
    entryText_ = PanelText(*entry, {0, 0}, {320, 100}, 64);
    for (int digit = 0; digit < Digits; ++digit) {
        keys_[size_t(digit)] =
            PanelButton(*panel, "GateKey" + std::to_string(digit), KeyPosition(digit), {120, 120},
                        "art/ui/gate_key.svg", [self, digit] {
                            if (self) self->PressKey(digit);
                        });
        PanelText(keys_[size_t(digit)]->GetNode(), {0, 0}, {120, 120}, 64)->Text =
            std::to_string(digit);
    }
    keys_[Digits] = PanelButton(*panel, "GateOk", {345, -107}, {200, 200}, "art/ui/gate_ok.svg",
                                call(&ParentalGate::PressOk));
    PanelButton(*panel, "GateClose", {500, 300}, {100, 100}, "art/ui/close.svg",
                call(&ParentalGate::Close));
}

// passed_ is not looked at here: a caller that wants to skip a check already passed must ask
// Passed first.
void ParentalGate::Ask(std::function<void()> passed) {
    onPass_ = std::move(passed);
    if (!built_) Build();
    NewQuestion();
    GetNode().SetActive(true);
}

void ParentalGate::NewQuestion() {
    engine::Random& random = GetWorld().Random();
    Left = random.Range(SmallestAddend, LargestAddend + 1);
    Right = random.Range(SmallestAddend, LargestAddend + 1);
    entry_.clear();
    Refresh();
}

std::string ParentalGate::Question() const {
    return NumberInWords(Left) + " plus " + NumberInWords(Right);
}

bool ParentalGate::Showing() const {
    return GetNode().ActiveInHierarchy();
}

bool ParentalGate::Waiting() const {
    return GetWorld().Time().Now < waitUntil_;
}

void ParentalGate::Close() {
    onPass_ = nullptr;
    entry_.clear();
    GetNode().SetActive(false);
}

void ParentalGate::Forget() {
    passed_ = false;
}

void ParentalGate::PressKey(int digit) {
    if (!Showing() || Waiting() || digit < 0 || digit >= Digits) return;
    if (int(entry_.size()) < MaxDigits) entry_ += char('0' + digit);
    Refresh();
}

void ParentalGate::PressOk() {
    if (!Showing() || Waiting() || entry_.empty()) return;
    // Compared as text: for 34 plus 19 the entry "53" passes, while "053" counts as a failure.
    if (entry_ == std::to_string(Answer())) {
        failures_ = 0;
        passed_ = true;
        engine::Log::Info("grown-ups' check passed");
        // Close clears onPass_, so the callback is moved out first. It runs last, with the gate
        // hidden, and may call Ask again without its new callback being wiped.
        std::function<void()> passed = std::move(onPass_);
        Close();
        if (passed) passed();
        return;
    }
    // The count survives Close: a wrong answer, a shut panel and another wrong answer start the
    // wait.
    if (++failures_ >= FailuresBeforeWait) {
        failures_ = 0;
        waitUntil_ = GetWorld().Time().Now + WaitTime;
    }
    // Must follow the setting of waitUntil_, as the Refresh inside reads Waiting to switch the
    // keys off.
    NewQuestion();
}

void ParentalGate::Refresh() {
    const bool waiting = Waiting();
    if (engine::UiText* question = question_.Get())
        question->Text = waiting ? "Please wait a moment" : "What is " + Question() + "?";
    if (engine::UiText* entry = entryText_.Get()) entry->Text = waiting ? "" : entry_;
    for (const auto& key : keys_) {
        if (engine::UiButton* button = key.Get()) button->Interactable = !waiting;
    }
}

void ParentalGate::Update() {
    // -1 stands for no wait, so Refresh runs once when the time is over and not every frame.
    if (waitUntil_ >= 0 && !Waiting()) {
        waitUntil_ = -1;
        Refresh();
    }
}

namespace {
const bool registered = engine::RegisterComponent<ParentalGate>("ParentalGate");
}  // namespace

}  // namespace game
