/*
 * Hands out the one service behind the advert points, and supplies an implementation that plays
 * built-in commercials. The first call of adverts() creates the object that builds, starts and
 * owns the service; later calls find it there.
 */
#include "menus/adverts/service.hpp"

#include "menus/adverts/video.hpp"

namespace vk {

const std::string_view rewarded_unit = VK_ADVERT_REWARDED_UNIT;
const std::string_view interstitial_unit = VK_ADVERT_INTERSTITIAL_UNIT;

namespace {

/// Needs no network: it shows the facility's own commercials, in turn.
class HouseAdverts final : public AdvertService {
public:
    explicit HouseAdverts(Game& game) : game_(game) {}

    void initialise(int /*publisher*/) override { game_.post({{"id", advert_result::initialised}}); }
    // An empty unit counts as not ready, and show_rewarded() then answers 0.
    void prepare_rewarded(std::string_view unit) override { rewarded_ready_ = !unit.empty(); }
    void prepare_interstitial(std::string_view unit) override { interstitial_ready_ = !unit.empty(); }
    int show_rewarded() override { return rewarded_ready_ && show(true) ? 1 : 0; }
    void show_interstitial() override {
        if (interstitial_ready_) show(false);
    }

private:
    // One video at a time. A refused request doesn't use up a turn, and both sorts share the
    // count: a rewarded video after plain number 0 is number 1.
    bool show(bool rewarded) {
        if (game_.exists(Kind::o_advert_video)) return false;
        game_.create<o_advert_video>().choose_spot(videos_shown_++, rewarded);
        return true;
    }

    Game& game_;
    bool rewarded_ready_ = false;
    bool interstitial_ready_ = false;
    int videos_shown_ = 0;
};

}  // namespace

void o_advert_init::create() {
    service = std::make_unique<HouseAdverts>(game);
    service->initialise(VK_ADVERT_PUBLISHER);
}

void o_advert_init::async_result(const AsyncResult& result) {
    const auto id = result.find("id");
    if (id != result.end() && id->second == AsyncValue(advert_result::initialised)) {
        game.platform.say("the advertising service is initialised.");
    }
}

AdvertService& adverts(Game& game) {
    game.create_if_missing(Kind::o_advert_init);
    // Dereferences service, so create() must have run by now.
    return *game.first<o_advert_init>()->service;
}

}  // namespace vk
