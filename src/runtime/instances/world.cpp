/*
 * Keeps the instances in `instances_` in creation order and lists each again under its kind and
 * that kind's parent, so a query walks only the list it asks about. add() enters an instance in
 * these lists, remove() marks it and runs its handlers, and sweep() later takes it out of them and
 * frees it. Overlap queries on a fixed kind go through a grid, which is rebuilt when a query finds
 * it stale. The depth order is kept from call to call and repaired when it is asked for.
 */
#include "runtime/instances/world.hpp"

#include <algorithm>
#include <limits>

#include "runtime/fatal_error.hpp"

namespace rt {

// The three references are kept, so what they refer to must outlive the world. `by_kind_` gets its
// full size here and does not grow later.
World::World(const KindTable& kinds, const Atlas& atlas, const RigLibrary& rigs)
    : kinds_(kinds), atlas_(atlas), rigs_(rigs), by_kind_(kinds.size()) {}

// Goes up one level only: an instance is listed under its own kind and the direct parent, not
// under a grandparent.
template <class Visit>
void World::for_lists_of(const Instance& instance, Visit&& visit) {
    visit(by_kind_[static_cast<std::size_t>(instance.kind())]);
    if (const auto parent = instance.traits().parent) visit(by_kind_[static_cast<std::size_t>(*parent)]);
}

Instance& World::add(Kind kind, Vec2 at, std::optional<int> depth, int id) {
    const KindInfo& info = kinds_[kind];
    if (info.make == nullptr) throw FatalError(std::string(info.name) + " cannot be created");

    std::unique_ptr<Instance> made = info.make(*this);
    Instance& instance = *instances_.emplace_back(std::move(made));
    // Traits and kind must be set before for_lists_of() runs below, as it reads both to pick the
    // lists.
    instance.traits_ = &info;
    instance.kind_ = kind;
    instance.id_ = id != 0 ? id : next_id_++;
    instance.serial_ = next_serial_++;
    instance.move_to(at);
    instance.depth = depth.value_or(info.depth);
    instance.visible = info.visible;
    instance.mask = info.mask;
    if (info.sprite) instance.set_sprite(info.sprite);
    if (info.rig) instance.set_rig(info.rig);

    for_lists_of(instance, [&](Members& list) { list.instances.push_back(&instance); });
    reindex(instance);
    return instance;
}

// The handler runs last, when the instance is already placed and listed. It may create others:
// `instances_` can then move its pointers, but not the instances they own, so the reference stays
// good.
Instance& World::create(Kind kind, Vec2 at, std::optional<int> depth) {
    Instance& instance = add(kind, at, depth);
    instance.create();
    return instance;
}

void World::create_if_missing(Kind kind) {
    if (!exists(kind)) create(kind);
}

// Leaves the instance in all lists until sweep(), so loops that go by index, such as each(), can
// carry on while a handler ends instances. Only `Ending::destroyed` runs the destroy handler; the
// clean-up runs either way.
void World::remove(Instance& instance, Ending ending) {
    if (instance.destroyed_) return;
    // Set before the handlers run, so that one which ends the same instance again returns at once
    // above.
    instance.destroyed_ = true;
    if (ending == Ending::destroyed) instance.on_destroy();
    instance.clean_up();
    instance.deactivate();
    destroyed_.push_back(&instance);
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the world through its instances.
void World::destroy_all(Kind kind) {
    each(kind, [](Instance& instance) { instance.destroy(); });
}

void World::deactivate_all_but(const Instance& spared) {
    for (const auto& instance : instances_) {
        if (instance.get() != &spared) instance->deactivate();
    }
}

void World::activate_all() {
    for (const auto& instance : instances_) instance->activate();
}

// The instances are freed last, because every step before that still follows raw pointers to them.
void World::sweep() {
    if (destroyed_.empty()) return;
    const auto is_destroyed = [](const auto& instance) { return instance->destroyed_; };

    for (const Instance* instance : destroyed_) {
        for_lists_of(*instance, [&](Members& list) { std::erase_if(list.instances, is_destroyed); });
        reindex(*instance);
    }
    destroyed_.clear();
    // Only instances that had reached `depth_order_` are subtracted. One created and destroyed
    // since the last in_depth_order() was not counted yet, so the count still matches the front of
    // `instances_`.
    depth_ordered_ -= std::erase_if(depth_order_, is_destroyed);
    std::erase_if(instances_, is_destroyed);
}

// The size is read anew on each turn, so what a clean-up handler adds is ended too, unless it
// persists.
void World::clear_room(bool persistent_too) {
    // By index, since a clean-up handler may add to the list.
    for (std::size_t i = 0; i < instances_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (persistent_too || !instances_[i]->traits().persistent) remove(*instances_[i], Ending::room_ended);
    }
    // Sweeping comes first, so that only the survivors are activated.
    sweep();
    activate_all();
}

const std::vector<Instance*>& World::in_depth_order() {
    for (; depth_ordered_ < instances_.size(); ++depth_ordered_)
        depth_order_.push_back(instances_[depth_ordered_].get());

    // An insertion sort, because from one step to the next nearly everything stays where it is.
    const auto behind = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->serial_ < b->serial_;
    };
    const auto begin = depth_order_.begin();
    const auto end = depth_order_.end();
    // Everything before `stray` is in order; the rotation moves it back to its place there, and
    // the search goes on. Depths 5, 3, 4 stop at the 4, which moves in front of the 3 to give 5,
    // 4, 3.
    for (auto stray = std::is_sorted_until(begin, end, behind); stray != end;
         stray = std::is_sorted_until(stray, end, behind)) {
        std::rotate(std::upper_bound(begin, stray, *stray, behind), stray, stray + 1);
    }
    return depth_order_;
}

// The size of the list would be too high, since it includes inactive instances and those awaiting
// sweep().
int World::count(Kind kind) const {
    return static_cast<int>(std::ranges::count_if(members(kind).instances, &Instance::exists));
}

// An equal distance does not replace the best so far, so the older instance wins a tie: of
// distances 5, 3, 3 the second is kept. Null when the kind has no active instance.
Instance* World::nearest(Vec2 point, Kind kind) const {
    Instance* best = nullptr;
    double best_distance = std::numeric_limits<double>::infinity();
    each(kind, [&](Instance& instance) {
        const double away = distance(point, instance.position());
        if (away >= best_distance) return;
        best = &instance;
        best_distance = away;
    });
    return best;
}

Instance* World::placed(int id) const {
    const auto found = std::ranges::find(instances_, id, &Instance::id);
    return found != instances_.end() && (*found)->exists() ? found->get() : nullptr;
}

std::vector<Instance*> World::all() const {
    std::vector<Instance*> active;
    for (const auto& instance : instances_) {
        if (instance->exists()) active.push_back(instance.get());
    }
    return active;
}

// Only marks the grids of the kind and its parent. The next query rebuilds, so many calls in a row
// cost one rebuild.
void World::reindex(const Instance& instance) {
    for_lists_of(instance, [](Members& list) { list.grid_stale = true; });
}

template <class Visit>
void World::visit_overlapping(const Shape& shape, Kind kind, const Instance* except, Visit&& visit) const {
    // The cheap test of the bounding boxes comes before the exact one. Activity is checked here at
    // each query and not when the grid is built, so deactivating an instance leaves the grid
    // valid.
    const auto test = [&](Instance& instance) {
        if (&instance == except || !instance.exists() || instance.mask.empty()) return;
        if (instance.bbox().overlaps(shape.bounds()) && shape.overlaps(instance.shape())) visit(instance);
    };

    const Members& list = members(kind);
    if (!kinds_[kind].fixed) {
        for (Instance* instance : list.instances) test(*instance);
        return;
    }
    if (list.grid_stale) {
        list.grid.clear();
        for (Instance* instance : list.instances) list.grid.insert(*instance, instance->bbox());
        list.grid_stale = false;
    }
    list.grid.visit(shape.bounds(), test);
}

// Compares serials instead of taking the first hit, because a grid need not visit in creation
// order.
Instance* World::first_in(const Shape& shape, Kind kind, const Instance* except) const {
    Instance* oldest = nullptr;
    visit_overlapping(shape, kind, except, [&](Instance& instance) {
        if (oldest == nullptr || instance.serial_ < oldest->serial_) oldest = &instance;
    });
    return oldest;
}

std::vector<Instance*> World::all_in(const Shape& shape, Kind kind, const Instance* except) const {
    std::vector<Instance*> met;
    visit_overlapping(shape, kind, except, [&](Instance& instance) { met.push_back(&instance); });
    // Serials are unique, so sorting by them restores creation order and also puts repeated visits
    // to one instance side by side, where `unique` can drop them.
    std::ranges::sort(met, {}, &Instance::serial_);
    met.erase(std::unique(met.begin(), met.end()), met.end());
    return met;
}

}  // namespace rt
