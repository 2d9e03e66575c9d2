/*
 * Turns a skin number into attachment names for the five slots of the hero's rig, and carries
 * those names between the save file and a skeleton. The save holds one attachment name per slot,
 * not a skin number, so saving and trying on build names the same way, and loading feeds the saved
 * names through the same dressing step. Trying a skin on leaves the save untouched.
 */
#include "hero/skins.hpp"

#include <fmt/format.h>

#include "art/hero.hpp"
#include "frame/save_file.hpp"
#include "frame/save_keys.hpp"

namespace vk {
namespace {

struct SkinSlot {
    std::string_view key;
    SlotId slot;
    std::string_view plain;  ///< The first skin's attachment.
};

constexpr std::array skin_slots{
    SkinSlot{"skin_head_set", slot::head, "head"},       SkinSlot{"skin_body_set", slot::body, "body"},
    SkinSlot{"skin_antena_set", slot::antena, "antena"}, SkinSlot{"skin_leg_r_set", slot::leg_r, "leg_r"},
    SkinSlot{"skin_leg_l_set", slot::leg_l, "leg_l"},
};

constexpr Numbered<std::string_view, skins_count> prefixes{
    {"", "doom_", "mummy_", "dog_", "wanderer_", "voodoo_", "plague_doctor_", "monster_", "ghost_"}};
constexpr std::string_view no_antenna = "-1_antena";

// Skin 1 has an empty prefix, so its names are the plain ones; skin 2 gives "doom_head" for the
// head. Skins other than 1 have no antenna and get the marker name instead.
std::string attachment_of(int skin, const SkinSlot& part) {
    if (skin != 1 && part.slot == slot::antena) return std::string(no_antenna);
    return fmt::format("{}{}", prefixes[skin], part.plain);
}

std::string saved_attachment(const Game& game, const SkinSlot& part) {
    return game.save_file.text(section::skin, part.key).value_or(std::string(part.plain));
}

// The marker empties the antenna slot. A name that the skeleton lacks for this slot falls back to
// the plain piece, so an outdated save still dresses the wearer.
void put_on(Skeleton& skeleton, const SkinSlot& part, std::string_view name) {
    const AttachmentId piece = AttachmentId::named(name);
    if (part.slot == slot::antena && name == no_antenna) {
        skeleton.set_attachment(part.slot, {});
    } else {
        const bool known = skeleton.has_attachment(part.slot, piece);
        skeleton.set_attachment(part.slot, known ? piece : AttachmentId::named(part.plain));
    }
}

}  // namespace

Text skin_name(int skin) {
    return skin == skins_count ? Text::skin_ghost : Text::skin_names + (skin - 1);
}

// With no saved lock, skin 1 counts as open and the others as locked.
bool skin_locked(const Game& game, int skin) {
    return game.save_file.number(section::skin, skin_lock_key(skin)).value_or(skin == 1 ? 0 : 1) != 0;
}

// The head alone can decide, because its prefix differs for each skin. The antenna could not:
// skins 2 and up share one marker.
bool skin_chosen(const Game& game, int skin) {
    const SkinSlot& head = skin_slots.front();
    return saved_attachment(game, head) == attachment_of(skin, head);
}

void try_on_skin(Object& wearer, int skin) {
    for (const SkinSlot& part : skin_slots) put_on(wearer.skeleton, part, attachment_of(skin, part));
}

void LOAD_SKIN(Object& wearer) {
    for (const SkinSlot& part : skin_slots) put_on(wearer.skeleton, part, saved_attachment(wearer.game, part));
}

void SAVE_SKIN(Game& game, int skin) {
    for (const SkinSlot& part : skin_slots) game.save_file.write(section::skin, part.key, attachment_of(skin, part));
    commit_save(game);
}

}  // namespace vk
