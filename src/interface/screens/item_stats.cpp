/*
 * Builds the label and value lines that the item panel prints from top to bottom. The item is
 * matched by kind, firearm first, then melee weapon, then healing item, and the first match
 * returns. Those figures are read from the game's current state, while the ones in the final
 * switch are fixed text.
 */
#include "interface/screens/item_stats.hpp"

#include "frame/text.hpp"
#include "interface/rules/items.hpp"
#include "interface/rules/slots.hpp"

namespace vk {

std::vector<ItemStat> item_stats(const Game& game, Item item) {
    const std::string& seconds_unit = game.language[Text::seconds_unit];
    if (is_firearm(item)) {
        const Firearm& firearm = game.weapons.firearms[firearm_index(item)];
        return {{Text::damage_label, number_text(firearm.bullet_damage)},
                {Text::firerate_label, number_text(firearm.bullet_fire_rate)},
                {Text::accuracy_label, number_text(firearm.bullet_accuracy)}};
    }
    // Index 0 means the item is no melee weapon; any other index picks both the damage and the
    // swing time.
    if (const int melee = melee_index(item); melee != 0) {
        constexpr Numbered<const char*, melee_count> swing_time{{"0.4 ", "0.6 ", "0.8 "}};
        return {{Text::damage_label, number_text(game.weapons.weapon_melee_damage[melee])},
                {Text::speed_label, swing_time[melee] + seconds_unit}};
    }
    if (fits_heal_slot(item)) return {{Text::health_label, "+" + number_text(medkit_strength(game.stats, item))}};

    switch (item) {
        case Item::mine: return {{Text::damage_label, "5"}, {Text::delay_label, "0.10" + seconds_unit}};
        case Item::bot: return {{Text::damage_label, "5"}};
        case Item::turret: return {{Text::damage_label, "1"}, {Text::firerate_label, "20"}};
        // An empty list is a valid answer: the panel then prints no lines.
        default: return {};
    }
}

}  // namespace vk
