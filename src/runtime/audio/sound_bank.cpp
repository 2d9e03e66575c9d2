/*
 * Reads the text index of baked sounds and keeps each sound under the id made from its name.
 * Lookups return references into the map, which the mixer holds on to while voices play.
 */
#include "runtime/audio/sound_bank.hpp"

#include <sstream>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace rt {

SoundBank::SoundBank(const std::vector<Sound>& sounds) {
    // When two sounds give the same id, emplace keeps the first.
    for (const Sound& sound : sounds) sounds_.emplace(SoundId::named(sound.name), sound);
}

SoundBank SoundBank::load(const std::filesystem::path& baked) {
    const std::filesystem::path folder = baked / "sounds";
    const std::filesystem::path index_file = folder / "index.txt";
    std::istringstream index(read_file(index_file));

    std::vector<Sound> sounds;
    for (std::string line; std::getline(index, line);) {
        Sound& sound = sounds.emplace_back();
        std::string group;
        std::string file;
        // Fields are split at white space, so names and files cannot contain any, and a blank line
        // counts as broken.
        if (!(std::istringstream(line) >> sound.name >> group >> sound.seconds >> file) || sound.seconds <= 0) {
            throw FatalError(index_file.string() + " has a broken line: " + line);
        }
        // Any group word other than "music" means effects.
        sound.group = group == "music" ? SoundGroup::music : SoundGroup::effects;
        sound.file = folder / file;
        if (!exists(sound.file)) throw FatalError("the sound " + sound.file.string() + " is missing");
    }
    return SoundBank(sounds);
}

const Sound& SoundBank::operator[](SoundId id) const {
    const auto found = sounds_.find(id);
    if (found == sounds_.end()) throw FatalError("the baked sounds are not those that the game was built with");
    return found->second;
}

}  // namespace rt
