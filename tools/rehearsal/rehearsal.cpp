/*
 * Runs the game without a window, one step at a time, and gives out pictures and a text dump of
 * its state. Input is set between steps and takes effect as the game steps. Changing rooms goes
 * through the game's own transition, stepped until the fade is over. Pictures are rendered from
 * the canvas's current drawing list, so a map redraws that list before saving.
 */
#include "rehearsal/rehearsal.hpp"

#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "frame/content.hpp"
#include "frame/gameplay.hpp"
#include "frame/save_file.hpp"
#include "frame/transition.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen_renderer.hpp"
#include "rehearsal/map_marks.hpp"
#include "runtime/fatal_error.hpp"

namespace vk {

const Content& baked_content() {
    // Loaded on the first call and kept until the process ends, so every rehearsal can share it.
    static const Content content(platform::find_baked_assets());
    return content;
}

// "o_door 4200 2500 id=7 door_lock=true" gives an `o_door` at (4200, 2500) with id 7 and one
// property, `door_lock`. The id and the size go into fields of their own and not among the
// properties.
Placement parse_placement(std::string_view text) {
    Placement placement{.where = fmt::format("'{}'", text)};
    const auto number = [&](const std::string& word) {
        // The bound keeps the later cast to int within range. It also turns away NaN, for which
        // the comparison is false.
        if (const auto value = parse_number(word); value && std::abs(*value) < 1e9) return *value;
        throw FatalError(fmt::format("{}: '{}' is not a number", placement.where, word));
    };

    std::istringstream words{std::string(text)};
    std::string x;
    std::string y;
    words >> placement.type >> x >> y;
    placement.position = {number(x), number(y)};

    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            throw FatalError(fmt::format("{}: '{}' is not setting=value", placement.where, word));
        // Only the first "=" divides, so "a=b=c" sets "a" to "b=c".
        Setting property{word.substr(0, equals), word.substr(equals + 1)};
        if (property.name == "id") {
            placement.id = static_cast<int>(number(property.value));
        } else if (property.name == "width") {
            placement.size.x = number(property.value);
        } else if (property.name == "height") {
            placement.size.y = number(property.value);
        } else {
            placement.properties.push_back(std::move(property));
        }
    }
    return placement;
}

Rehearsal::Rehearsal(const RehearsalOptions& options)
    : machine(options.seed, options.display), game(baked_content(), machine, options.save_file) {
    game.start();
}

// Defined here because the header only declares `OffscreenRenderer`, and deleting it through the
// `unique_ptr` needs the full type.
Rehearsal::~Rehearsal() = default;

void Rehearsal::step(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so the game's step already sees the new time.
        machine.tick();
        game.step(speakers);
    }
}

void Rehearsal::tap(Key key) {
    game.input.key_down(key);
    // The key needs a step while it is down, or the game would get press and release within the
    // same step.
    step();
    game.input.key_up(key);
    step();
}

void Rehearsal::tap(Vec2 gui_point, int point) {
    game.input.touch_down(point, gui_point);
    step();
    game.input.touch_up(point);
    step();
}

void Rehearsal::enter(Room room) {
    const auto fade_over = [&] { return !game.changing_room(); };
    game.destroy_all(Kind::o_pause);
    if (!game.hero_died()) game.activate_all();
    // Lets a fade that is already under way finish before another is asked for. Both waits give up
    // after 3600 steps without an error.
    step_until(fade_over);

    const bool play_room = find_room(room)->is_play_room();
    // A running game goes along only to a play room and only with a hero. Otherwise it ends here,
    // before the next check looks for `o_gameplay`.
    if (!play_room || game.hero() == nullptr) end_play(game);
    if (play_room && !game.exists(Kind::o_gameplay)) {
        game.audio.stop_all();
        begin_play(game);
        // The save is loaded into a game that has just begun, so this must follow `begin_play`.
        LOAD(game);
    }
    room_transition(game, room);
    step_until(fade_over);
}

void Rehearsal::shot(const std::filesystem::path& png) {
    if (game.steps_run() == 0) step();  // nothing has been drawn yet
    save_picture(png, game.gui_size);
}

void Rehearsal::map(const std::filesystem::path& png) {
    constexpr double longest_side = 3600;
    const Vec2 room = game.room_size();
    // A room of 12000 by 3000 gets 0.3 and a picture of 3600 by 900. One 4000 wide would allow 0.9
    // but is held to 0.5.
    const double scale = std::min(0.5, longest_side / std::max(room.x, room.y));

    // The view and the option are swapped for the picture and put back below, so the game goes on
    // as it was.
    const Rect view = std::exchange(game.view, Rect::sized({}, room));
    const bool unlit = std::exchange(game.options.press_graphics, true);
    game.draw_world();
    // One picture pixel covers 1 / scale units of the world, so marks drawn in the world keep
    // their size in the picture.
    draw_map_marks(game, 1 / scale);
    game.canvas.begin_gui(room * scale);
    save_picture(png, room * scale);

    game.view = view;
    game.options.press_graphics = unlit;
}

void Rehearsal::save_picture(const std::filesystem::path& png, Vec2 size) {
    // The renderer is made for one size and kept while that size stays the same, so a row of shots
    // shares it.
    if (!renderer_ || size != renderer_size_) {
        const Assets& assets = game.assets;
        // The old renderer goes before the new one is made, so the two never exist together.
        // Should making it fail, the pointer stays empty and the next call tries again.
        renderer_.reset();
        renderer_ = std::make_unique<platform::OffscreenRenderer>(assets.folder, assets.atlas, assets.typeface,
                                                                  std::lround(size.x), std::lround(size.y));
        renderer_size_ = size;
    }
    renderer_->render(game.canvas.list());
    renderer_->save_png(png);
}

std::string Rehearsal::dump() {
    std::vector<std::string> state;
    // The value goes in without quotes, so `get` must itself give valid JSON.
    for (const SaveKey& key : autosave_keys(game)) state.push_back(fmt::format(R"("{}": {})", key.name, key.get()));

    const auto quoted = [](const std::vector<std::string>& names) {
        std::vector<std::string> list;
        for (const std::string& name : names) list.push_back('"' + name + '"');
        return fmt::format("{}", fmt::join(list, ", "));
    };

    std::vector<std::string> instances;
    for (const Instance* instance : game.all()) {
        const auto health = instance->health();
        instances.push_back(fmt::format(R"({{"kind": "{}", "id": {}, "x": {}, "y": {}{}}})", instance->traits().name,
                                        instance->id(), instance->x, instance->y,
                                        health ? fmt::format(R"(, "hp": {})", *health) : ""));
    }
    // Doubled braces print as single ones; the single pairs are the places to fill.
    return fmt::format(
        R"({{"step": {}, "room": "{}", "state": {{{}}}, "sounds": [{}], "paused": [{}], "instances": [{}]}})",
        game.steps_run(), game.room_info().name, fmt::join(state, ", "), quoted(game.audio.playing_names()),
        quoted(game.audio.paused_names()), fmt::join(instances, ", "));
}

}  // namespace vk
