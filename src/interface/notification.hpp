#pragma once

#include <string>

#include "frame/object.hpp"
#include "frame/text.hpp"

namespace vk {

namespace colour {
constexpr Colour experience = Colour::bgr(3174079);
constexpr Colour healing = Colour::bgr(3194703);
}  // namespace colour

struct Message {
    int amount = 0;  ///< Above 0 it leads the text: "+3 Bolt".
    std::string text;
    Colour colour = colour::light_grey;
};

/// Shows the message above the hero, in place of any other.
void notify(Game& game, Message message);
/// Shows it only when no other is showing, and says whether it did.
bool notify_politely(Game& game, Message message);

class o_notification : public Object {
public:
    static constexpr Kind object_index = Kind::o_notification;
    using Object::Object;

    void create() override { user_event(0); }
    /// Shows it from the start.
    void user_event(int number) override;
    void on_alarm(int /*number*/) override { fade_away = true; }
    void draw(Canvas& canvas) override;

    Message message;

private:
    double scale = 0;
    double not_alpha = 1;
    bool fade_away = false;
};

}  // namespace vk
