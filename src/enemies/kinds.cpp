#include "frame/catalogue.hpp"

namespace vk {

void add_enemy_kinds(Catalogue& /*kinds*/) {}

}  // namespace vk
