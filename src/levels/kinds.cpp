#include "frame/catalogue.hpp"

namespace vk {

void add_level_kinds(Catalogue& /*kinds*/) {}

}  // namespace vk
