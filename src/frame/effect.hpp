#pragma once

#include "frame/object.hpp"
#include "runtime/graphics/particles.hpp"

namespace vk {

/// A burst of particles. It frees itself once they have died, it has nothing more to emit and its light is out.
class Effect : public Object {
public:
    using Object::Object;

    void end_step() override;
    void draw(Canvas& canvas) override;

protected:
    void emit(const ParticleType& type, int count, Vec2 offset = {});
    /// Whether there is more to come. An effect that emits late arms an alarm for it.
    virtual bool busy() const;

    ParticleSystem particles;
};

}  // namespace vk
