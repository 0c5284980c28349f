#pragma once
// What the game asks of an advertising platform: the consent step, start-up with the request
// configuration of a children's app, and loading and showing one interstitial advert at a time.
// Results arrive later, as callbacks run from Poll on the main loop.
//
// The setting "ads_provider" chooses the platform:
//   "none"  (default) adverts are off: none may be requested, so nothing is ever loaded;
//   "house" our own full-screen card, loaded a frame after it is asked for; the game draws it
//           (HouseAdvertService::Present) and closes it by calling HouseAdvert::Dismiss.
// OfflineAdvertService stands for a platform without a network: every load fails.
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// One loaded interstitial advert.
class Interstitial {
public:
    // Told when its full-screen content opened, closed, or failed to show.
    struct Handlers {
        std::function<void()> Opened;
        std::function<void()> Closed;
        std::function<void(const std::string& error)> Failed;
    };
    Handlers On;

    virtual ~Interstitial() = default;
    // It is loaded, not yet shown and not destroyed.
    virtual bool CanShow() const = 0;
    // Shows it full screen; a second show, or a show after Destroy, reports Failed.
    virtual void Show() = 0;
    // Releases it: it can no longer be shown and reports nothing more.
    virtual void Destroy() = 0;
    virtual bool Destroyed() const = 0;
};

// Settings every advert request carries.
struct AdRequestConfiguration {
    // The highest content rating allowed: "G", general audiences.
    std::string MaxAdContentRating = "G";
    bool TagForChildDirectedTreatment = true;
};

class AdvertService {
public:
    // An empty error means success.
    using Done = std::function<void(const std::string& error)>;
    // Either an advert (error empty) or an error (advert null).
    using Loaded = std::function<void(std::shared_ptr<Interstitial>, const std::string& error)>;

    virtual ~AdvertService() = default;

    // Refreshes what the platform knows of consent; `underAgeOfConsent` is the request's tag.
    virtual void UpdateConsentInfo(bool underAgeOfConsent, Done done) = 0;
    // Loads and shows the consent form when the platform says it is needed, else reports at once.
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    // The player's consent (or its absence where none is needed) allows advert requests.
    virtual bool CanRequestAds() const = 0;
    // Starts the platform; `done` runs once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void SetRequestConfiguration(const AdRequestConfiguration& configuration) = 0;
    virtual const AdRequestConfiguration& RequestConfiguration() const = 0;
    // Requests an interstitial for `adUnitId` with a plain request.
    virtual void LoadInterstitial(const std::string& adUnitId, Loaded done) = 0;
    // Runs the callbacks that are due; once a frame, on the main loop.
    virtual void Poll();

protected:
    // Runs `call` at the next Poll.
    void Later(std::function<void()> call) { pending_.push_back(std::move(call)); }

private:
    std::deque<std::function<void()>> pending_;
};

// A service that tracks nothing and asks nothing of the player: consent is not needed, so the
// consent steps and the start report at once (at the next poll) and requests are always allowed.
class ConsentFreeAdvertService : public AdvertService {
public:
    void UpdateConsentInfo(bool underAgeOfConsent, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    bool CanRequestAds() const override { return true; }
    void Initialize(std::function<void()> done) override;
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    const AdRequestConfiguration& RequestConfiguration() const override { return configuration_; }

private:
    AdRequestConfiguration configuration_;
};

// No network: no advert ever loads; every load fails with the error "offline".
class OfflineAdvertService : public ConsentFreeAdvertService {
public:
    void LoadInterstitial(const std::string& adUnitId, Loaded done) override;
};

// Adverts are off: the consent steps pass, but adverts may never be requested, so a game that
// asks first loads none and has no failure to report.
class NoAdvertService : public OfflineAdvertService {
public:
    bool CanRequestAds() const override { return false; }
};

class HouseAdvertService;

// The house card: shown through the service's presenter, closed by Dismiss.
class HouseAdvert : public Interstitial {
public:
    HouseAdvert(HouseAdvertService& service, std::string adUnitId)
        : AdUnitId(std::move(adUnitId)), service_(&service) {}

    // The unit it was loaded for.
    const std::string AdUnitId;

    bool CanShow() const override { return !shown_ && !destroyed_; }
    void Show() override;
    void Destroy() override { destroyed_ = true; }
    bool Destroyed() const override { return destroyed_; }
    // The player closed the card: reports Closed once.
    void Dismiss();
    bool Showing() const { return shown_ && !closed_ && !destroyed_; }

private:
    HouseAdvertService* service_;
    bool shown_ = false, closed_ = false, destroyed_ = false;
};

// Our own card, which asks nothing of the player and tracks nothing.
class HouseAdvertService : public ConsentFreeAdvertService {
public:
    // Draws a shown card; the game sets it. Without it a shown card reports Failed.
    std::function<void(HouseAdvert&)> Present;

    void LoadInterstitial(const std::string& adUnitId, Loaded done) override;
};

// The platform named by the setting "ads_provider"; an unknown name is logged and gives "none".
std::unique_ptr<AdvertService> MakeAdvertService(const std::string& provider);

}  // namespace engine
