#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/collision/shape.hpp"
#include "runtime/collision/spatial_grid.hpp"
#include "runtime/instances/instance.hpp"
#include "runtime/instances/kind_table.hpp"

namespace rt {

class Atlas;
class RigLibrary;

/// Owns the instances and answers questions about them. Queries see only active instances, and where several would do
/// they give the one created first. A class names its kind in a constant `object_index`.
class World {
public:
    World(const KindTable& kinds, const Atlas& atlas, const RigLibrary& rigs);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    virtual ~World() = default;

    const KindTable& kinds() const { return kinds_; }
    const Atlas& atlas() const { return atlas_; }
    const RigLibrary& rigs() const { return rigs_; }

    /// Runs the create handler at once. The instance joins the step from its next phase.
    Instance& create(Kind kind, Vec2 at = {}, std::optional<int> depth = {});
    template <class T>
    T& create(Vec2 at = {}, std::optional<int> depth = {}) {
        return static_cast<T&>(create(T::object_index, at, depth));
    }
    void create_if_missing(Kind kind);
    void destroy_all(Kind kind);
    void deactivate_all_but(const Instance& spared);
    void activate_all();

    bool exists(Kind kind) const { return first(kind) != nullptr; }
    int count(Kind kind) const;
    Instance* first(Kind kind) const {
        for (Instance* instance : members(kind).instances) {
            if (instance->exists()) return instance;
        }
        return nullptr;
    }
    Instance* nearest(Vec2 point, Kind kind) const;
    /// The instance that the room placed with this identifier.
    Instance* placed(int id) const;
    std::vector<Instance*> all() const;

    template <class T>
    T* first() const {
        return static_cast<T*>(first(T::object_index));
    }
    template <class T>
    T* nearest(Vec2 point) const {
        return static_cast<T*>(nearest(point, T::object_index));
    }
    template <class T>
    T* placed(int id) const {
        return dynamic_cast<T*>(placed(id));
    }

    /// Visits the instances of a kind. `visit` may create and destroy; those that it creates are not visited.
    template <class T = Instance, class Visit>
    void each(Kind kind, Visit&& visit) const {
        const std::vector<Instance*>& instances = members(kind).instances;
        const std::size_t count = instances.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (instances[i]->exists()) visit(static_cast<T&>(*instances[i]));
        }
    }
    template <class T, class Visit>
    void each(Visit&& visit) const {
        each<T>(T::object_index, visit);
    }

    Instance* first_in(const Shape& shape, Kind kind, const Instance* except = nullptr) const;
    std::vector<Instance*> all_in(const Shape& shape, Kind kind, const Instance* except = nullptr) const;
    Instance* collision_point(Vec2 point, Kind kind) const { return first_in(Shape(point), kind); }
    Instance* collision_line(Vec2 from, Vec2 to, Kind kind) const { return first_in(Shape::line(from, to), kind); }
    Instance* collision_rectangle(const Rect& area, Kind kind) const {
        return first_in(Shape(Rect::between(area.corner(), {area.right, area.bottom})), kind);
    }
    /// To be called after moving or stretching an instance of a fixed kind that a query may already have seen.
    void reindex(const Instance& instance);

protected:
    enum class Ending { destroyed, room_ended };

    /// Adds an instance without running its create handler. `id` 0 takes the next free one.
    Instance& add(Kind kind, Vec2 at, std::optional<int> depth, int id = 0);
    void remove(Instance& instance, Ending ending);
    /// Frees what was destroyed. Only between phases, when no handler holds a reference.
    void sweep();
    /// Ends the instances that do not persist, or all of them.
    void clear_room(bool persistent_too = false);

    /// One phase: the active instances that were there when it began, in creation order.
    template <class Visit>
    void for_active(Visit&& visit) {
        const std::size_t count = instances_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (instances_[i]->exists()) visit(*instances_[i]);
        }
    }
    void run_alarms() { for_active(std::mem_fn(&Instance::count_down_alarms)); }
    void run_animations() { for_active(std::mem_fn(&Instance::animate)); }
    /// Farthest first, and in creation order at one depth.
    const std::vector<Instance*>& in_depth_order();

private:
    friend class Instance;

    struct Members {
        std::vector<Instance*> instances;  ///< Of the kind and of its children.
        mutable SpatialGrid grid;          ///< Of a fixed kind; built by the first query after a change.
        mutable bool grid_stale = true;
    };

    const Members& members(Kind kind) const { return by_kind_[static_cast<std::size_t>(kind)]; }
    template <class Visit>
    void for_lists_of(const Instance& instance, Visit&& visit);
    template <class Visit>
    void visit_overlapping(const Shape& shape, Kind kind, const Instance* except, Visit&& visit) const;

    static constexpr int first_free_id = 1'000'000;  // above every identifier that a room gives

    const KindTable& kinds_;
    const Atlas& atlas_;
    const RigLibrary& rigs_;
    std::vector<std::unique_ptr<Instance>> instances_;
    std::vector<Members> by_kind_;
    std::vector<Instance*> depth_order_;
    std::size_t depth_ordered_ = 0;  ///< How many of `instances_` are in `depth_order_`.
    std::vector<Instance*> destroyed_;
    std::uint64_t next_serial_ = 0;
    int next_id_ = first_free_id;
};

}  // namespace rt
