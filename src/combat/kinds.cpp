#include "combat/feedback.hpp"
#include "frame/catalogue.hpp"

namespace vk {

void add_combat_kinds(Catalogue& kinds) {
    kinds.add<o_fx_feedback>({.depth = layer::Interface});
}

}  // namespace vk
