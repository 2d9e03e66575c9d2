#pragma once

#include "frame/object.hpp"

namespace vk {

/// Tells the player that the game could not be saved: at the first failure, and after that only at a failure that
/// follows a save that worked, so that a full disk does not say it again at every room.
void tell_if_saving_failed(Game& game, bool saved);

/// The message, over whatever is on screen, for a few seconds once no fade hides it. The terminal has the reason.
class o_save_warning : public Object {
public:
    static constexpr Kind object_index = Kind::o_save_warning;
    using Object::Object;

    void draw_gui(Canvas& canvas) override;

private:
    int shown_for = 0;
    double alpha = 0;
};

}  // namespace vk
