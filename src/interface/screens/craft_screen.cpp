/*
 * Runs the crafting screen, from the choice of a recipe to the delivery of its product. Input only
 * starts a craft; the drawing code then advances it by one step at each call and delivers the
 * product when it is done. The state of the craft lives in `interface.crafting`, not in the
 * screen, and the inventory is checked both before the start and on delivery.
 */
#include "interface/screens/craft_screen.hpp"

#include "art/interface.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"
#include "interface/lettering.hpp"
#include "interface/notification.hpp"
#include "interface/pickups.hpp"
#include "interface/rules/items.hpp"
#include "sounds.hpp"

namespace vk {

void CraftScreen::take_input() {
    pick_from(craft_grid(game), recipes.size());
    const bool asked = game.in_front(Key::Space).released || action.tapped();
    // `ready` is false during a craft and during the rest after it, so a second press cannot
    // replace the craft under way and lose its components.
    if (asked && pickup_slot && interface.crafting.ready()) try_craft(recipes.at(*pickup_slot));
}

void CraftScreen::try_craft(const Recipe& recipe) {
    // Refuses silently; the counts beside the components already show what is lacking.
    if (!recipe.affordable(game.belongings.inventory)) return;
    if (recipe.has_room(game.belongings.inventory)) {
        game.audio.play(snd_crafting);
        interface.crafting.start(recipe, game.belongings);
    } else {
        notify_politely(game, {.text = game.language[Text::full_inventory]});
    }
}

void CraftScreen::deliver(const Stack& product) {
    constexpr Vec2 clear_of_the_floor{0, -60};
    // Room was checked at the start, but the inventory may have changed since, so the result of
    // adding decides.
    if (game.belongings.add_as_new(product.item, product.count)) {
        game.achievements.count(Achievement::handyman);
        game.audio.play(snd_craft_complete);
        notify_politely(game, {product.count, game.language[item_name(product.item)]});
    } else if (const o_player* hero = game.hero()) {
        // The inventory filled up during the craft: the product is not lost, but the craft does not count.
        drop_item(game, hero->position() + clear_of_the_floor, product.item, product.count);
    }
}

void CraftScreen::draw_content(Canvas& canvas) {
    const Grid grid = craft_grid(game).moved(ui_animation_l);
    draw_cells(canvas, grid);
    for (int cell = 0; const Recipe& recipe : recipes) {
        canvas.sprite(sp_ui_items, grid.cell(cell++).centre(), {.frame = item_icon(recipe.product.item)});
    }
    draw_selection(canvas, grid, pickup_slot);

    if (pickup_slot) {
        const Recipe& recipe = recipes.at(*pickup_slot);
        draw_item_panel(canvas, recipe.product.item);
        draw_button(canvas, action, Text::craft);
        // Hidden while a craft runs or rests, so the counts come back when the next craft can
        // start.
        if (interface.crafting.ready()) craft_components(canvas, recipe);
    }
    // Must come before the check below: the step that finishes the craft also ends `running`, so
    // no full bar is drawn after delivery.
    if (const std::optional<Stack> product = interface.crafting.work()) deliver(*product);
    if (interface.crafting.running()) draw_progress(canvas);
}

void CraftScreen::craft_components(Canvas& canvas, const Recipe& recipe) const {
    constexpr Colour enough = Colour::bgr(3194683);
    constexpr Colour too_few = Colour::bgr(3158207);
    const Vec2 centre = game.gui_size / 2 + Vec2{ui_animation_r, 0};
    font_set(canvas, FontId::label, HAlign::centre, VAlign::middle);
    draw_text_outline(canvas, centre + Vec2{0, 45}, game.language[Text::components]);

    // `place` runs through -1, 0 and 1, which puts the three plates 170 pixels left of the centre,
    // on it and 170 to the right.
    for (int place = -1; const Stack& need : recipe.slots) {
        const Vec2 plate = centre + Vec2{170.0 * place++, 160};
        canvas.sprite(sp_ui_slot, plate);  // as opaque as the bag's cells
        // The plate is already drawn, so a recipe with fewer components still shows three.
        if (need.empty()) continue;
        canvas.sprite(sp_ui_items, plate, {.frame = item_icon(need.item), .alpha = plate_alpha});

        const int owned = game.belongings.inventory.count(need.item);
        const Vec2 slash = plate + Vec2{0, 110};
        font_set(canvas, FontId::label, HAlign::centre, VAlign::middle);
        draw_text_outline(canvas, slash, "/");
        // The numbers are set outwards from the slash, right-aligned on its left and left-aligned
        // on its right, so more digits do not push them into it.
        draw_number(canvas, slash - Vec2{20, 0}, HAlign::right, owned,
                    {.colour = owned >= need.count ? enough : too_few});
        draw_number(canvas, slash + Vec2{20, 0}, HAlign::left, need.count);
    }
}

void CraftScreen::draw_progress(Canvas& canvas) const {
    constexpr double slices = 18;  // the fill is so many of its sprite long once the craft is done
    const Vec2 at = game.gui_size / 2 - Vec2{0, 50};
    canvas.sprite(sp_ui_craft_progress_bg, at, {.alpha = plate_alpha});
    // The fill starts at the left edge of the background and grows to the right by stretching:
    // half way through the craft it is 9 sprite widths long.
    const Vec2 left_end{at.x + canvas.atlas()[sp_ui_craft_progress_bg].box.left, at.y};
    canvas.sprite(sp_ui_craft, left_end, {.xscale = slices * interface.crafting.progress(), .alpha = plate_alpha});
    canvas.sprite(sp_ui_craft_progress_frame, at, {.alpha = plate_alpha});
}

}  // namespace vk
