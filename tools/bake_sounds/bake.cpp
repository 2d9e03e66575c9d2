/*
 * Brings the folder of baked sounds in line with the scores, rendering only what neither that
 * folder nor the cache holds. A sound's file name contains a hash of its document, so comparing
 * the names present with the names wanted shows what is out of date. New sounds are rendered into
 * the cache first and then copied over, and the index is written from the finished copies.
 */
#include "bake_sounds/bake.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/files.hpp"
#include "bake/parallel.hpp"
#include "bake_sounds/render.hpp"
#include "bake_sounds/score.hpp"
#include "runtime/id.hpp"

namespace sound_bake {
namespace fs = std::filesystem;
namespace {

/// Raise this with any change to mastering or encoding, so that no cache serves what the old code made.
constexpr int recipe = 3;

std::string ogg_name(const Score& score) {
    return fmt::format("{}.{}-{:016x}.ogg", score.name, recipe, std::hash<std::string>{}(score.document));
}

void render_in_parallel(std::vector<const Score*> scores, const fs::path& cache) {
    // The longest first, so that none of them is left to run alone at the end.
    std::ranges::sort(scores, std::greater{}, &Score::loop_seconds);

    // Each job writes only to its own place, so no lock is needed. Holding the errors back lets
    // the other scores finish, and one run reports every refusal.
    std::vector<std::string> refusals(scores.size());
    bake::in_parallel(scores.size(), [&](std::size_t job) {
        try {
            render(*scores[job], cache / ogg_name(*scores[job]));
        } catch (const std::exception& error) {
            refusals[job] = scores[job]->file.string() + ": " + error.what();
        }
    });
    std::erase(refusals, "");
    if (!refusals.empty()) throw std::runtime_error(fmt::to_string(fmt::join(refusals, "\n")));
}

std::string header_of(const std::vector<Score>& scores) {
    std::string text =
        "// Generated from assets/sounds and assets/music.\n#pragma once\n\n#include \"runtime/id.hpp\"\n\n"
        "namespace vk {\n\n";
    for (const Score& score : scores) {
        // The name becomes a C++ identifier, and the hash is padded to eight hex digits after the
        // 0x.
        text += fmt::format("inline constexpr rt::SoundId {}{{{:#010x}}};  ///< {}\n", score.name,
                            rt::SoundId::named(score.name).hash, score.purpose);
    }
    return text + "\n}  // namespace vk\n";
}

std::string index_of(const std::vector<Score>& scores, const fs::path& folder) {
    std::string text;
    for (const Score& score : scores) {
        const std::string file = ogg_name(score);
        // The length is read from the baked file itself, so all the copies must be in place before
        // this runs.
        text += fmt::format("{} {} {:.6f} {}\n", score.name, score.music ? "music" : "effects",
                            seconds_of(folder / file), file);
    }
    return text;
}

std::set<std::string> names_in(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder)) names.insert(file.filename());
    return names;
}

}  // namespace

int bake_all(const Folders& folders) {
    const std::vector<Score> scores = read_scores(folders.assets);
    bake::write_if_changed(folders.generated / "sounds.hpp", header_of(scores));

    const fs::path folder = folders.baked / "sounds";
    create_directories(folder);
    const std::set<std::string> present = names_in(folder);
    // The index counts as a wanted file, so a folder without it is never taken for up to date.
    std::set<std::string> wanted{"index.txt"};
    std::vector<const Score*> to_copy;
    std::vector<const Score*> to_render;
    for (const Score& score : scores) {
        const std::string file = ogg_name(score);
        wanted.insert(file);
        if (present.contains(file)) continue;
        to_copy.push_back(&score);
        if (!exists(folders.cache / file)) to_render.push_back(&score);
    }
    if (present == wanted) return 0;

    // Throws if any score is refused, before anything in the baked folder has been touched.
    render_in_parallel(to_render, folders.cache);

    // The index goes first and comes back last, so that a bake that is cut short never looks finished.
    remove(folder / "index.txt");
    for (const std::string& file : present) {
        // This also clears a half-made "copying" left by a bake that was cut short, which would
        // otherwise make copy_file() fail.
        if (!wanted.contains(file)) remove(folder / file);
    }
    for (const Score* score : to_copy) {
        // Copying under another name and then renaming means that a file with a wanted name is
        // always whole.
        copy_file(folders.cache / ogg_name(*score), folder / "copying");
        rename(folder / "copying", folder / ogg_name(*score));
    }
    bake::write_if_changed(folder / "index.txt", index_of(scores, folder));
    // Sounds that were merely copied from the cache are not counted.
    return static_cast<int>(to_render.size());
}

}  // namespace sound_bake
