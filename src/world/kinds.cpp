/*
 * Passes one catalogue through four registering functions, declared here by hand, so their
 * signatures must match the definitions.
 */
#include "frame/catalogue.hpp"

namespace vk {

void add_breakable_kinds(Catalogue& kinds);
void add_fixture_kinds(Catalogue& kinds);
void add_machine_kinds(Catalogue& kinds);
void add_lift_kinds(Catalogue& kinds);

void add_world_kinds(Catalogue& kinds) {
    add_breakable_kinds(kinds);
    add_fixture_kinds(kinds);
    add_machine_kinds(kinds);
    add_lift_kinds(kinds);
}

}  // namespace vk
