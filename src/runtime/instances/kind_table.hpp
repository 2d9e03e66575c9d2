#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/id.hpp"

namespace rt {

class Instance;
class World;

/// The runtime only counts with kinds. The game defines this enumeration, from 0 up.
enum class Kind : std::uint16_t;

/// What every instance of a kind starts with. Name only what differs.
struct KindTraits {
    SpriteId sprite;
    RigId rig;
    Rect mask;           ///< From the origin. Left empty, it is the sprite's or the rig's.
    bool round = false;  ///< The mask is the ellipse inside that rectangle.
    int depth = 0;       ///< Used unless the creator or the room names a layer.
    bool visible = true;
    bool persistent = false;      ///< Outlives its room.
    bool fixed = false;           ///< Never moves, so queries find it through a grid. See `World::reindex`.
    bool watches_bounds = false;  ///< Gets `outside_view` and `outside_room`.
    std::optional<Kind> parent;   ///< Queries for the parent find this kind too.
    std::vector<Kind> touches;    ///< Gets `collision` with these, in this order.
};

struct KindInfo : KindTraits {
    using Factory = std::unique_ptr<Instance> (*)(World& world);

    std::string_view name;
    Factory make = nullptr;
};

class KindTable {
public:
    explicit KindTable(const std::vector<std::string_view>& names);

    void define(Kind kind, KindTraits traits, KindInfo::Factory make);

    const KindInfo& operator[](Kind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    std::optional<Kind> named(std::string_view name) const;
    std::size_t size() const { return kinds_.size(); }

private:
    std::vector<KindInfo> kinds_;
};

}  // namespace rt
