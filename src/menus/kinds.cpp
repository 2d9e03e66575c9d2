#include "frame/catalogue.hpp"

namespace vk {

void add_menu_kinds(Catalogue& /*kinds*/) {}

}  // namespace vk
