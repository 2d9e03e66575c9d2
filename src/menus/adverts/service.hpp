#pragma once

#include <memory>
#include <string_view>

#include "frame/object.hpp"

namespace vk {

/// The "id" of each result that a service posts.
namespace advert_result {
constexpr double initialised = 87432;
constexpr double rewarded = 87433;  ///< With an "amount" and a "type".
constexpr double closed = 87434;
}  // namespace advert_result

/// What the advert points ask of whoever shows the videos.
class AdvertService {
public:
    virtual ~AdvertService() = default;

    virtual void initialise(int publisher) = 0;
    virtual void prepare_rewarded(std::string_view unit) = 0;
    virtual void prepare_interstitial(std::string_view unit) = 0;
    /// 0 when nothing is shown.
    virtual int show_rewarded() = 0;
    virtual void show_interstitial() = 0;
};

/// Starts the service and keeps it for as long as the program runs.
class o_advert_init : public Object {
public:
    static constexpr Kind object_index = Kind::o_advert_init;
    using Object::Object;

    void create() override;
    void async_result(const AsyncResult& result) override;

    std::unique_ptr<AdvertService> service;
};

/// Started by whoever asks first.
AdvertService& adverts(Game& game);

// The build's settings.
extern const std::string_view rewarded_unit;
extern const std::string_view interstitial_unit;

}  // namespace vk
