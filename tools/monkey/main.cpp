#include <iostream>

#include "monkey/monkey.hpp"
#include "monkey/save_abuse.hpp"
#include "rehearsal/words.hpp"

int main(int argc, char** argv) {
    try {
        vk::Words words(argc, argv);
        const std::string what = words.empty() ? "" : words.word();
        const auto abuse = what == "steps"   ? vk::romp_through_all_rooms
                           : what == "saves" ? vk::play_damaged_saves
                           : what == "kills" ? vk::kill_while_saving
                                             : throw vk::BadWords("usage: monkey steps|saves|kills COUNT [SEED]");
        const int count = words.whole();
        abuse(count, words.empty() ? 1 : words.whole());
        std::cout << count << ' ' << what << " survived\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "monkey: " << error.what() << '\n';
        return 1;
    }
}
