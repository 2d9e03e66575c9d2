/*
 * Plays the screens of the bag, container, benches and skill tree through taps and key presses,
 * and checks that nothing is lost, duplicated or triggered twice. Two tools carry most of it:
 * play_state takes a snapshot of the saved keys, so that two moments can be compared whole, and
 * Ledger adds up what the hero owns. The Fumbler keeps its own books during random play, and these
 * are compared with a fresh Ledger after every turn.
 */
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/gameplay.hpp"
#include "frame/save_file.hpp"
#include "interface/pickups.hpp"
#include "interface/rules/modules.hpp"
#include "interface/rules/skills.hpp"
#include "sounds.hpp"
#include "workshop.hpp"

namespace vk {
namespace {

/// Keys of a saved game that fill the inventory from its first row.
std::string carrying(const std::vector<Stack>& stacks) {
    std::string keys;
    for (int row = 0; const Stack& stack : stacks) {
        // The leading space lets the result be appended to other keys. A single stack of five
        // rounds gives " item0_i=4 item0_n=5 bullets=5".
        keys += fmt::format(" item{0}_i={1} item{0}_n={2}", row++, static_cast<int>(stack.item), stack.count);
        // The count of bullets is kept apart from the inventory row, and the two have to agree.
        if (stack.item == Item::ammo) keys += fmt::format(" bullets={}", stack.count);
    }
    return keys;
}

// Reads the live fields through the autosave's keys, so whatever is saved for the hero is compared
// without listing it here. The place group is left out because it differs between rooms, which
// would spoil a comparison across a room change.
std::map<std::string, double> play_state(Game& game) {
    std::map<std::string, double> values;
    for (const SaveKey& key : autosave_keys(game)) {
        if (key.group != KeyGroup::place) values[key.name] = key.get();
    }
    return values;
}

TEST(Screens, AWholeVisitSurvivesARoomChangeAndAReload) {
    Workshop room("hp=4 exp_point=1");
    Game& game = room.game;
    for (const Stack loot : {Stack{Item::rag, 5}, {Item::bolt, 3}, {Item::shotgun, 1}}) {
        drop_item(game, {2600, 1800}, loot.item, loot.count);
    }
    drop_module(game, {2600, 1800}, static_cast<int>(Module::ammo));
    drop_module(game, {2600, 1800}, static_cast<int>(Module::knockback));
    drop_nut(game, {2600, 1800});
    // The loot gets two seconds to land before the hero walks to it, and two more to reach his
    // hands.
    room.step(seconds(2));
    room.walk_to(2600);
    room.step(seconds(2));

    room.use(Kind::o_workbench);
    // Each craft gets 110 steps to finish, since its product is only handed over at the end.
    for (const int recipe : {0, 7}) {
        room.tap_cell(craft_grid(game), recipe);
        room.press(Control::action);
        room.step(110);
    }
    EXPECT_EQ(game.belongings.bullets, 25);

    room.tap(Key::Escape);
    room.press(Control::inventory);
    // Space puts the shotgun in a quick slot and the medkit in the healing slot. The X further
    // down then uses the medkit, which lifts hp from 4 to 7 and leaves equip_slot_heal at -1.
    for (const Item item : {Item::shotgun, Item::small_medkit}) {
        room.tap_item(item);
        room.tap(Key::Space);
    }
    room.tap_item(Item::bolt);
    room.tap(Key::B);
    room.step(20);
    room.tap(Key::C);
    room.tap_cell(skill_grid(game), 7);
    room.press(Control::action);
    room.tap(Key::Q);
    room.tap(Key::X);

    room.use(Kind::o_container);
    // Two taps store two rags and the tap on the container's cell takes one back, so container0_n
    // ends at 1.
    room.tap_item(Item::rag);
    room.tap_item(Item::rag);
    room.tap_cell(container_grid(game), 0);

    room.use(Kind::o_weapon_module);
    // Cell 3 is fitted and stays. Cell 4 is fitted and then removed by the second press, so
    // module3_n ends at 0 while module4_n is back at 1.
    for (const int cell : {3, 4, 4}) {
        room.tap_cell(module_grid(game), cell);
        room.press(Control::fit_module);
    }
    room.use(Kind::o_weapon_upgrade);
    room.tap_cell(track_grid(game), 0);
    room.tap(Key::Space);
    room.tap(Key::Space);  // without a nut
    room.tap(Key::Q);

    const std::map<std::string, double> after = play_state(game);
    for (const auto& [key, value] : std::map<std::string, double>{{"hp", 7},
                                                                  {"equip_slot_heal", -1},
                                                                  {"swap_selected_slot", 13},
                                                                  {"player_slots", 2},
                                                                  {"container0_n", 1},
                                                                  {"magazine_size", 6},
                                                                  {"module3_n", 0},
                                                                  {"module4_n", 1},
                                                                  {"gear", 0},
                                                                  {"bullet_damage[1]", 1.2},
                                                                  {"progress[1]", 8},
                                                                  {"bullet_knockback_speed[1]", 10},
                                                                  {"progress[2]", 2},
                                                                  {"progress[3]", 1},
                                                                  {"progress[4]", 1},
                                                                  {"progress[6]", 1}}) {
        // Looking up with at() throws for a name that is no saved key, so a misspelt row cannot
        // pass as 0.
        EXPECT_DOUBLE_EQ(after.at(key), value) << key;
    }
    EXPECT_EQ(room.count(Item::rag), 2);
    EXPECT_EQ(room.count(Item::bolt), 0);

    game.replace_room(Room::rm_level_2, TestRoom::hall());
    room.enter(Room::rm_level_2);
    EXPECT_EQ(play_state(game), after);

    // Belongings, weapons and stats are wiped by hand after play has ended. If they match again
    // after entering the room, their values can only have come from the save.
    end_play(game);
    game.belongings = {};
    game.weapons = {};
    game.stats = {};
    room.enter(Room::rm_level_2);
    EXPECT_EQ(play_state(game), after);
}

/// Everything that the hero owns, wherever it is.
struct Ledger {
    std::map<Item, int> items;
    std::map<int, int> modules;

    explicit Ledger(const Game& game) {
        // Inventory and container are summed together, so moving a stack between them leaves the
        // ledger unchanged.
        for (const ItemGrid* grid : {&game.belongings.inventory, &game.belongings.container}) {
            for (const Stack& stack : grid->rows) items[stack.item] += stack.count;
        }
        // Empty rows have added entries with a count of 0. They must go, because the maps are
        // compared entry by entry.
        std::erase_if(items, [](const auto& entry) { return entry.second == 0; });
        for (int id = 1; id <= module_count; ++id) {
            // Module ids start at 1 and the stock array at 0. A module fitted to a gun counts like
            // one in stock, so fitting and removing keep the sum.
            modules[id] = game.belongings.modules[id - 1];
            for (const Firearm& gun : game.weapons.firearms)
                modules[id] += is_fitted(gun, static_cast<Module>(id)) ? 1 : 0;
        }
    }

    // Keeps the constructor's rule that no entry is 0. Otherwise spending the last rag would leave
    // an entry that the freshly counted ledger lacks, and the comparison would fail.
    void add(Item item, int amount) {
        if ((items[item] += amount) == 0) items.erase(item);
    }
};

/// A player who does things at random, and keeps books of what each should cost and bring.
class Fumbler : public Workshop {
public:
    using Workshop::Workshop;

    // Shuts any open screen first, then picks one of the five activities through a table of member
    // pointers. Activities that change totals book the change in expected themselves.
    void act() {
        const std::array visits{&Fumbler::rummage, &Fumbler::store, &Fumbler::craft, &Fumbler::tinker, &Fumbler::loot};
        if (game.screens.any()) tap(dice.choose({Key::Q, Key::Escape}));
        (this->*dice.choose_from(visits))();
    }

    // Counted from the game as the base class has set it up, so the books open with whatever the
    // saved keys gave the hero.
    Ledger expected{game};

private:
    // The item is read before the tap, because the tap itself can move it. The result is
    // Item::none for an empty row, which callers have to allow for.
    Item tap_any_item() {
        const int row = dice.whole(0, game.belongings.inventory.slots - 1);
        const Item item = game.belongings.inventory.rows[row].item;
        tap_cell(inventory_grid(game), row);
        return item;
    }

    void rummage() {
        tap(Key::Q);
        const Item item = tap_any_item();
        if (dice.whole(0, 3) == 0) {
            tap(Key::B);
            // Breaking costs one piece, except that an empty row has nothing to lose and the key
            // card cannot be broken.
            if (item != Item::none && item != Item::key_card) expected.add(item, -1);
        } else {
            // Armor is the one item booked as used up by Space in the bag, and only below the
            // limit of 5. Other items stay owned when equipped.
            if (item == Item::armor && game.stats.armor < 5) expected.add(item, -1);
            tap(Key::Space);
        }
        tap(Key::Q);
        // With health at 1 the medkit has something to heal. The cost is booked before X is
        // pressed, because using the last medkit can empty the slot that is read here.
        game.stats.hp = 1;
        if (game.belongings.heal_slot.equipped_slot) expected.add(game.belongings.heal_slot.equip_slot, -1);
        tap(Key::X);
    }

    // Books nothing, since stored items still count as owned.
    void store() {
        use(Kind::o_container);
        for (int i = 0; i < 6; ++i) {
            tap_any_item();
            tap_cell(container_grid(game), dice.whole(0, 8));
        }
    }

    void craft() {
        use(Kind::o_workbench);
        const int cell = dice.whole(0, recipes.size() - 1);
        tap_cell(craft_grid(game), cell);
        tap(Key::Space);
        // A refused craft never starts running and must cost nothing, so the books change only
        // here. The steps below let the craft end before the next count, or its product would be
        // missing.
        if (interface().crafting.running()) {
            for (const Stack& need : recipes[cell].components()) expected.add(need.item, -need.count);
            expected.add(recipes[cell].product.item, recipes[cell].product.count);
        }
        step(110);
    }

    void tinker() {
        use(Kind::o_weapon_module);
        for (int i = 0; i < 4; ++i) {
            tap_cell(module_grid(game), dice.whole(0, 5));
            // Space stands twice in the list to make it the likelier choice. Nothing is booked, as
            // modules only move between stock and guns.
            tap(dice.choose({Key::Space, Key::Space, Key::Z}));
        }
    }

    void loot() {
        const Item item = dice.choose({Item::rag, Item::bolt, Item::wire, Item::scrap, Item::ammo, Item::shotgun});
        // An item without room would stay on the floor and count as lost, so such a drop is
        // skipped. The two seconds at the end let the four pieces arrive before the count.
        if (!game.belongings.inventory.has_room_for(item)) return;
        drop_item(game, hero().position() - Vec2{0, 100}, item, 4);
        expected.add(item, 4);
        step(seconds(2));
    }

    // The fixed seed makes the run repeatable, so the turn number in a failure message leads back
    // to the same moves.
    Random dice{7};
};

TEST(Screens, NothingAppearsOrVanishesInALongRandomRun) {
    Fumbler player("player_slots=3 module0_n=1 module2_n=2 module3_n=1 module4_n=1 equip_slot[1]=13 weapon_equip=1" +
                   carrying({{Item::shotgun, 1},
                             {Item::sniper_rifle, 1},
                             {Item::ammo, 9},
                             {Item::rag, 30},
                             {Item::bolt, 20},
                             {Item::scrap, 20},
                             {Item::key_card, 1}}));
    for (int turn = 0; turn < 400; ++turn) {
        player.act();
        const Ledger found(player.game);
        ASSERT_EQ(found.items, player.expected.items) << "turn " << turn;
        ASSERT_EQ(found.modules, player.expected.modules) << "turn " << turn;
        // Bullets are stored a second time outside the inventory, and every path that gains or
        // spends ammunition must change both.
        ASSERT_EQ(player.game.belongings.bullets, player.count(Item::ammo)) << "turn " << turn;
        // The item in hand must still be owned, even when the turn has just broken, stored or used
        // up the last one.
        const Item held = player.game.belongings.swap_selected_slot;
        ASSERT_TRUE(held == Item::none || player.count(held) > 0) << "turn " << turn;
    }
    // Guards against an empty success: if most crafts were refused, the ledgers would agree
    // without testing much.
    EXPECT_GT(player.game.achievements.progress[static_cast<int>(Achievement::handyman)], 10);
}

TEST(Screens, EscapeClosesAScreenAndLocksInputBeforeItEverPauses) {
    Workshop room;
    room.use(Kind::o_container);
    ASSERT_TRUE(room.game.screens.container_open);
    // With the container open, neither the pause control nor C may bring up something else on top
    // of it.
    room.press(Control::pause);
    room.tap(Key::C);
    EXPECT_FALSE(room.game.screens.upgrade_player_open);

    room.tap(Key::Escape);
    EXPECT_FALSE(room.game.screens.any() || room.game.controls.player_disable || room.game.exists(Kind::o_pause));
    // Closing leaves input locked for about 18 steps. E is refused in that time, and only after it
    // does Escape pause the game.
    room.tap(Key::E);
    EXPECT_FALSE(room.game.screens.any()) << "the lid is still falling";
    EXPECT_NEAR(room.step_until([&] { return !room.game.controls.click; }), 18, 1);
    room.tap(Key::Escape);
    EXPECT_TRUE(room.game.exists(Kind::o_pause));
}

// The equip tip, shut by the very tap that picks the wrench in a bag opened beneath it, lets the hero go while the bag
// is still open. Space equips, and must not jump too, whichever of the interface and the hero takes the step first.
TEST(Screens, TheKeysThatWorkTheBagNeverReachTheHero) {
    for (const bool hero_first : {false, true}) {
        SCOPED_TRACE(hero_first ? "the hero steps first, as after playing again" : "the interface steps first");
        Workshop room(carrying({{Item::wrench, 1}}));
        Game& game = room.game;
        if (hero_first) {
            // Destroying and creating the interface puts it behind the hero in the order of steps.
            game.destroy_all(Kind::o_interface);
            game.create(Kind::o_interface);
        }
        room.place("o_coll_tip_1 0 0");
        room.step();
        room.tap(Key::Q);
        room.step(seconds(3));
        room.tap_item(Item::wrench);
        // Makes sure that the risky state has been reached: the bag is open and the tip gone, yet
        // the hero is no longer held.
        ASSERT_TRUE(game.screens.equipment_open && !game.controls.player_disable && !game.exists(Kind::o_tip));

        game.input.key_down(Key::Space);
        game.input.key_down(Key::D);
        room.step();
        EXPECT_EQ(game.belongings.swap_selected_slot, Item::wrench);
        EXPECT_EQ(room.hero().y, TestRoom::floor) << "the press that equipped also jumped";
        // Space and D are still held while the bag shuts. Neither may move the hero until it is
        // let go and pressed again.
        room.tap(Key::Q);
        room.step(10);
        EXPECT_EQ(room.hero().x, TestRoom::start.x) << "a key held from the bag walks once it shuts";
        EXPECT_EQ(room.hero().y, TestRoom::floor);

        game.input.release_all();
        room.step();
        room.tap(Key::Space);
        EXPECT_LT(room.hero().v_speed, 0) << "the next press is play's";
    }
}

// A key goes down in play, or on the bag, and E opens a bench a few steps later, while the hero is still in its reach
// on the way up; the key is let go on the bench's screen. The screen acts on the release of its own presses only.
TEST(Screens, ABenchsScreenActsOnlyOnTheKeysThatWentDownOnIt) {
    struct Case {
        const char* what;
        Kind bench;
        Key key;  // acts as it comes up
        bool down_on_the_bag;
    };
    for (const Case& case_ : {Case{"crafting", Kind::o_workbench, Key::Space, false},
                              {"crafting with the Space that equipped", Kind::o_workbench, Key::Space, true},
                              {"cycling the quick slots", Kind::o_weapon_upgrade, Key::Z, false},
                              {"healing", Kind::o_weapon_module, Key::X, false}}) {
        SCOPED_TRACE(case_.what);
        // Gives every key something to change: missing health and three medkits for X, two filled
        // slots for Z, and nine rags for the craft. The check_slot values 0, 1 and 3 are the rows
        // of the wrench, shotgun and medkit listed below.
        Workshop room(
            "hp=5 player_slots=2 weapon_equip=1 equipped_slot[1]=1 equip_slot[1]=17 check_slot[1]=0 "
            "equipped_slot[2]=1 equip_slot[2]=13 check_slot[2]=1 "
            "equipped_slot_heal=1 equip_slot_heal=2 check_slot_heal=3" +
            carrying({{Item::wrench, 1}, {Item::shotgun, 1}, {Item::rag, 9}, {Item::small_medkit, 3}}));
        Game& game = room.game;
        room.walk_to(game.first(case_.bench)->x);
        room.step(25);
        if (case_.down_on_the_bag) {
            room.tap(Key::Q);
            room.step(seconds(1));
            room.tap_item(Item::rag);
            game.input.key_down(case_.key);
            room.step();
            room.tap(Key::Q);
        } else {
            game.input.key_down(case_.key);
            room.step();
        }
        room.tap(Key::E);
        ASSERT_TRUE(game.screens.any());
        room.step(seconds(1));
        // Without a chosen recipe Space would do nothing on the workbench, and the test would pass
        // for the wrong reason.
        if (case_.bench == Kind::o_workbench) room.tap_cell(craft_grid(game), 0);

        // Taken with the key still down, so the comparison covers the release alone. The full tap
        // afterwards must change the state, which shows that the key does work on this screen.
        const auto before = play_state(game);
        game.input.key_up(case_.key);
        room.step(2);
        EXPECT_EQ(play_state(game), before);
        room.tap(case_.key);
        EXPECT_NE(play_state(game), before) << "its own press";
    }
}

TEST(Screens, BreakingTakesAFullHoldAndSparesTheKeyCard) {
    Workshop room(carrying({{Item::ammo, 5}, {Item::key_card, 1}}));
    // Selects the item, holds a finger on the break control for the given steps and returns how
    // many are left. A hold of 30 steps breaks nothing and leaves 5, while 62 steps take two away
    // and leave 3.
    const auto hold_break = [&](Item item, int steps) {
        room.tap_item(item);
        room.game.input.touch_down(0, control_area(room.game, Control::break_item).centre());
        room.step(steps);
        room.game.input.touch_up(0);
        room.step();
        return room.count(item);
    };
    room.tap(Key::Q);
    EXPECT_EQ(hold_break(Item::ammo, 30), 5);
    EXPECT_EQ(hold_break(Item::ammo, 62), 3);
    EXPECT_EQ(hold_break(Item::key_card, 62), 1);
}

TEST(Screens, AFullInventoryCraftsOnlyByUsingUpAStackAndNeverLosesTheProduct) {
    // Nine stacks fill all nine rows, so a product finds room only if the craft empties one.
    Workshop room(carrying({{Item::rag, 3},
                            {Item::wire, 1},
                            {Item::scrap, 1},
                            {Item::bolt, 1},
                            {Item::battery, 1},
                            {Item::axe, 1},
                            {Item::pipe, 1},
                            {Item::wrench, 1},
                            {Item::mine, 1}}));
    room.use(Kind::o_workbench);
    for (const int refused : {0, 3}) {  // no room; a wire short
        room.tap_cell(craft_grid(room.game), refused);
        room.tap(Key::Space);
        EXPECT_FALSE(room.interface().crafting.running());
    }

    // This recipe uses up all three rags and so frees their row, which is why it may start where
    // the first was refused.
    room.tap_cell(craft_grid(room.game), 1);
    room.tap(Key::Space);
    room.game.belongings.add(Item::lockpick, 1);  // takes the row that the rags have left
    // Neither Escape nor Q may close the bench while a craft is running.
    room.tap(Key::Escape);
    room.tap(Key::Q);
    EXPECT_TRUE(room.game.screens.craft_open);
    bool chimed = false;
    // Steps one at a time because the chime could start and end between two longer waits.
    for (int step = 0; step < seconds(3); ++step) {
        room.step();
        chimed |= room.game.audio.is_playing(snd_craft_complete);
    }
    const auto* dropped = room.game.first<o_item>();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->item_index, Item::medium_medkit);
    EXPECT_LT(dropped->distance_to(room.hero()), 100);
    EXPECT_FALSE(chimed) << "a craft that found no room is no success";
    EXPECT_EQ(room.game.achievements.progress[static_cast<int>(Achievement::handyman)], 0);
}

TEST(Screens, QuickSlotsFillInOrderAndCycleOverTheEmptyOnes) {
    Workshop room("player_slots=3" + carrying({{Item::axe, 1}, {Item::pipe, 1}, {Item::mine, 2}, {Item::wrench, 1}}));
    // A reference, so it shows the item in hand at the time of each check.
    const Item& held = room.game.belongings.swap_selected_slot;
    const auto toggle = [&](Item item) {
        room.tap_item(item);
        room.press(Control::action);
    };
    room.tap(Key::Q);
    // Three slots take the axe, pipe and mine. The wrench finds none free, so the mine stays in
    // hand and the sound for full slots plays.
    for (const Item item : {Item::axe, Item::pipe, Item::mine, Item::wrench}) toggle(item);
    EXPECT_EQ(held, Item::mine);
    EXPECT_TRUE(room.game.audio.is_playing(snd_slots_full));
    // Removing the pipe leaves slot 2 empty. Z then wraps from slot 3 to the axe in slot 1, and
    // the next press skips slot 2 to reach the mine.
    toggle(Item::pipe);
    room.tap(Key::Q);
    room.tap(Key::Z);
    EXPECT_EQ(held, Item::axe);
    room.press(Control::weapon_slot);
    EXPECT_EQ(held, Item::mine);
}

TEST(Skills, TheTreeOpensFromItsRootAndHolds41Levels) {
    Workshop room("exp_point=50");
    Game& game = room.game;
    EXPECT_FALSE(player_skill_upgrade(game, Skill::dodge));
    // A skill can depend on one with a higher id, so a single pass may not open everything.
    // Refused calls cost no points: 50 - 9 = 41 levels are bought however many passes run.
    for (int pass = 0; pass < 10; ++pass) {
        for (int id = 1; id <= skill_count; ++id) player_skill_upgrade(game, static_cast<Skill>(id));
    }
    const std::map<std::string, double> learnt = play_state(game);
    // item14_n is listed only to show that the fifteenth row is open, since its key is not saved
    // otherwise and at() would throw.
    for (const auto& [key, value] : std::map<std::string, double>{{"exp_point", 9},
                                                                  {"break_lockpick", 29},
                                                                  {"increase_lock", 3},
                                                                  {"hp_max", 15},
                                                                  {"more_heal_hp", 3},
                                                                  {"jump_amount", 2},
                                                                  {"explosion_damage", 3},
                                                                  {"invincibility", 4},
                                                                  {"player_slots", 3},
                                                                  {"dodge", 14},
                                                                  {"move_speed", 16.1},
                                                                  {"slowdown_enemies", 1},
                                                                  {"crit_damage", 3.5},
                                                                  {"crit_chance", 14},
                                                                  {"more_loot", 14},
                                                                  {"item14_n", 0}}) {
        EXPECT_DOUBLE_EQ(learnt.at(key), value) << key;
    }
    SAVE(game);
    load_play_state(game);
    EXPECT_EQ(play_state(game), learnt) << "the save file's ranges must hold a master of every skill";
}

TEST(Modules, TwoFitAndTheLargerMagazineLeavesWithItsModule) {
    Workshop room("module0_n=1 module1_n=1 module3_n=1");
    Firearm& gun = room.game.weapons.firearms[4];
    const auto toggle = [&](Module module) { return upgrade_weapon_set(room.game, 4, module); };
    // The save grants modules 0, 1 and 3 but not this one, so the refusal is for lack of stock,
    // not of a socket.
    EXPECT_EQ(toggle(Module::reload), Equipping::none_owned);
    toggle(Module::ammo);
    toggle(Module::piercing);
    EXPECT_EQ(toggle(Module::ricochet), Equipping::no_free_slot);
    EXPECT_TRUE(gun.bullet_piercing && !gun.bullet_bounce);
    // Filled to the enlarged size first, so that removing the module has to cut the rounds down to
    // the 9 that the plain magazine holds.
    gun.magazine = gun.magazine_size;
    EXPECT_EQ(toggle(Module::ammo), Equipping::unequipped);
    EXPECT_EQ(gun.magazine, 9);
}

TEST(Screens, ADamagedSaveIsMendedOnLoading) {
    // The skill level and the upgrade level are out of range and fall back to 0, which leaves nine
    // rows. Slot 1 points at row 14 and is moved to row 1, where its item lies. The other slots
    // name a duplicate or items that are not owned, so only one quick slot stays filled.
    Workshop room(
        "player_upgrade_14_level=3 upgrade_level_damage[1]=9 upgrade_slot_1[1]=0 upgrade_equipped_slot_1[1]=1 "
        "equip_slot[1]=20 check_slot[1]=14 equip_slot[2]=20 equip_slot[3]=13 equipped_slot[3]=1 "
        "equip_slot_heal=8 equipped_slot_heal=1" +
        carrying({{Item::rag, 1}, {Item::axe, 1}}));
    const Belongings& belongings = room.game.belongings;
    EXPECT_EQ(belongings.inventory.slots, 9);
    EXPECT_EQ(belongings.quick_slots[1].check_slot, 1);
    EXPECT_EQ(filled_quick_slots(belongings), 1);
    EXPECT_FALSE(belongings.heal_slot.equipped_slot);
    EXPECT_EQ(room.game.weapons.firearms[1].upgrade_level_damage, 0);
    EXPECT_FALSE(room.game.weapons.firearms[1].sockets[1].upgrade_equipped_slot);
}

}  // namespace
}  // namespace vk
