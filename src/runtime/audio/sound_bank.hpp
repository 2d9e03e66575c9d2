#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/id.hpp"

namespace rt {

enum class SoundGroup { music, effects };

struct Sound {
    std::string name;
    SoundGroup group = SoundGroup::effects;
    double seconds = 0;
    std::filesystem::path file;
};

/// The name, length and group of every baked sound.
class SoundBank {
public:
    explicit SoundBank(const std::vector<Sound>& sounds = {});

    /// Reads what the bake wrote under `baked`. Throws `FatalError`.
    static SoundBank load(const std::filesystem::path& baked);

    /// Throws `FatalError` for a sound that was not baked.
    const Sound& operator[](SoundId id) const;

private:
    std::unordered_map<SoundId, Sound> sounds_;
};

}  // namespace rt
