// Adverts on a scripted platform: consent and start-up first, the children's settings, one
// advert held ahead, showing, closing and replacing; and the two built-in platforms.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "frame_world.h"

namespace game {
namespace {

using testing::FrameWorld;

// A platform whose answers the test gives: consent, and each load's result when it chooses.
class ScriptedAdverts : public engine::AdvertService {
public:
    // An advert that can be shown once: showing or destroying it makes CanShow false for good. It
    // records what the manager did to it and reports back only through the On callbacks, each
    // tested first because it may not be set.
    struct Advert : engine::Interstitial {
        bool shown = false, destroyed = false;
        bool CanShow() const override { return !shown && !destroyed; }
        void Show() override {
            shown = true;
            if (On.Opened) On.Opened();
        }
        void Destroy() override { destroyed = true; }
        bool Destroyed() const override { return destroyed; }
        // Plays the part of the user closing the advert. It changes no flag here, so a destroyed
        // flag seen afterwards was set by the manager's answer to Closed.
        void Close() {
            if (On.Closed) On.Closed();
        }
    };

    // A case fills one of these to make the consent step or the form step report a failure.
    std::string ConsentError, FormError;
    bool MayRequest = true;
    std::vector<Loaded> loads;  // requests not answered yet
    // The calls in the order they came, so a test can compare the whole sequence and not just its
    // members.
    std::vector<std::string> calls;
    // Starts without the children's settings, so a test can tell when the manager applies them.
    engine::AdRequestConfiguration configuration{"", false};

    void UpdateConsentInfo(bool underAge, Done done) override {
        // Logged before done runs, because done may go straight on to the next step and log that
        // one first.
        calls.push_back(underAge ? "consent under age" : "consent");
        done(ConsentError);
    }
    void LoadAndShowConsentFormIfRequired(Done done) override {
        calls.push_back("form");
        done(FormError);
    }
    bool CanRequestAds() const override { return MayRequest; }
    // Start-up ends when the test says, or at the next poll when it does not hold it.
    bool HoldStartUp = false;
    std::function<void()> startUpDone;
    // Done is never run inside this call: it is either kept for the test to run or put off with
    // Later, so the manager has to cope with a start-up that ends after Initialize has returned.
    void Initialize(std::function<void()> done) override {
        calls.push_back("init");
        if (HoldStartUp)
            startUpDone = std::move(done);
        else
            Later(std::move(done));
    }
    void SetRequestConfiguration(const engine::AdRequestConfiguration& c) override {
        configuration = c;
    }
    const engine::AdRequestConfiguration& RequestConfiguration() const override {
        return configuration;
    }
    void LoadInterstitial(const std::string& unit, Loaded done) override {
        calls.push_back("load " + unit);
        // No load is answered here. The callback waits in the list until Deliver runs it, which
        // lets a test hold several requests in flight at once.
        loads.push_back(std::move(done));
    }
    // Answers the oldest request with a new advert.
    std::shared_ptr<Advert> Deliver() {
        // At least one request must be waiting, since front on an empty vector is undefined.
        auto advert = std::make_shared<Advert>();
        // The callback is moved out and its entry erased before it runs, as it may lead to another
        // load that adds to the same list.
        Loaded done = std::move(loads.front());
        loads.erase(loads.begin());
        done(advert, "");
        return advert;
    }
};

// A frame world on a scripted platform. The frame is given ownership of the platform; the raw
// pointer is kept so that the test can still steer it, and is good only while the frame keeps it
// alive.
struct Adverts {
    ScriptedAdverts* platform;
    std::unique_ptr<FrameWorld> frame;
    explicit Adverts(std::function<void(ScriptedAdverts&)> setUp = nullptr) {
        auto owned = std::make_unique<ScriptedAdverts>();
        platform = owned.get();
        // Runs before the frame world exists, so the very first consent call already sees the
        // case's answers.
        if (setUp) setUp(*platform);
        frame = std::make_unique<testing::FrameWorld>(std::move(owned));
        // Set before any frame is stepped, so that the preload asks for this unit and is logged as
        // "load unit-1".
        frame->ads->_adUnitId = "unit-1";
    }
    AdsManager& ads() { return *frame->ads; }
};

TEST(AdsManager, NothingIsLoadedOrShownBeforeConsentAndStartUpHaveEnded) {
    Adverts adverts([](ScriptedAdverts& p) { p.HoldStartUp = true; });
    adverts.ads().ShowAd();  // before the manager has even started
    EXPECT_TRUE(adverts.platform->calls.empty());
    adverts.frame->Frames(3);  // consent, form, then the platform starts up
    EXPECT_EQ(adverts.platform->calls, (std::vector<std::string>{"consent", "form", "init"}));
    adverts.ads().ShowAd();
    // Still the same three calls: asking for an advert during start-up must not send a load.
    EXPECT_EQ(adverts.platform->calls.size(), 3u);
    EXPECT_EQ(adverts.platform->configuration.MaxAdContentRating, "");
    adverts.platform->startUpDone();  // started: the children's settings, then one preload
    EXPECT_TRUE(adverts.ads().Ready());
    EXPECT_EQ(adverts.platform->configuration.MaxAdContentRating, "G");
    EXPECT_TRUE(adverts.platform->configuration.TagForChildDirectedTreatment);
    EXPECT_EQ(adverts.platform->calls.back(), "load unit-1");
    // Just the preload: the two earlier ShowAd calls were not saved up to become requests of their
    // own.
    EXPECT_EQ(adverts.platform->loads.size(), 1u);
}

TEST(AdsManager, RefusedOrFailedConsentMeansNoAdverts) {
    // Each case breaks one condition and leaves the others as they are, so each must be enough by
    // itself to stop adverts.
    const std::function<void(ScriptedAdverts&)> cases[] = {
        [](ScriptedAdverts& p) { p.MayRequest = false; },
        [](ScriptedAdverts& p) { p.ConsentError = "no network"; },
        [](ScriptedAdverts& p) { p.FormError = "form failed"; },
    };
    for (const auto& setUp : cases) {
        Adverts adverts(setUp);
        adverts.frame->Frames(3);
        adverts.ads().ShowAd();
        adverts.frame->Frames(3);
        EXPECT_FALSE(adverts.ads().Ready());
        // Without consent the platform is not even started, which is stricter than just not
        // loading.
        for (const auto& call : adverts.platform->calls) EXPECT_NE(call, "init");
        EXPECT_TRUE(adverts.platform->loads.empty());
    }
}

TEST(AdsManager, APreloadedAdvertShowsAtOnceAndClosingItPreloadsTheNext) {
    Adverts adverts;
    // Two frames bring the manager through consent and start-up, so the preload is waiting when
    // Deliver takes it.
    adverts.frame->Frames(2);
    auto first = adverts.platform->Deliver();
    adverts.ads().ShowAd();
    EXPECT_TRUE(first->shown);
    first->Close();
    // Deliver had emptied the list, so this one request can only come from the closing.
    ASSERT_EQ(adverts.platform->loads.size(), 1u);
    EXPECT_TRUE(first->destroyed);
    auto second = adverts.platform->Deliver();
    EXPECT_FALSE(second->shown);  // preloaded, not shown
    adverts.ads().ShowAd();
    EXPECT_TRUE(second->shown);
}

TEST(AdsManager, WithNothingHeldTheAdvertShowsAsSoonAsItHasLoaded) {
    Adverts adverts;
    adverts.frame->Frames(2);
    adverts.platform->loads.clear();  // the preload never answers
    adverts.ads().ShowAd();
    ASSERT_EQ(adverts.platform->loads.size(), 1u);
    auto advert = adverts.platform->Deliver();
    EXPECT_TRUE(advert->shown);
}

TEST(AdsManager, ALoadCompletingWhileAnotherIsHeldDestroysTheOneItReplaces) {
    Adverts adverts;
    adverts.frame->Frames(2);
    adverts.ads().ShowAd();  // a second request while the preload is in flight
    ASSERT_EQ(adverts.platform->loads.size(), 2u);
    // Deliver answers the oldest request first, so this is the preload. It is held and not shown,
    // although an advert has been asked for by now.
    auto preloaded = adverts.platform->Deliver();
    EXPECT_FALSE(preloaded->shown);
    // This answers the request made by ShowAd, so it is shown at once and takes the place of the
    // held one.
    auto shown = adverts.platform->Deliver();
    EXPECT_TRUE(preloaded->destroyed);
    EXPECT_TRUE(shown->shown);
    EXPECT_EQ(adverts.ads()._interstitialAd, shown);
}

TEST(AdsManager, OfflineEverySceneChangeLogsOneFailure) {
    FrameWorld frame;
    // The capture starts before the scene is entered, so that the failed preload is counted too.
    engine::LogCapture log;
    // Counts exact matches of the message, each true comparison adding 1 to n.
    auto failures = [&] {
        int n = 0;
        for (const auto& entry : log.Entries())
            n += entry.Text == "interstitial ad failed to load an ad with error : offline";
        return n;
    };
    frame.EnterLongScene();
    EXPECT_EQ(failures(), 2);  // the preload at start-up, then the change
    frame.loading->LoadSceneFromScene(2);
    frame.Until([&] { return !frame.loading->Loading; });
    frame.Frames(2);
    // The second change adds exactly one failure, so a failed load is not followed by another try
    // within these frames.
    EXPECT_EQ(failures(), 3);
}

// With adverts off (provider "none") the game asks for none: nothing loads, nothing fails.
TEST(AdsManager, WithAdvertsOffNothingIsLoadedAndNoErrorLogged) {
    struct CountingNoAdverts : engine::NoAdvertService {
        // The counter belongs to the test, because the service itself is moved into the frame
        // world.
        int* loads;
        explicit CountingNoAdverts(int* counter) : loads(counter) {}
        void LoadInterstitial(const std::string& unit, Loaded done) override {
            ++*loads;
            NoAdvertService::LoadInterstitial(unit, std::move(done));
        }
    };
    int loads = 0;
    FrameWorld frame(std::make_unique<CountingNoAdverts>(&loads));
    engine::LogCapture log;
    frame.EnterLongScene();
    frame.loading->LoadSceneFromScene(2);
    frame.Until([&] { return !frame.loading->Loading; });
    frame.Frames(2);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(frame.ads->Ready());
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.Level, engine::LogLevel::Error) << entry.Text;
}

TEST(AdsManager, TheHouseCardShowsAtTheEndOfAChangeAndATapOnItsCloseButtonClosesIt) {
    FrameWorld frame(std::make_unique<engine::HouseAdvertService>());
    frame.EnterLongScene();
    ASSERT_TRUE(frame.ads->CardShowing());
    EXPECT_EQ(frame.ads->Service->RequestConfiguration().MaxAdContentRating, "G");
    engine::Node* close = frame.world.FindRoot("AdvertCard")->Find("Shade/Card/Close");
    ASSERT_NE(close, nullptr);
    glm::vec2 corners[4];
    close->GetComponent<engine::RectTransform>()->WorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so half their sum is the button's centre: (10, 20)
    // and (30, 40) would give (20, 30).
    frame.input.FingerDown(0, (corners[0] + corners[2]) / 2.0f);
    // Frames pass between touch and release, so that the game sees them as two separate events.
    frame.Frames(2);
    frame.input.FingerUp(0);
    frame.Frames(2);
    EXPECT_FALSE(frame.ads->CardShowing());
    // The next one is preloaded and shows at once at the next change.
    ASSERT_TRUE(frame.ads->_interstitialAd);
    EXPECT_TRUE(frame.ads->_interstitialAd->CanShow());
    frame.loading->LoadSceneFromScene(2);
    frame.Until([&] { return !frame.loading->Loading; });
    // No frames are stepped after loading ends, so the card must come from the advert already
    // held.
    EXPECT_TRUE(frame.ads->CardShowing());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(AdsManager, TheProviderSettingChoosesThePlatformAndAnUnknownOneIsOff) {
    engine::LogCapture log;
    // The service lives only to the end of this statement, so the cast pointer is compared with
    // null and not kept.
    EXPECT_NE(dynamic_cast<engine::HouseAdvertService*>(engine::MakeAdvertService("house").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<engine::NoAdvertService*>(engine::MakeAdvertService("none").get()),
              nullptr);
    // Checked before the unknown name is tried, since the capture keeps every entry and would then
    // hold the error.
    EXPECT_FALSE(log.Contains("ads_provider"));
    EXPECT_NE(dynamic_cast<engine::NoAdvertService*>(engine::MakeAdvertService("bogus").get()),
              nullptr);
    EXPECT_TRUE(log.Contains("unknown provider 'bogus'", engine::LogLevel::Error));
}

}  // namespace
}  // namespace game
