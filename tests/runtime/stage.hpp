/*
 * Gives tests a small game to run: an engine that is its own platform and whose rooms are built
 * from text that a test hands in. enter keeps that text, asks for the room and makes the change at
 * once, during which layout_of wraps the text in a map. Instances of the kinds that are probes
 * note their handlers in the stage's log for a test to compare.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runtime/assets.hpp"
#include "runtime/engine.hpp"

// The smallest game that the runtime can run.
namespace rt {

enum class Kind : std::uint16_t { solid, actor, child, ball, ghost };
enum class Room : int { first, second };

/// Writes each handler that it gets into the stage's log, and then does what a test has asked for that handler.
class Probe : public Instance {
public:
    Probe(World& world, std::vector<std::string>& log) : Instance(world), log_(log) {}

    void read_settings(Settings& settings) override {
        settings.read("name", name);
        // friend is a C++ keyword, so the field cannot bear the name of its setting.
        settings.read("friend", linked);
    }
    void create() override { note("create"); }
    void room_start() override { note("room_start"); }
    void async_result(const AsyncResult& /*result*/) override { note("async"); }
    void begin_step() override { note("begin"); }
    void on_alarm(int /*number*/) override { note("alarm"); }
    void step() override { note("step"); }
    void outside_room() override { note("outside"); }
    void collision(Instance& /*other*/) override { note("collision"); }
    void end_step() override { note("end"); }
    void draw(Canvas& /*canvas*/) override { note("draw"); }
    void draw_gui(Canvas& /*canvas*/) override { note("gui"); }
    void room_end() override { note("room_end"); }
    void on_destroy() override { note("destroy"); }
    void clean_up() override { note("clean_up"); }

    std::string name = "?";
    Handle<Probe> linked;
    // Actions by the word that note gets, which is "begin" for begin_step and "gui" for draw_gui.
    // Each runs once.
    std::map<std::string, std::function<void()>> on;

private:
    void note(const std::string& handler) {
        log_.push_back(name + " " + handler);
        // The action is taken out of the map before it runs, so it can set a new one for the same
        // handler without destroying itself.
        if (auto action = on.extract(handler)) action.mapped()();
    }

    std::vector<std::string>& log_;
};

// Time stands still and the entropy is fixed, so runs do not differ by either.
class StillPlatform : public Platform {
    std::int64_t microseconds() const override { return 0; }
    std::uint64_t entropy() override { return 1; }
    Vec2 display_size() const override { return {1920, 1080}; }
    bool on_windows() const override { return false; }
    void vibrate(int /*milliseconds*/, int /*strength*/) override {}
};

// StillPlatform comes first among the bases so that it is built before Engine is given it.
class Stage : private StillPlatform, public Engine {
public:
    Stage() : Engine(blueprint(), shared_assets(), *this) {
        view_size = gui_size = {1000, 1000};
        // Entered here and not from Engine's constructor, as layout_of and log are the stage's own
        // and not ready until then.
        enter(Room::first, "");
    }

    /// `objects` is the content of a map element, and begins on the file's second line.
    void enter(Room room, const std::string& objects) {
        // Set before the change of room, which reads it through layout_of.
        objects_ = objects;
        room_goto(room);
        change_room_if_asked();
    }

    Probe& probe(const std::string& name, Vec2 at = {}, Kind kind = Kind::actor) {
        // Holds for all kinds but solid, whose instances are not probes. The log is cleared below,
        // so earlier entries of other probes go too.
        auto& probe = static_cast<Probe&>(create(kind, at));
        probe.name = name;
        log.clear();
        return probe;
    }

    std::vector<std::string> log;

private:
    RoomLayout layout_of(Room /*room*/) override {
        // 100 tiles of 10 make the room 1000 wide and high, the same as the view.
        return RoomLayout::parse(
            "<map width='100' height='100' tilewidth='10' tileheight='10'>\n" + objects_ + "</map>", "room.tmx");
    }

    static const Assets& shared_assets() {
        static const Assets assets(VK_BAKED_DIR);
        return assets;
    }

    static const Blueprint& blueprint() {
        static const Blueprint blueprint = [] {
            // The blueprint is shared by all stages, so the log is found through the world that is
            // passed in and not captured.
            const auto probe = [](World& world) -> std::unique_ptr<Instance> {
                return std::make_unique<Probe>(world, static_cast<Stage&>(world).log);
            };
            const Rect block{-32, -32, 32, 32};
            // The names stand in the order of the values of Kind.
            KindTable kinds({"solid", "actor", "child", "ball", "ghost"});
            kinds.define(Kind::solid, {.mask = block, .fixed = true},
                         [](World& world) { return std::make_unique<Instance>(world); });
            kinds.define(Kind::actor, {.mask = {0, -10, 100, 10}, .watches_bounds = true, .touches = {Kind::ball}},
                         probe);
            kinds.define(Kind::child, {.mask = block, .parent = Kind::actor}, probe);
            kinds.define(Kind::ball, {.mask = block, .round = true}, probe);
            kinds.define(Kind::ghost, {.persistent = true}, probe);
            return Blueprint{kinds, {{"Far", 100}}, Kind::solid};
        }();
        return blueprint;
    }

    std::string objects_;
};

}  // namespace rt
