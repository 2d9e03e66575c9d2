#pragma once

#include "hero/usable.hpp"

namespace vk {

/// A storage chest. Every one of them opens on the same store.
class o_container : public Usable {
public:
    static constexpr Kind object_index = Kind::o_container;
    using Usable::Usable;

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;

    void close();

    bool open = false;  ///< From the lid's first move until it has shut again.

private:
    bool offered() const;
    void light_up();
};

}  // namespace vk
