#include "frame/catalogue.hpp"
#include "interface/interface.hpp"
#include "interface/notification.hpp"

namespace vk {

void add_interface_kinds(Catalogue& kinds) {
    kinds.add<o_interface>({.depth = layer::Interface, .persistent = true});
    kinds.add<o_notification>({.depth = layer::Prompts});
}

}  // namespace vk
