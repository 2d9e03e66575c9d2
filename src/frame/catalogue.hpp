#pragma once

#include <memory>
#include <utility>

#include "frame/game.hpp"
#include "frame/layers.hpp"
#include "frame/object.hpp"

namespace vk {

/// The mask of solids, zones and triggers at scale 1.
constexpr Rect block_mask{-32, -32, 32, 32};

/// Where each folder's kinds.cpp ties its kinds to their classes, pictures and masks.
class Catalogue {
public:
    explicit Catalogue(KindTable& table) : table_(table) {}

    /// Name the kind where several share one class, which then tells them apart by `kind()`.
    template <class T>
    void add(Kind kind, const KindTraits& traits) {
        table_.define(kind, traits, [](World& world) -> std::unique_ptr<Instance> {
            return std::make_unique<T>(static_cast<Game&>(world));
        });
    }

    template <class T>
    void add(const KindTraits& traits = {}) {
        add<T>(T::object_index, traits);
    }

    /// An unseen block, for rooms to stretch over an area.
    template <class T = Object>
    void add_zone(Kind kind, KindTraits traits = {}) {
        if (traits.mask.empty()) traits.mask = block_mask;
        traits.depth = layer::Collision;
        traits.visible = false;
        add<T>(kind, traits);
    }

    /// A zone whose `collision` handler hears of the hero.
    template <class T>
    void add_trigger(Kind kind = T::object_index) {
        add_zone<T>(kind, {.touches = {Kind::o_player}});
    }

private:
    KindTable& table_;
};

}  // namespace vk
