#include "hero/skins.hpp"

#include "art/hero.hpp"
#include "frame/save_keys.hpp"

namespace vk {
namespace {

struct SkinSlot {
    std::string_view key;
    SlotId slot;
    AttachmentId plain;
};

constexpr std::array skin_slots{
    SkinSlot{"skin_head_set", slot::head, attachment::head},
    SkinSlot{"skin_body_set", slot::body, attachment::body},
    SkinSlot{"skin_antena_set", slot::antena, attachment::antena},
    SkinSlot{"skin_leg_r_set", slot::leg_r, attachment::leg_r},
    SkinSlot{"skin_leg_l_set", slot::leg_l, attachment::leg_l},
};

constexpr std::string_view no_antenna = "-1_antena";

}  // namespace

void LOAD_SKIN(Object& wearer) {
    for (const SkinSlot& part : skin_slots) {
        const std::string name = wearer.game.save_file.text(section::skin, part.key).value_or("");
        const AttachmentId saved = AttachmentId::named(name);
        if (part.slot == slot::antena && name == no_antenna) {
            wearer.skeleton.set_attachment(part.slot, {});
        } else {
            wearer.skeleton.set_attachment(part.slot,
                                           wearer.skeleton.has_attachment(part.slot, saved) ? saved : part.plain);
        }
    }
}

}  // namespace vk
