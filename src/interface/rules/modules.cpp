/*
 * Fits modules into a firearm's sockets and takes them out again, keeping three things in step:
 * the socket, the hero's stock and the firearm's own values. The effects are written into the
 * firearm, so each change of a socket needs exactly one matching call of `set_effect`.
 */
#include "interface/rules/modules.hpp"

namespace vk {
namespace {

void set_effect(Firearm& firearm, int base_magazine, Module module, bool fitted) {
    constexpr int extra_rounds = 3;
    constexpr double knockback_factor = 7;
    switch (module) {
        case Module::ricochet: firearm.bullet_bounce = fitted; break;
        case Module::piercing: firearm.bullet_piercing = fitted; break;
        case Module::reload: firearm.bullet_reload = fitted; break;
        case Module::ammo:
            firearm.magazine_size = base_magazine + (fitted ? extra_rounds : 0);
            // Taking the module off drops the rounds that no longer fit: with a base of 8 and 10
            // loaded, 8 remain. Fitting it adds room but no rounds.
            firearm.magazine = std::min(firearm.magazine, firearm.magazine_size);
            break;
        case Module::knockback:
            // Works on the current values, so it must run once for each change: fitting twice in a
            // row would multiply by 49, and one division would not undo that.
            for (double* value : {&firearm.bullet_knockback_force, &firearm.bullet_knockback_speed}) {
                *value = fitted ? *value * knockback_factor : *value / knockback_factor;
            }
            break;
    }
}

}  // namespace

Text module_description(Module module) {
    constexpr Numbered<Text, module_count> descriptions{{Text::about_ricochet_module, Text::about_piercing_module,
                                                         Text::about_reload_module, Text::about_ammo_module,
                                                         Text::about_knockback_module}};
    return descriptions[static_cast<int>(module)];
}

bool is_fitted(const Firearm& firearm, Module module) {
    return std::ranges::count(firearm.sockets, static_cast<int>(module), &ModuleSocket::upgrade_slot) > 0;
}

Equipping upgrade_weapon_set(State& state, int firearm_index, Module module) {
    const int id = static_cast<int>(module);
    Firearm& firearm = state.weapons.firearms[firearm_index];
    int& stock = state.belongings.modules.at(id - 1);

    const bool fitting = !is_fitted(firearm, module);
    // Fitting looks for an empty socket, which a default `ModuleSocket` describes; taking off
    // looks for the one with this id.
    const int wanted = fitting ? ModuleSocket{}.upgrade_slot : id;
    const auto socket = std::ranges::find(firearm.sockets, wanted, &ModuleSocket::upgrade_slot);
    // Nothing has changed yet at either refusal. Full sockets are reported before an empty stock.
    if (socket == firearm.sockets.end()) return Equipping::no_free_slot;
    if (fitting && stock == 0) return Equipping::none_owned;

    *socket = fitting ? ModuleSocket{id, true, id - 1} : ModuleSocket{};
    stock += fitting ? -1 : 1;
    set_effect(firearm, magazine_max_size[firearm_index], module, fitting);
    return fitting ? Equipping::equipped : Equipping::unequipped;
}

}  // namespace vk
