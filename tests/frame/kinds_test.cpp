/*
 * Checks that each kind in the baked table has a function to make it, except o_enemy_parent, which
 * only groups others and must have none.
 */
#include <gmock/gmock.h>

#include "frame/content.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {
namespace {

TEST(Kinds, EveryOneHasAClass) {
    const KindTable& kinds = baked_content().blueprint.kinds;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const auto& info = kinds[static_cast<Kind>(kind)];
        const bool only_a_family = static_cast<Kind>(kind) == Kind::o_enemy_parent;
        EXPECT_EQ(info.make == nullptr, only_a_family) << info.name;
    }
}

}  // namespace
}  // namespace vk
