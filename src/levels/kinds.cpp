#include "frame/catalogue.hpp"
#include "levels/scenery/room_scenery.hpp"

namespace vk {

void add_level_kinds(Catalogue& kinds) {
    kinds.add<o_scenery>();
    kinds.add<o_scenery_plane>();
}

}  // namespace vk
