// Builds each room that it is given, so that an unknown kind or setting, or a link to nothing, fails the build.
#include <iostream>

#include "rehearsal/rehearsal.hpp"
#include "rehearsal/words.hpp"

namespace {

void check(const std::string& file) {
    rt::RoomLayout layout = rt::RoomLayout::load(file);
    const vk::RoomInfo* info = vk::find_room(layout.name);
    if (info == nullptr) throw vk::BadWords(file + ": the room table has no room of this name");

    vk::Rehearsal play;
    play.game.replace_room(info->room, std::move(layout));
    play.enter(info->room);
}

}  // namespace

int main(int argc, char** argv) {
    // A room's chatter as it starts, such as the advert service's greeting, is no finding: only faults are printed.
    std::clog.rdbuf(nullptr);
    int status = 0;
    for (vk::Words files(argc, argv); !files.empty();) {
        try {
            check(files.word());
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            status = 1;
        }
    }
    return status;
}
