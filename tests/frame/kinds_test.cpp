#include <gmock/gmock.h>

#include "frame/content.hpp"
#include "rehearsal/rehearsal.hpp"

namespace vk {
namespace {

TEST(Kinds, EveryOneHasAClass) {
    const KindTable& kinds = baked_content().blueprint.kinds;
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        const auto& info = kinds[static_cast<Kind>(kind)];
        EXPECT_NE(info.make, nullptr) << info.name;
    }
}

}  // namespace
}  // namespace vk
