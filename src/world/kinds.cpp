#include "frame/catalogue.hpp"
#include "world/lifts/huge_lift.hpp"

namespace vk {

void add_breakable_kinds(Catalogue& kinds);
void add_fixture_kinds(Catalogue& kinds);
void add_machine_kinds(Catalogue& kinds);

void add_world_kinds(Catalogue& kinds) {
    add_breakable_kinds(kinds);
    add_fixture_kinds(kinds);
    add_machine_kinds(kinds);
    kinds.add_zone<o_elevator_huge>(Kind::o_elevator_huge);
}

}  // namespace vk
