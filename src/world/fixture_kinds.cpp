#include "frame/catalogue.hpp"
#include "world/hazards/hatch.hpp"

namespace vk {

void add_fixture_kinds(Catalogue& kinds) {
    kinds.add<o_hatch>({.depth = layer::Instances});
}

}  // namespace vk
