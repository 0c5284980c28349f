/*
 * Ask stores the callback, draws a new sum and activates the node, building the panel's children
 * on the first call only. Two ways lead to Pass: Choose with the right answer, and Update once two
 * touches have lasted HoldTime. A wrong answer or the close button goes to Close, which drops the
 * callback.
 */
#include "game/scenes/parental_gate.h"

#include <algorithm>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {
namespace {

engine::Node* Piece(engine::Node& parent, const char* name, glm::vec2 position, glm::vec2 size) {
    engine::Node* node = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(position);
    return node;
}

engine::UiText* Label(engine::Node& parent, glm::vec2 size, float fontSize) {
    auto* label = Piece(parent, "Label", {0, 0}, size)->AddComponent<engine::UiText>();
    label->FontSize = fontSize;
    label->Color = {0.29f, 0.2f, 0.15f, 1};
    // Text takes no pointer hits, so a tap on a number reaches the button behind it.
    label->RaycastTarget = false;
    return label;
}

}  // namespace

void ParentalGate::Build() {
    built_ = true;
    engine::Node& panel = GetNode();
    // A rect or image the node already has is kept; the defaults only fill in what is absent.
    if (!panel.GetComponent<engine::RectTransform>()) {
        auto* rect = panel.AddComponent<engine::RectTransform>();
        rect->SizeDelta = {1000, 640};
    }
    if (!panel.GetComponent<engine::UiImage>())
        panel.AddComponent<engine::UiImage>()->Color = {0.96f, 0.91f, 0.78f, 0.97f};
    engine::Handle<ParentalGate> self(this);
    Label(*Piece(panel, "Hint", {0, 220}, {900, 100}), {900, 100}, 40)->Text =
        "For grown-ups: hold two fingers on the screen, or answer";
    question_ = Label(*Piece(panel, "Question", {0, 90}, {600, 120}), {600, 120}, 72);
    for (int i = 0; i < Answers; ++i) {
        // Centres lie at -280, 0 and 280; with a width of 220 that leaves gaps of 60.
        engine::Node* button =
            Piece(panel, "Answer", {-280.0f + 280.0f * float(i), -110}, {220, 150});
        button->AddComponent<engine::UiImage>()->Color = {1, 1, 1, 1};
        button->AddComponent<engine::UiButton>()->AddClickListener([self, i] {
            if (self) self->Choose(i);
        });
        labels_[size_t(i)] = Label(*button, {220, 150}, 64);
    }
    engine::Node* close = Piece(panel, "Close", {430, 250}, {90, 90});
    close->AddComponent<engine::UiImage>()->Color = {0.43f, 0.29f, 0.23f, 1};
    close->AddComponent<engine::UiButton>()->AddClickListener([self] {
        if (self) self->Close();
    });
    Label(*close, {90, 90}, 56)->Text = "X";
}

void ParentalGate::Ask(std::function<void()> passed) {
    passed_ = std::move(passed);
    held_ = 0;
    engine::Random& random = GetWorld().Random();
    Left = random.Range(2, 10);
    Right = random.Range(2, 10);
    // The offsets below start at 1, one going up and one down, so the three values differ and
    // exactly one is right: 4 + 5 may give 9, 11 and 8.
    const int sum = Left + Right;
    // The right answer and two near misses, in a random order.
    Choices = {sum, sum + random.Range(1, 4), sum - random.Range(1, 3)};
    // A Fisher-Yates shuffle from the end: slot 2 swaps with one of 0 to 2, then slot 1 with 0 or
    // 1.
    for (int i = Answers - 1; i > 0; --i)
        std::swap(Choices[size_t(i)], Choices[size_t(random.Range(0, i + 1))]);
    GetNode().SetActive(true);
    if (!built_) Build();
    if (question_) question_->Text = std::to_string(Left) + " + " + std::to_string(Right) + " = ?";
    for (int i = 0; i < Answers; ++i) {
        if (engine::UiText* label = labels_[size_t(i)].Get())
            label->Text = std::to_string(Choices[size_t(i)]);
    }
}

bool ParentalGate::Showing() const {
    return GetNode().ActiveInHierarchy();
}

void ParentalGate::Close() {
    passed_ = nullptr;
    GetNode().SetActive(false);
}

void ParentalGate::Pass() {
    // Moved out first because Close clears passed_. Running it after Close means a callback that
    // calls Ask again does not have its new check shut.
    std::function<void()> passed = std::move(passed_);
    Close();
    if (passed) passed();
}

void ParentalGate::Choose(int index) {
    if (index < 0 || index >= Answers) return;
    if (Choices[size_t(index)] == Left + Right)
        Pass();
    else
        Close();
}

void ParentalGate::Update() {
    // Dropping below two touches starts the count again from 0, so the hold must be unbroken.
    held_ = GetWorld().Service<engine::Input>().Touches().size() >= 2
                ? held_ + GetWorld().Time().DeltaTime
                : 0;
    if (held_ >= HoldTime) Pass();
}

namespace {
const bool registered = engine::RegisterComponent<ParentalGate>("ParentalGate");
}  // namespace

}  // namespace game
