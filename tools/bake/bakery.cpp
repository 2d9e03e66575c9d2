/*
 * Bakes areas of art into atlas, rig and name files and copies the shaders, doing again only the
 * rendering and baking whose sources have changed. An area is a folder name found under art or
 * rigs; areas run in parallel, each going from sources to cut sheets, to rigs, to outputs. Cache
 * records, one per sheet and one per area, hold a fingerprint and the result made with it. The
 * names from areas and shaders are checked together at the end.
 */
#include "bake/bakery.hpp"

#include <algorithm>
#include <regex>
#include <set>

#include <fmt/core.h>

#include "bake/names.hpp"
#include "bake/pages.hpp"
#include "bake/parallel.hpp"
#include "bake/rig_builder.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/atlas_file.hpp"

namespace bake {
namespace {

template <class T>
void append(std::vector<T>& all, std::vector<T> more) {
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Chained over several files, each result seeds the next, so a change to one path, one text or
// their order alters the last.
std::size_t fingerprint(std::size_t seed, const SourceFile& source) {
    return std::hash<std::string>{}(std::to_string(seed) + source.path.string() + source.text);
}

/// What `make` returned when it last ran with this fingerprint, or else what it returns now.
template <class Make, class T = std::invoke_result_t<Make>>
T cached(const fs::path& file, std::size_t fingerprint, const Make& make) {
    // The fingerprint stands first in a record, so the value is read only if it matches. A missing
    // or unreadable record counts as not made. A failure in `make` lies outside this try, so it
    // reaches the caller and no record is written.
    try {
        rt::BakedReader reader(file);
        std::size_t stored = 0;
        reader(stored);
        if (T value; stored == fingerprint) {
            reader(value);
            return value;
        }
    } catch (const rt::FatalError&) {
        // Not made before.
    }
    // A failure may leave the outputs half changed, so that going back to the old source must bake again too.
    fs::remove(file);
    T value = make();
    write_baked(file, fingerprint, value);
    return value;
}

/// Removes the files in `folder` whose name, up to its first dot, is `stale`.
void remove_files(const fs::path& folder, const auto& stale) {
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        // "forest.trees.sprites" and "forest.rigs" both belong to "forest".
        if (stale(name.substr(0, name.find('.')))) fs::remove(entry.path());
    }
}

/// Whether an area's atlas, every page that it names and the area's rigs are all in `folder`.
bool whole(const fs::path& folder, const std::string& area) {
    rt::AtlasFile atlas;
    try {
        rt::BakedReader(folder / (area + ".atlas"))(atlas);
    } catch (const rt::FatalError&) {
        return false;
    }
    return fs::exists(folder / (area + ".rigs")) &&
           std::ranges::all_of(atlas.pages, [&](const auto& page) { return fs::exists(folder / page.file); });
}

class Bakery {
public:
    Bakery(const Folders& folders, std::size_t version) : folders_(folders), version_(version) {}

    int run() {
        const std::set<std::string> known = find_areas();
        for (const fs::path& folder : {folders_.baked / "art", folders_.generated / "art", folders_.cache}) {
            // What was made for areas that no longer exist goes first, cached records included.
            remove_files(folder, [&](const std::string& area) { return !known.contains(area); });
        }

        const std::vector<std::string> areas(known.begin(), known.end());
        std::vector<std::vector<Name>> names(areas.size());
        // Each task writes to its own element of a vector whose size is fixed, so no lock is
        // needed.
        in_parallel(areas.size(), [&](std::size_t i) { names[i] = update_area(areas[i]); });

        std::vector<Name> all = bake_shaders();
        for (auto& of_area : names) append(all, std::move(of_area));
        check_names(all);
        return sheets_rendered_;
    }

private:
    struct Area {
        std::string name;
        std::vector<SourceFile> sprite_sheets;
        std::vector<SourceFile> piece_sheets;
        std::vector<SourceFile> rigs;
    };

    std::set<std::string> find_areas() const {
        // A set, because an area may have a folder under both parents; it also gives the areas a
        // fixed order.
        std::set<std::string> areas;
        for (const fs::path& parent : {folders_.assets / "art", folders_.assets / "rigs"}) {
            if (!fs::exists(parent)) continue;
            for (const auto& entry : fs::directory_iterator(parent)) {
                if (entry.is_directory()) areas.insert(entry.path().filename());
            }
        }
        return areas;
    }

    std::vector<Name> update_area(const std::string& name) {
        const Area area{name, read_sources(folders_.assets / "art" / name, ".svg"),
                        read_sources(folders_.assets / "rigs" / name, ".svg"),
                        read_sources(folders_.assets / "rigs" / name, ".json")};
        std::size_t print = version_;
        for (const auto* sources : {&area.sprite_sheets, &area.piece_sheets, &area.rigs}) {
            for (const SourceFile& source : *sources) print = fingerprint(print, source);
        }
        const fs::path record = folders_.cache / (name + ".names");
        // The fingerprint knows nothing of the outputs. If a baked file is gone, dropping the
        // record forces a bake; the records of single sheets stay, so unchanged sheets need not be
        // rendered again.
        if (!whole(folders_.baked / "art", name)) fs::remove(record);

        auto names = cached(record, print, [&] { return bake_area(area); });
        // Done on a cache hit too, so a header that was deleted comes back.
        write_if_changed(folders_.generated / "art" / (name + ".hpp"), header_for(names));
        return names;
    }

    std::vector<CutSprite> cut_sheets(const Area& area, const std::vector<SourceFile>& sheets, SheetKind kind) {
        std::vector<CutSprite> sprites;
        for (const SourceFile& sheet : sheets) {
            // The kind is part of the name, as an area may have sheets of the same name under art
            // and rigs. The record depends on this sheet and the version alone, so a change to one
            // sheet leaves the others cached.
            const auto record = fmt::format("{}.{}.{}", area.name, sheet.path.stem().string(),
                                            kind == SheetKind::sprites ? "sprites" : "pieces");
            append(sprites, cached(folders_.cache / record, fingerprint(version_, sheet), [&] {
                       // Runs only when the cache misses. Areas count from several threads, hence
                       // the atomic.
                       ++sheets_rendered_;
                       return cut_sheet(sheet, kind);
                   }));
        }
        return sprites;
    }

    std::vector<Name> bake_area(const Area& area) {
        std::vector<CutSprite> sprites = cut_sheets(area, area.sprite_sheets, SheetKind::sprites);
        append(sprites, cut_sheets(area, area.piece_sheets, SheetKind::pieces));
        std::vector<Name> names;
        names.reserve(sprites.size());
        for (const CutSprite& cut : sprites) names.push_back({"SpriteId", "", cut.sprite.name, cut.where});

        const Pieces pieces = index_pieces(sprites);
        std::vector<rt::Rig> rigs;
        for (const SourceFile& file : area.rigs) {
            BuiltRig built = build_rig(file, area.rigs, pieces);
            rigs.push_back(std::move(built.rig));
            append(names, std::move(built.names));
        }

        // The old outputs go only after the rigs have been built, so an error in a rig leaves them
        // in place. The area's record, already removed by cached(), makes the next run bake again.
        remove_files(folders_.baked / "art", [&](const std::string& name) { return name == area.name; });
        write_atlas(folders_.baked / "art", area.name, sprites);
        write_baked(folders_.baked / "art" / (area.name + ".rigs"), rigs);
        return names;
    }

    std::vector<Name> bake_shaders() const {
        // Passes over qualifiers and type and captures the name: "uniform lowp vec4 tint;" gives
        // tint and "uniform float glow[4];" gives glow.
        const std::regex uniform(R"(\buniform\s+(?:\w+\s+)+(\w+)\s*[;\[])");
        const fs::path sources = folders_.assets / "shaders";
        const fs::path copies = folders_.baked / "shaders";
        // Copies are rewritten only when they change: the build takes one newer than its last bake for a reason to
        // bake again.
        fs::create_directories(copies);
        for (const auto& copy : fs::directory_iterator(copies)) {
            if (!fs::exists(sources / copy.path().filename())) fs::remove_all(copy.path());
        }
        if (fs::exists(sources)) {
            for (const auto& source : fs::directory_iterator(sources)) {
                write_if_changed(copies / source.path().filename(), rt::read_file(source.path()));
            }
        }

        std::vector<Name> names;
        for (const SourceFile& shader : read_sources(sources, ".frag")) {
            names.push_back({"ShaderId", "", shader.path.stem(), shader.where(0)});
            for (std::sregex_iterator match(shader.text.begin(), shader.text.end(), uniform), end; match != end;
                 ++match) {
                // A uniform that several shaders declare is listed once for each of them.
                names.push_back({"UniformId", "uniform", match->str(1), shader.where(match->position())});
            }
        }
        write_if_changed(folders_.generated / "shaders.hpp", header_for(names));
        return names;
    }

    const Folders& folders_;
    std::size_t version_;
    std::atomic<int> sheets_rendered_ = 0;
};

}  // namespace

// A new `version` changes every fingerprint, so everything cached is made again. The result is 0
// when all sheets came from the cache.
int bake_all(const Folders& folders, std::size_t version) {
    return Bakery(folders, version).run();
}

}  // namespace bake
