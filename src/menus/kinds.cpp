#include "frame/catalogue.hpp"

namespace vk {

void add_story_kinds(Catalogue& kinds);

void add_menu_kinds(Catalogue& kinds) {
    add_story_kinds(kinds);
}

}  // namespace vk
