/*
 * Loads the looks of rooms from a folder of JSON files. The common file is read first, because
 * themes may borrow its runs; each other file then becomes one theme, named after the file. Sprite
 * names are checked against the atlas while reading, so a wrong one stops the loading and not a
 * later draw. Errors thrown while parsing or reading entries come out as a FatalError that names
 * the file.
 */
#include "levels/scenery/theme.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"

namespace vk::scenery {
namespace {

using Json = nlohmann::json;

/// Those that the game's own rooms name.
constexpr std::array<std::string_view, 5> shipped_themes{"surface", "habitat", "factory", "reactor", "hive"};

// Drops the first character and reads the rest as hexadecimal, so "#ff8000" becomes 0xff8000. Text
// that does not start with a hexadecimal number after that makes `stoul` throw.
Colour colour_from(const Json& text) {
    return Colour::rgb(static_cast<std::uint32_t>(std::stoul(text.get<std::string>().substr(1), nullptr, 16)));
}

// Only a missing key gives no colour; one that is present but malformed still throws.
std::optional<Colour> optional_colour(const Json& json, const char* key) {
    if (!json.contains(key)) return std::nullopt;
    return colour_from(json[key]);
}

/// Reads one file's entries into `themes`. A theme may use the runs of any file read before it.
class Reader {
public:
    Reader(Themes& themes, const Atlas& atlas) : themes_(themes), atlas_(atlas) {}

    void read_common(const Json& json) {
        for (const auto& [name, entry] : json.at("vistas").items()) themes_.vistas[name] = vista(entry);
        // Entries come in order of name, so a run can borrow only from those that sort before it:
        // "b" may be like "a", but not the other way round.
        for (const auto& [name, entry] : json.at("runs").items()) themes_.runs[name] = run(entry);
        for (const auto& [name, entry] : json.at("blights").items()) themes_.blights[name] = clutter(entry);
        for (const auto& [name, entry] : json.at("glows").items()) themes_.glows[name] = glow(name, entry);
        for (const auto& [name, entry] : json.at("motions").items()) {
            // Called for its check alone: the name has to be a sprite in the atlas, though the
            // table is keyed by the text.
            sprite(name);
            for (const Json& part : entry) themes_.motions[name].push_back(motion(part));
        }
    }

    // Members read with `at` are required and throw when missing. The names in "bays" are not
    // checked here, since a bay may name a vista as well as a wall; they are looked up when a room
    // uses the theme.
    Theme theme(const Json& json) const {
        Theme theme{
            .bays = json.at("bays").get<std::vector<std::string>>(),
            .stripe = optional_colour(json, "stripe"),
            .pillar = run(json.at("pillar")),
            .beam = run(json.at("beam")),
            .rib = optional_sprite(json, "rib"),
            .window = sprite(json.at("window")),
            .clutter = clutter(json.at("clutter")),
            .trims = trims(json.at("trims")),
            .ledge = run(json.at("ledge")),
            .hanger = optional_sprite(json, "hanger"),
            .mass = sprite(json.at("mass")),
            .mass_colour = colour_from(json.at("mass_colour")),
            .buried = sprites(json, "buried"),
            .front_standing = sprites(json, "front_standing"),
            .front_hanging = sprites(json, "front_hanging"),
        };
        for (const auto& [name, wall] : json.at("walls").items()) {
            theme.walls[name] = {sprites(wall, "plain"), sprites(wall, "fancy"), sprites(wall, "dado")};
        }
        for (const Json& colour : json.at("colours")) theme.colours.push_back(colour_from(colour));
        for (const Json& pipe : json.at("pipes")) theme.pipes.push_back(run(pipe));
        return theme;
    }

private:
    // Turns a name into an id and refuses one that the atlas lacks.
    SpriteId sprite(const Json& json) const {
        const auto name = json.get<std::string>();
        const SpriteId id = SpriteId::named(name);
        if (atlas_.find(id) == nullptr) throw std::invalid_argument("there is no sprite '" + name + "'");
        return id;
    }

    SpriteId optional_sprite(const Json& json, const char* key) const {
        // A default id stands for no sprite, which is what the terrain tests before it places a
        // hazard.
        return json.contains(key) ? sprite(json[key]) : SpriteId{};
    }

    Sprites sprites(const Json& json, const char* key) const {
        Sprites list;
        // A missing key counts as an empty list, so leaving one out is no error here, even for
        // lists that the terrain later takes an entry from.
        for (const Json& name : json.value(key, Json::array())) list.push_back(sprite(name));
        return list;
    }

    /// Written out, or borrowed from a named run and perhaps given another colour.
    RunStyle run(const Json& json) const {
        // With "like", the tiles and the end come from the named run, and any written beside it
        // are ignored. An unknown name makes `at` throw.
        RunStyle style = json.contains("like") ? themes_.runs.at(json["like"].get<std::string>())
                                               : RunStyle{sprites(json, "tiles"), optional_sprite(json, "end")};
        if (const auto colour = optional_colour(json, "colour")) style.colour = colour;
        return style;
    }

    Clutter clutter(const Json& json) const {
        // Filled by position, so the order must follow the members of the struct. The lists are of
        // one type, and the compiler would not notice two of them swapped.
        return {sprites(json, "standing"), sprites(json, "hanging"), sprites(json, "mounted"),
                sprites(json, "features"), sprites(json, "wear"),    sprites(json, "grime")};
    }

    Trims trims(const Json& json) const {
        // By position again, in the order in which the struct declares its members.
        return {sprites(json, "floor"),         sprites(json, "underfloor"), sprites(json, "side"),
                sprites(json, "ceiling"),       sprite(json.at("corner")),   sprite(json.at("joint")),
                optional_sprite(json, "hazard")};
    }

    Vista vista(const Json& json) const {
        Vista vista{.above = colour_from(json.at("above")),
                    .below = colour_from(json.at("below")),
                    .backdrop = sprite(json.at("backdrop")),
                    .snows = json.value("snows", false)};
        for (const Json& layer : json.at("layers")) {
            // "sprite" and "follow" are required of a layer, while its offset and spacing default
            // to 0.
            vista.layers.push_back({sprite(layer.at("sprite")),
                                    {layer.value("x", 0.0), layer.value("y", 0.0)},
                                    layer.at("follow").get<double>(),
                                    layer.value("spacing", 0.0)});
        }
        return vista;
    }

    Glow glow(const std::string& sprite_name, const Json& json) const {
        // Checked only so that a misspelt name is reported. The glow's centre is relative to that
        // sprite until a Site places it.
        sprite(sprite_name);
        const auto radius = json.at("radius").get<double>();
        return {{json.value("x", 0.0), json.value("y", 0.0)}, {radius, radius}, colour_from(json.at("colour")), 0.25};
    }

    Motion motion(const Json& json) const {
        // The names that a motion may use. Since the rest default silently, a misspelt one would
        // go unnoticed without this check, and a new member has to be added here as well as below.
        constexpr auto members =
            std::to_array<std::string_view>({"sprite", "x", "y", "scale", "colour", "blend", "behind", "alpha", "spin",
                                             "pulse", "flicker", "beat", "rise", "period", "phase"});
        for (const auto& [key, value] : json.items()) {
            if (std::ranges::find(members, key) == members.end()) throw std::invalid_argument("a motion has no " + key);
        }
        // One number scales both ways and a pair scales each: 1.5 gives (1.5, 1.5), and [2, 1]
        // gives (2, 1).
        const Json scale = json.value("scale", Json(1.0));
        const std::string blend = json.value("blend", "normal");
        if (blend != "normal" && blend != "add") throw std::invalid_argument("a blend is normal or add, not " + blend);
        return {.sprite = sprite(json.at("sprite")),
                .at = {json.value("x", 0.0), json.value("y", 0.0)},
                .scale = scale.is_array() ? Vec2{scale[0].get<double>(), scale[1].get<double>()}
                                          : Vec2{scale.get<double>(), scale.get<double>()},
                .colour = optional_colour(json, "colour").value_or(white),
                .shines = blend == "add",
                .behind = json.value("behind", false),
                .alpha = json.value("alpha", 1.0),
                .spin = json.value("spin", 0.0),
                .pulse = json.value("pulse", 0.0),
                .flicker = json.value("flicker", 0.0),
                .beat = json.value("beat", 0.0),
                .rise = json.value("rise", 0.0),
                .period = json.value("period", 120.0),
                .phase = json.value("phase", 0.0)};
    }

    Themes& themes_;
    const Atlas& atlas_;
};

/// What is wrong with the text, in words: the parser's own would tell a player nothing.
std::string damage(const Json::parse_error& error, const std::string& text) {
    // Text of nothing but blanks also fails to parse, but a line number would not help there.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "is empty";
    // The parser counts from 1, and one past the end where the text ran out.
    const auto read = static_cast<std::ptrdiff_t>(std::min<std::size_t>(error.byte, text.size()));
    const std::string line = std::to_string(1 + std::count(text.begin(), text.begin() + read, '\n'));
    return (error.byte > text.size() ? "is cut short at line " : "is damaged at line ") + line;
}

/// The library's words without the number that it puts before them.
std::string_view plainly(const std::exception& error) {
    // The result is a view into the exception's own text, so it must be used while the exception
    // lives. "[json.exception.out_of_range.403] key 'x' not found" becomes "key 'x' not found".
    const std::string_view said = error.what();
    const auto number_ends = said.starts_with("[json.exception.") ? said.find("] ") : std::string_view::npos;
    return number_ends == std::string_view::npos ? said : said.substr(number_ends + 2);
}

template <class Use>
void read_json(const std::filesystem::path& file, Use use) {
    // Read outside the `try`, so an error from reading the file passes on unchanged and is not
    // reported as damage.
    const std::string text = rt::read_file(file);
    try {
        // `use` runs inside the `try` too, so what the Reader throws over a bad entry also gets
        // the file's name.
        use(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::parse_error& error) {
        throw FatalError(file.string() + " " + damage(error, text));
    } catch (const std::exception& error) {
        throw FatalError(file.string() + " is damaged: " + std::string(plainly(error)));
    }
}

}  // namespace

Themes Themes::load(const std::filesystem::path& folder, const Atlas& atlas) {
    Themes all;
    // The reader fills `all` through a reference, so the runs from the common file are there when
    // the themes look them up.
    Reader reader(all, atlas);
    const std::filesystem::path common = folder / "common.json";
    read_json(common, [&](const Json& json) { reader.read_common(json); });
    // Those that the game's rooms name are asked for by name, so that a missing one is named too.
    std::set<std::filesystem::path> files;
    // A set, so a theme that is both listed here and found in the folder is read once.
    for (const std::string_view theme : shipped_themes) files.insert(folder / (std::string(theme) + ".json"));
    std::ranges::copy(rt::files_in(folder, ".json"), std::inserter(files, files.end()));
    // The common file lies in the same folder but has no theme's members, so reading it as one
    // would fail.
    files.erase(common);
    for (const std::filesystem::path& file : files) {
        // The stem is the name that rooms use: "hive.json" becomes "hive".
        read_json(file, [&](const Json& json) { all.themes[file.stem().string()] = reader.theme(json); });
    }
    return all;
}

// Scales each channel so that 0xd6, which is 214, becomes 255. 107 becomes 127, rounded down, and
// 230 would become 274 and is held at 255, since a larger number would wrap in eight bits.
Colour paint(Colour colour) {
    constexpr int neutral = 0xd6;
    const auto lifted = [](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / neutral, 255)); };
    return {lifted(colour.red), lifted(colour.green), lifted(colour.blue)};
}

}  // namespace vk::scenery
