#pragma once
// Shows a full-screen advert at the end of every scene change. It first asks the advert
// platform for consent and starts it as a children's app (rating G, child-directed), keeps one
// advert loaded ahead, shows it when asked, and loads the next once the shown one is closed.
// Nothing is loaded or shown before consent and start-up are done, and nothing at all when the
// platform says adverts may not be requested. Nothing identifies the player.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/platform/advert_service.h"

namespace engine {
class Node;
}

namespace game {

class AdsManager : public engine::Component {
public:
    static engine::Handle<AdsManager> Instance;

    // The advert unit to request (the setting "ad_unit_id").
    std::string _adUnitId;
    // The platform (the setting "ads_provider"); without one, adverts are off.
    std::unique_ptr<engine::AdvertService> Service;
    // Run InitAds when it first becomes active.
    bool InitOnStart = true;

    // The advert held now (loaded, possibly shown already), or none.
    std::shared_ptr<engine::Interstitial> _interstitialAd;

    void Awake() override;
    void Start() override;
    // Runs the platform's results that are due.
    void Update() override;
    void OnDestroy() override;

    // Consent, then start-up with the children's request configuration, then a preload.
    void InitAds();
    // Shows the held advert if it can be shown, else loads one to show when it arrives.
    void ShowAd();
    // Requests a new advert (dropping the one held); with `isShow`, shows it once loaded.
    void LoadInterstitialAd(bool isShow);

    // Consent and start-up are done and adverts may be requested.
    bool Ready() const { return ready_; }
    // The house card is on screen.
    bool CardShowing() const;
    // Closes the house card as its close button does.
    void CloseCard();

private:
    void ShowCard(engine::HouseAdvert& advert);
    bool ready_ = false;
    engine::Handle<engine::Node> card_;
    std::shared_ptr<engine::Interstitial> cardAdvert_;
};

}  // namespace game
