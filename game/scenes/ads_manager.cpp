/*
 * Carries adverts from start-up to the closing of a shown one, as a chain of callbacks on the
 * advert service. InitAds passes through consent information, the consent form and initialisation,
 * and ends by setting ready_ and preloading. ShowAd and LoadInterstitialAd then feed each other
 * through _interstitialAd: a missing advert is loaded and shown on arrival, and a closed one
 * starts the next load. With the house service the advert is drawn here as a card of UI nodes, and
 * closing the card dismisses the advert. The callbacks that touch the manager hold a Handle and
 * test it first, because a result can arrive after the component is gone.
 */
#include "game/scenes/ads_manager.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace game {

engine::Handle<AdsManager> AdsManager::Instance;

namespace {

// The size is added to the span between the anchors: the shade, anchored from (0, 0) to (1, 1)
// with size 0, fills its parent, while the card, with both anchors at the centre, is exactly 1500
// by 900.
engine::Node* Panel(engine::Node& parent, const char* name, glm::vec2 anchorMin,
                    glm::vec2 anchorMax, glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    engine::Node* node = parent.GetWorld().CreateNode(name, &parent);
    auto* rect = node->AddComponent<engine::RectTransform>();
    rect->AnchorMin = anchorMin;
    rect->AnchorMax = anchorMax;
    rect->SizeDelta = size;
    rect->SetAnchoredPosition(position);
    node->AddComponent<engine::UiImage>()->Color = color;
    return node;
}

}  // namespace

void AdsManager::Awake() {
    Instance = this;
    // InitAds and LoadInterstitialAd use Service without a null test, so it must be filled before
    // Start runs.
    if (!Service) Service = std::make_unique<engine::NoAdvertService>();
    // Only the house service needs the game to draw its advert; for another service the cast gives
    // null and no card is made.
    if (auto* house = dynamic_cast<engine::HouseAdvertService*>(Service.get())) {
        engine::Handle<AdsManager> self(this);
        house->Present = [self](engine::HouseAdvert& advert) {
            if (self) self->ShowCard(advert);
        };
    }
}

void AdsManager::OnDestroy() {
    // If a later manager has already taken Instance, it stays registered.
    if (Instance.Get() == this) Instance.Reset();
}

void AdsManager::Start() {
    if (InitOnStart) InitAds();
}

void AdsManager::Update() {
    if (Service) Service->Poll();
}

void AdsManager::InitAds() {
    engine::Handle<AdsManager> self(this);
    Service->UpdateConsentInfo(false, [self](const std::string& error) {
        // An error at this step or the next ends the chain with ready_ still false, so ShowAd and
        // LoadInterstitialAd return at once.
        if (!self || !error.empty()) return;
        self->Service->LoadAndShowConsentFormIfRequired([self](const std::string& error) {
            if (!self || !error.empty() || !self->Service->CanRequestAds()) return;
            self->Service->Initialize([self] {
                if (!self) return;
                // The configuration goes in before the first load, so that even the preloaded
                // advert is requested under it.
                self->Service->SetRequestConfiguration(
                    {.MaxAdContentRating = "G", .TagForChildDirectedTreatment = true});
                self->ready_ = true;
                self->LoadInterstitialAd(false);
            });
        });
    });
}

void AdsManager::ShowAd() {
    if (!ready_) return;
    if (_interstitialAd && _interstitialAd->CanShow()) {
        _interstitialAd->Show();
        return;
    }
    LoadInterstitialAd(true);
}

void AdsManager::LoadInterstitialAd(bool isShow) {
    if (!ready_) return;
    if (_interstitialAd) {
        // Until the new advert arrives none is held, so a ShowAd in that gap starts a load of its
        // own.
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    engine::Handle<AdsManager> self(this);
    Service->LoadInterstitial(_adUnitId, [self, isShow](std::shared_ptr<engine::Interstitial> ad,
                                                        const std::string& error) {
        if (!self) return;
        if (!ad || !error.empty()) {
            engine::Log::Error("interstitial ad failed to load an ad with error : {}",
                               error.empty() ? "no advert" : error);
            return;
        }
        // Two loads may be in flight: the later completion replaces the held advert.
        if (self->_interstitialAd && self->_interstitialAd != ad) self->_interstitialAd->Destroy();
        // The advert is stored before it can be shown, because ShowCard compares it with
        // _interstitialAd to find the shared pointer to keep.
        self->_interstitialAd = ad;
        ad->On.Opened = [] {};
        ad->On.Closed = [self] {
            if (self) self->LoadInterstitialAd(false);
        };
        ad->On.Failed = [](const std::string&) {};
        if (isShow) self->ShowAd();
    });
}

void AdsManager::ShowCard(engine::HouseAdvert& advert) {
    // One card at a time: a card still open is closed and its advert dismissed before card_ is
    // overwritten.
    CloseCard();
    engine::World& world = GetWorld();
    engine::Node* root = world.CreateNode("AdvertCard");
    root->SetKeepAcrossScenes(true);
    {
        engine::World::BuildScope scope(world, root);
        // Over every other canvas, the loading screen included.
        root->AddComponent<engine::Canvas>()->SortOrder = 1000;
        engine::Node* shade =
            Panel(*root, "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.1f, 0.08f, 0.06f, 0.75f});
        // Our own card: the character editor's wardrobe and mirror, inviting to make a character.
        engine::Node* card =
            Panel(*shade, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 900}, {1, 1, 1, 1});
        card->GetComponent<engine::UiImage>()->Sprite = "art/ui/ad_house.svg";
        // The close button sits on the card's point (1454, 46) from its top left.
        engine::Node* close =
            Panel(*card, "Close", {0, 1}, {0, 1}, {1454, -46}, {100, 100}, {1, 1, 1, 1});
        close->GetComponent<engine::UiImage>()->Sprite = "art/ui/close.svg";
        engine::Handle<AdsManager> self(this);
        close->AddComponent<engine::UiButton>()->AddClickListener([self] {
            if (self) self->CloseCard();
        });
    }
    // The card takes its own share of the advert next, which keeps it alive until CloseCard even
    // if a new load drops _interstitialAd.
    card_ = root;
    // Adverts are only shown through the one held.
    if (_interstitialAd.get() == &advert) cardAdvert_ = _interstitialAd;
    engine::Log::Info("house advert shown ({})", advert.AdUnitId);
}

bool AdsManager::CardShowing() const {
    return card_ && !card_->IsDestroying();
}

void AdsManager::CloseCard() {
    if (!CardShowing()) return;
    GetWorld().Destroy(card_.Get());
    card_.Reset();
    engine::Log::Info("house advert closed");
    // The share is moved out and card_ is already reset before Dismiss, so whatever the dismissal
    // sets off finds no card showing. The local pointer keeps the advert alive during the call.
    if (std::shared_ptr<engine::Interstitial> shown = std::move(cardAdvert_)) {
        if (auto* house = dynamic_cast<engine::HouseAdvert*>(shown.get())) house->Dismiss();
    }
}

namespace {
const bool registered = engine::RegisterComponent<AdsManager>(
    "AdsManager", [](auto& type) { type.Field("InitOnStart", &AdsManager::InitOnStart); });
}  // namespace

}  // namespace game
