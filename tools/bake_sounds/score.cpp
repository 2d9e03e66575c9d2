/*
 * Turns the `.sco` files of the music and sounds folders into complete Csound documents. The
 * `.orc` and `.inc` text of a folder is joined once into a `Studio` and then wrapped around each
 * of its scores. A malformed score throws, so the caller gets the full list or nothing. The clash
 * check runs last, over both folders together.
 */
#include "bake_sounds/score.hpp"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bake/files.hpp"
#include "runtime/id.hpp"

namespace sound_bake {
namespace fs = std::filesystem;
namespace {

/// What the scores of one folder share.
struct Studio {
    bool music;
    std::string orchestra;
    std::string macros;
    int ring_out_seconds;
};

[[noreturn]] void refuse(const fs::path& file, const std::string& why) {
    throw bake::SourceError(file, why);
}

// A missing folder counts as an empty one. Directory iteration promises no order, so without the
// sort the joined text could differ between machines.
std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!exists(folder)) return files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == extension) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

// The newline after each file keeps its last line from running into the first line of the next.
std::string joined(const std::vector<fs::path>& files) {
    std::string text;
    for (const fs::path& file : files) text += rt::read_file(file) + '\n';
    return text;
}

void read_declarations(std::string line, Score& score) {
    // With the commas gone, "; loudness -20, loop 8, stereo" splits at white space alone. The
    // semicolon must stand apart: ";loudness" would be refused as an unknown word.
    std::ranges::replace(line, ',', ' ');
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (word == "loudness") {
            words >> score.loudness;
        } else if (word == "loop") {
            if (!(words >> score.loop_seconds) || score.loop_seconds <= 0) refuse(score.file, "loop needs a length");
        } else if (word == "stereo") {
            score.stereo = true;
        } else if (word != ";") {
            refuse(score.file, "line 2 declares the unknown \"" + word + '"');
        }
    }
    if (score.loudness >= 0) refuse(score.file, "line 2 must declare a loudness, such as \"; loudness -20\"");
}

Score read_score(const fs::path& file, const Studio& studio) {
    Score score{.file = file, .name = file.stem(), .music = studio.music};
    if (!score.name.starts_with("snd_") ||
        score.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != std::string::npos) {
        refuse(file, "a sound's name is snd_ and then lower case letters, digits and underscores");
    }

    const std::string text = rt::read_file(file);
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || !line.starts_with("; ")) refuse(file, "line 1 must say what the sound is for");
    score.purpose = line.substr(2);
    std::getline(lines, line);
    read_declarations(line, score);

    // The seed gives each sound noise of its own, the same on every bake. The empty last section lets rooms ring out.
    const std::uint32_t seed = rt::SoundId::named(score.name).hash % 1'000'000 + 1;
    // The macros precede the score that may use them. `s` closes the score's own section, and `f 0
    // 10` keeps the next one alive for 10 seconds in music, 3 in sounds. The seed runs from 1 to
    // 1,000,000, because Csound takes a seed of 0 as a request to use the clock.
    score.document = fmt::format(
        "<CsoundSynthesizer>\n<CsInstruments>\nsr = 44100\nnchnls = 2\n0dbfs = 1\nseed {}\n{}</CsInstruments>\n"
        "<CsScore>\n{}{}\ns\nf 0 {}\ne\n</CsScore>\n</CsoundSynthesizer>\n",
        seed, studio.orchestra, studio.macros, text, studio.ring_out_seconds);
    return score;
}

void refuse_clashing_names(const std::vector<Score>& scores) {
    std::map<std::uint32_t, fs::path> taken;
    for (const Score& score : scores) {
        // `emplace` keeps the first file under a hash, so the error can name both. Two files of
        // one name in different subfolders clash here too.
        const auto [first, fresh] = taken.emplace(rt::SoundId::named(score.name).hash, score.file);
        if (!fresh) refuse(score.file, "has the same name or hash as " + first->second.string());
    }
}

}  // namespace

std::vector<Score> read_scores(const fs::path& assets) {
    std::vector<Score> scores;
    for (const bool music : {true, false}) {
        const fs::path folder = assets / (music ? "music" : "sounds");
        const Studio studio{.music = music,
                            .orchestra = joined(files_below(folder, ".orc")),
                            .macros = joined(files_below(folder, ".inc")),
                            .ring_out_seconds = music ? 10 : 3};
        for (const fs::path& file : files_below(folder, ".sco")) scores.push_back(read_score(file, studio));
    }
    std::ranges::sort(scores, {}, &Score::name);
    refuse_clashing_names(scores);
    return scores;
}

}  // namespace sound_bake
