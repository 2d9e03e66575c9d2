/*
 * Reads a Tiled map into a `RoomLayout`. parse() turns the map and each object into a `Placement`
 * through `TmxReader`, add() sorts the objects into lists by type, and close_spaces() then
 * computes the solid rectangles as what the open spaces leave over. It has to come after the last
 * add(), since it works from the finished list of spaces. Errors carry the file and line, which
 * the reader derives from offsets in the text.
 */
#include "runtime/rooms/room_layout.hpp"

#include <algorithm>

#include <pugixml.hpp>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/rooms/settings.hpp"

namespace rt {
namespace {

/// Thick enough that nothing falls through it in one step.
constexpr double outer_wall = 1024;

// Holds no XML of its own, only the file name and the offsets of the line ends, so it can report a
// place even when the document fails to load.
class TmxReader {
public:
    TmxReader(std::string_view text, std::string file_name) : file_name_(std::move(file_name)) {
        for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
            line_ends_.push_back(static_cast<std::ptrdiff_t>(at));
        }
    }

    std::string where(std::ptrdiff_t offset) const {
        const auto line = std::ranges::lower_bound(line_ends_, offset) - line_ends_.begin() + 1;
        return file_name_ + ":" + std::to_string(line);
    }

    double number(pugi::xml_node node, const char* name) const {
        const pugi::xml_attribute attribute = node.attribute(name);
        // An absent attribute counts as 0, which gives point objects their zero size. One that is
        // present must be a number in full.
        if (!attribute) return 0;
        if (const auto value = parse_number(attribute.value())) return *value;
        throw FatalError(where(node.offset_debug()) + ": '" + name + "' is not a number");
    }

    Placement placement(pugi::xml_node node) const {
        Placement placement{
            // Tiled 1.9 alone calls the type a class.
            .type = node.attribute("type").as_string(node.attribute("class").as_string()),
            .name = node.attribute("name").as_string(),
            .group = node.parent().attribute("name").as_string(),
            .id = node.attribute("id").as_int(),
            .position = {number(node, "x"), number(node, "y")},
            .size = {number(node, "width"), number(node, "height")},
            .where = where(node.offset_debug()),
        };
        // Duplicates are kept, so that `Settings` can report the second one.
        for (const pugi::xml_node property : node.child("properties").children("property")) {
            placement.properties.push_back({property.attribute("name").value(), property.attribute("value").value()});
        }
        return placement;
    }

private:
    std::string file_name_;
    std::vector<std::ptrdiff_t> line_ends_;
};

/// The stretches of `band` that no hole covers. `holes` are sorted by their left edges.
std::vector<Rect> uncovered_in_band(const Rect& band, const std::vector<Rect>& holes) {
    std::vector<Rect> pieces;
    // `x` is how far the band is settled from the left. In a band from 0 to 100, holes 20 to 50
    // and 40 to 60 leave 0 to 20 and 60 to 100.
    double x = band.left;
    for (const Rect& hole : holes) {
        if (!hole.overlaps(band)) continue;
        if (hole.left > x) pieces.push_back({x, band.top, hole.left, band.bottom});
        // The maximum keeps a hole that ends inside an earlier, wider one from moving `x` back.
        x = std::max(x, hole.right);
    }
    if (x < band.right) pieces.push_back({x, band.top, band.right, band.bottom});
    return pieces;
}

}  // namespace

// Cuts the bounds into bands at every top and bottom edge of a hole. Within a band each hole then
// covers the full height or nothing, so only left and right edges matter. In bounds from 0 to 100
// both ways, a hole from 20 to 60 both ways gives cuts 0, 20, 60, 100 and four solids: one above,
// one below and one on each side.
std::vector<Rect> complement(const Rect& bounds, const std::vector<Rect>& holes) {
    std::vector<Rect> sorted = holes;
    std::ranges::sort(sorted, {}, &Rect::left);

    std::vector<double> cuts{bounds.top, bounds.bottom};
    for (const Rect& hole : holes) {
        // Clamping keeps a hole that reaches outside from adding bands beyond the bounds. The
        // repeated cuts it can cause are dropped below, as they would make bands without height.
        for (const double y : {hole.top, hole.bottom}) cuts.push_back(std::clamp(y, bounds.top, bounds.bottom));
    }
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<Rect> solids;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        for (const Rect& piece : uncovered_in_band({bounds.left, cuts[i - 1], bounds.right, cuts[i]}, sorted)) {
            // A piece right below a solid of the same width extends it, which keeps the number of
            // solids down. Exact comparison works because the edges are copied from the same
            // values, not calculated again.
            const auto above = std::ranges::find_if(solids, [&](const Rect& solid) {
                return solid.bottom == piece.top && solid.left == piece.left && solid.right == piece.right;
            });
            if (above == solids.end()) {
                solids.push_back(piece);
            } else {
                above->bottom = piece.bottom;
            }
        }
    }
    return solids;
}

void RoomLayout::add(Placement placement) {
    const std::string& type = placement.type;
    const bool fitting = type == "window" || type == "run";
    if ((type == "space" || fitting) && placement.area().empty()) {
        throw FatalError(placement.where + ": a " + type + " needs a width and a height");
    }
    // The list is chosen before the move, because `type` refers into the placement that is moved
    // away.
    auto& list = type == "space" ? spaces : type == "sprite" ? sprites : fitting ? fittings : objects;
    list.push_back(std::move(placement));
}

void RoomLayout::close_spaces() {
    // Without this, a room that has no spaces would become one single solid.
    if (spaces.empty()) return;
    std::vector<Rect> holes;
    for (const Placement& space : spaces) holes.push_back(space.area());
    solids = complement(Rect::sized({}, size).grown(outer_wall), holes);
}

RoomLayout RoomLayout::load(const std::filesystem::path& file) {
    return parse(read_file(file), file.string());
}

RoomLayout RoomLayout::parse(std::string_view tmx, const std::string& file_name) {
    const TmxReader reader(tmx, file_name);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(tmx.data(), tmx.size()); !result) {
        throw FatalError(reader.where(result.offset) + ": " + result.description());
    }
    const pugi::xml_node map = document.child("map");

    RoomLayout layout{.name = std::filesystem::path(file_name).stem().string(), .map = reader.placement(map)};
    // Tiled gives the size of a map in tiles: 40 tiles of 16 make 640.
    layout.size = {layout.map.size.x * reader.number(map, "tilewidth"),
                   layout.map.size.y * reader.number(map, "tileheight")};
    // A document without a map element ends here too, since its absent attributes count as 0.
    if (layout.size.x <= 0 || layout.size.y <= 0) throw FatalError(layout.map.where + ": the map has no size");

    for (const pugi::xml_node group : map.children("objectgroup")) {
        for (const pugi::xml_node object : group.children("object")) layout.add(reader.placement(object));
    }
    layout.close_spaces();
    return layout;
}

}  // namespace rt
