#include "frame/catalogue.hpp"
#include "world/lifts/huge_lift.hpp"

namespace vk {

void add_world_kinds(Catalogue& kinds) {
    kinds.add_zone<o_elevator_huge>(Kind::o_elevator_huge);
}

}  // namespace vk
