/*
 * Moves numbers between the game's state and the save file, using the table from save_keys to know
 * each key's section, range and field. Reading and writing both pick keys from that table by group
 * or name, and each write ends in a commit that reports failure to the player. LOAD brings back
 * the room and the choices, while load_play_state brings back the hero and then repairs the grids.
 */
#include "frame/save_file.hpp"

#include <algorithm>

#include "frame/game.hpp"
#include "frame/save_warning.hpp"
#include "frame/state/skill.hpp"

namespace vk {
namespace {

template <class Member, class T>
std::vector<SaveKey> keys_where(Game& game, Member member, std::initializer_list<T> wanted) {
    // Filters the full table, so the keys keep the table's order whatever the order of `wanted`,
    // and a name that matches nothing is passed over silently.
    std::vector<SaveKey> keys = save_keys(game);
    std::erase_if(keys, [&](const SaveKey& key) { return std::ranges::count(wanted, key.*member) == 0; });
    return keys;
}

void write(Game& game, const std::vector<SaveKey>& keys) {
    for (const SaveKey& key : keys) game.save_file.write(key.section(), key.name, key.get());
    commit_save(game);
}

/// A row that lost its item or its count to a damaged key is empty, and so is a second row of ammunition, which the
/// reserve would know nothing of.
void drop_broken_rows(ItemGrid& grid) {
    for (int row = 0; row < ItemGrid::most_rows; ++row) {
        Stack& stack = grid.rows[row];
        // If row_of names row 2, ammunition in row 5 is dropped. A row of ammunition with a count
        // of 0 is emptied on its own turn, so it cannot make a later, good row look like the
        // second.
        const bool second_ammo = stack.item == Item::ammo && grid.row_of(Item::ammo) != row;
        if (row >= grid.slots || stack.empty() || stack.count == 0 || second_ammo) stack = {};
    }
}

}  // namespace

void commit_save(Game& game) {
    tell_if_saving_failed(game, game.save_file.commit());
}

void look_for_damage(Game& game) {
    for (const SaveKey& key : save_keys(game)) game.save_file.number(key.section(), key.name);
    // The skin locks are not in the table of save_keys, so they are asked for separately.
    for (int skin = 1; skin <= skins_count; ++skin) game.save_file.number(section::skin, skin_lock_key(skin));
}

void read_keys(Game& game, std::initializer_list<KeyGroup> groups) {
    for (const SaveKey& key : keys_where(game, &SaveKey::group, groups)) {
        const std::optional<double> saved = game.save_file.number(key.section(), key.name);
        // A refused number is replaced by the fallback, not clamped to the nearest limit.
        key.set(saved && key.allows(*saved) ? *saved : key.fallback);
    }
}

void write_keys(Game& game, std::initializer_list<KeyGroup> groups) {
    write(game, keys_where(game, &SaveKey::group, groups));
}

void write_keys(Game& game, std::initializer_list<std::string_view> names) {
    write(game, keys_where(game, &SaveKey::name, names));
}

std::vector<SaveKey> autosave_keys(Game& game) {
    auto keys = keys_where(game, &SaveKey::group, {KeyGroup::place, KeyGroup::hero, KeyGroup::kit, KeyGroup::progress});
    // Without the interface the kit keys are left out, and the file keeps the kit it already
    // holds.
    const bool with_kit = game.exists(Kind::o_interface);
    std::erase_if(keys, [&](const SaveKey& key) { return !key.in_use || (key.group == KeyGroup::kit && !with_kit); });
    return keys;
}

void SAVE(Game& game) {
    write(game, autosave_keys(game));

    // Only a file edited by hand makes the two differ; the reserve then wins.
    Belongings& belongings = game.belongings;
    // With 30 bullets in reserve and 24 in the row, the row becomes 30; with an empty reserve the
    // row is emptied.
    if (const auto row = belongings.inventory.row_of(Item::ammo)) {
        belongings.inventory.rows[*row] = belongings.bullets > 0 ? Stack{Item::ammo, belongings.bullets} : Stack{};
    }
}

void LOAD(Game& game) {
    read_keys(game, {KeyGroup::place, KeyGroup::game});
}

void load_play_state(Game& game) {
    read_keys(game, {KeyGroup::hero, KeyGroup::kit, KeyGroup::earned});
    // The number of rows follows from the stats just read, and drop_broken_rows clears whatever
    // lies beyond it, so these steps must keep their order.
    game.belongings.inventory.slots = inventory_rows(game.stats);
    drop_broken_rows(game.belongings.inventory);
    drop_broken_rows(game.belongings.container);
}

}  // namespace vk
