#include "frame/catalogue.hpp"

namespace vk {

void add_world_kinds(Catalogue& /*kinds*/) {}

}  // namespace vk
