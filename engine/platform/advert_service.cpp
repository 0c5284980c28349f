/*
 * Answers advert requests through callbacks passed to Later, while Poll runs those waiting in
 * pending_. MakeAdvertService picks the service by provider name, and a house advert reports
 * opening, closing or failure through On.
 */
#include "engine/platform/advert_service.h"

#include "engine/core/log.h"

namespace engine {

void AdvertService::Poll() {
    // Callbacks may ask for more; those wait for the next poll.
    std::deque<std::function<void()>> due;
    // Calls added during the loop land in the emptied pending_, so the loop's iterators stay
    // valid.
    due.swap(pending_);
    for (auto& call : due) call();
}

void ConsentFreeAdvertService::UpdateConsentInfo(bool, Done done) {
    Later([done] { done(""); });
}

void ConsentFreeAdvertService::LoadAndShowConsentFormIfRequired(Done done) {
    Later([done] { done(""); });
}

void ConsentFreeAdvertService::Initialize(std::function<void()> done) {
    Later(std::move(done));
}

void OfflineAdvertService::LoadInterstitial(const std::string&, Loaded done) {
    Later([done] { done(nullptr, "offline"); });
}

void HouseAdvert::Show() {
    if (!CanShow() || !service_->Present) {
        if (On.Failed) On.Failed(destroyed_ ? "destroyed" : shown_ ? "already shown" : "no card");
        return;
    }
    // Set before Present because Dismiss does nothing while shown_ is false.
    shown_ = true;
    service_->Present(*this);
    if (On.Opened) On.Opened();
}

void HouseAdvert::Dismiss() {
    // On.Closed fires at most once, and only for an advert that was shown and not destroyed.
    if (!shown_ || closed_ || destroyed_) return;
    closed_ = true;
    if (On.Closed) On.Closed();
}

void HouseAdvertService::LoadInterstitial(const std::string& adUnitId, Loaded done) {
    Later([this, adUnitId, done] { done(std::make_shared<HouseAdvert>(*this, adUnitId), ""); });
}

std::unique_ptr<AdvertService> MakeAdvertService(const std::string& provider) {
    if (provider == "house") return std::make_unique<HouseAdvertService>();
    // An empty name counts as "none" and isn't logged.
    if (provider != "none" && !provider.empty())
        Log::Error("setting ads_provider: unknown provider '{}'; adverts are off (none)", provider);
    return std::make_unique<NoAdvertService>();
}

}  // namespace engine
