/*
 * Cuts an SVG sheet into sprites and renders them. Sheet parses the document, indexes ids and
 * styles, checks settings and links, and then describes each sprite, once plain and once per skin,
 * as an Outline with a stand-alone drawing for every frame. cut_sheet renders the outlines in
 * parallel and afterwards drops the skinned ones that came out the same as their plain sprite.
 * Errors in the sheet are reported as SourceError with the place of the element.
 */
#include "bake/sheet.hpp"

#include <array>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "bake/parallel.hpp"
#include "runtime/steps.hpp"

namespace bake {
namespace {

using Node = pugi::xml_node;

// Used when neither the sprite nor the root of its sheet gives a data-density.
constexpr double world_density = 0.67;
// A new setting for sprites has to be listed here too, or check refuses it.
constexpr std::array sprite_settings{"data-box", "data-mask", "data-fps", "data-density", "data-tile", "data-border"};

// Reads items parted by white space and stops at the first that does not parse. That one is still
// appended, so "1 2 x" gives three numbers with whole set to false, and whole must be looked at
// before the values.
template <class T>
std::vector<T> split(const char* text, bool* whole = nullptr) {
    std::istringstream stream(text);
    std::vector<T> items;
    bool read_all = true;
    for (T item; read_all && !(stream >> std::ws).eof(); items.push_back(item)) read_all = !(stream >> item).fail();
    if (whole != nullptr) *whole = read_all;
    return items;
}

void visit(Node node, const auto& visitor) {
    visitor(node);
    for (Node child : node.children()) visit(child, visitor);
}

// Looks for a whole word in the class list: "frame big" counts, "frames" does not.
bool is_frame(Node node) {
    return std::ranges::count(split<std::string>(node.attribute("class").value()), "frame") > 0;
}

std::string markup(Node node) {
    std::ostringstream stream;
    node.print(stream, "", pugi::format_raw);
    return stream.str();
}

rt::Rect painted_area(const std::vector<Picture>& pictures) {
    rt::Rect all;
    for (const Picture& picture : pictures) all = joined(all, picture.paint);
    return all;
}

/// A sprite as its sheet describes it.
struct Outline {
    CutSprite cut;
    std::optional<rt::Rect> box;
    std::optional<rt::Rect> mask;
    std::vector<Drawing> frames;
};

class Sheet {
public:
    Sheet(const SourceFile& source, SheetKind kind) : source_(source), kind_(kind) {
        const auto parsed = document_.load_buffer(source.text.data(), source.text.size());
        if (!parsed) throw SourceError(source.where(parsed.offset), parsed.description());
        root_ = document_.document_element();
        // Two passes, because a link may point to an element further down: every id must be known
        // before the first link is checked.
        visit(root_, [this](Node node) { index(node); });
        visit(root_, [this](Node node) { check(node); });
    }

    // A plain sprite comes directly before its skins, and cut_sheet relies on that. On a sheet of
    // kind sprites there are no skins, since check refuses data-skins there.
    std::vector<Outline> outlines() const {
        std::vector<Outline> all;
        for (Node node : root_.children()) {
            if (!is_sprite(node)) continue;
            all.push_back(outline(node, ""));
            for (const auto& skin : split<std::string>(root_.attribute("data-skins").value())) {
                all.push_back(outline(node, skin));
            }
        }
        return all;
    }

private:
    std::string where(Node node) const { return source_.where(node.offset_debug()); }

    bool is_sprite(Node node) const {
        const std::string_view id = node.attribute("id").value();
        if (node.parent() != root_) return false;
        return kind_ == SheetKind::sprites ? id.starts_with("sp_") : !id.empty() && node.name() == std::string("g");
    }

    void index(Node node) {
        // Drops the transform that places a sprite or frame on the sheet, so moving it about there
        // does not change its picture.
        if (is_sprite(node) || (is_frame(node) && is_sprite(node.parent()))) node.remove_attribute("transform");
        if (node.name() == std::string_view("style")) styles_ += markup(node);

        const std::string id = node.attribute("id").value();
        if (id.empty()) return;
        if (const auto [first, fresh] = by_id_.emplace(id, node); !fresh) {
            throw SourceError(where(node), fmt::format("the id {} is already used at {}", id, where(first->second)));
        }
    }

    bool takes_setting(Node node, std::string_view name) const {
        if (node == root_) return name == "data-density" || (name == "data-skins" && kind_ == SheetKind::pieces);
        return is_sprite(node) && std::ranges::count(sprite_settings, name) > 0;
    }

    /// librsvg passes over all of these in silence.
    void check(Node node) const {
        for (const auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string value = attribute.value();
            if (name.starts_with("data-") && !takes_setting(node, name)) {
                throw SourceError(where(node), fmt::format("{} means nothing here", name));
            }
            // An href must name an id on this sheet, so one that leads to another file is refused
            // as well.
            const bool links = name.ends_with("href") || value.starts_with("url(#");
            if (links && linked_from(value).empty()) {
                throw SourceError(where(node), fmt::format("{} is not on this sheet", value));
            }
        }
    }

    // An absent attribute gives nothing and leaves the default to the caller, while a malformed
    // one is an error.
    std::optional<std::vector<double>> numbers(Node node, const char* name, std::size_t count) const {
        const auto attribute = node.attribute(name);
        if (!attribute) return {};
        bool whole = false;
        auto values = split<double>(attribute.value(), &whole);
        if (!whole || values.size() != count) {
            throw SourceError(where(node), fmt::format("{} takes {} number(s)", name, count));
        }
        return values;
    }

    double amount(Node node, const char* name, double otherwise) const {
        const auto values = numbers(node, name, 1);
        if (values && values->front() < 0) throw SourceError(where(node), fmt::format("{} is negative", name));
        return values ? values->front() : otherwise;
    }

    std::optional<rt::Rect> rectangle(Node node, const char* name) const {
        const auto values = numbers(node, name, 4);
        if (!values) return {};
        const auto area = rt::Rect::sized({values->at(0), values->at(1)}, {values->at(2), values->at(3)});
        if (area.empty()) throw SourceError(where(node), fmt::format("{} is x, y, width and height", name));
        return area;
    }

    /// The elements that `text` names by "#id".
    std::vector<Node> linked_from(std::string_view text) const {
        std::vector<Node> nodes;
        // Works on attribute values as well as on whole markup: "url(#glow)" yields glow, and a
        // colour such as #ff8a2b is passed over unless it is also an id. If nothing ends the id,
        // substr stops at the end of the text.
        for (auto hash = text.find('#'); hash != std::string_view::npos; hash = text.find('#', hash + 1)) {
            const auto end = text.find_first_of("\"'); ", hash);
            const auto found = by_id_.find(text.substr(hash + 1, end - hash - 1));
            if (found != by_id_.end()) nodes.push_back(found->second);
        }
        return nodes;
    }

    void gather_definitions(std::string_view text, std::set<Node>& seen, std::string& definitions) const {
        for (Node node : linked_from(text)) {
            // Each element is taken once, which also ends the recursion when definitions link in a
            // circle. A shape filled by a gradient brings in the gradient too.
            if (!seen.insert(node).second) continue;
            const std::string definition = markup(node);
            definitions += definition;
            gather_definitions(definition, seen, definitions);
        }
    }

    /// The sprite with only one of its frames, and no more of the sheet than that needs: parsing is most of the cost.
    std::string content(Node sprite, Node frame) const {
        pugi::xml_document copy;
        // Works on a copy, so the sheet stays whole for the next frame. The children go back in
        // their old order, which keeps what lies over and under the frame. A null frame matches no
        // child, and so the sprite is taken without frames.
        Node shown = copy.append_copy(sprite);
        shown.remove_children();
        for (Node child : sprite.children()) {
            if (child == frame || !is_frame(child)) shown.append_copy(child);
        }
        const std::string body = markup(shown);
        std::set<Node> seen;
        std::string definitions;
        // The styles are searched as well, since a rule can link to a gradient or filter that the
        // body does not mention.
        gather_definitions(styles_ + body, seen, definitions);
        return fmt::format("{}<defs>{}</defs>{}", styles_, definitions, body);
    }

    /// What sprites inherit from the root, such as `color`, and the class by which style rules know a skin.
    std::string root_attributes(const std::string& skin) const {
        constexpr std::array own{"width", "height", "viewBox", "preserveAspectRatio", "overflow", "class"};
        // Root class night and skin red give "night skin-red". The plain sprite gets "skin-" with
        // nothing after it.
        std::string text = fmt::format(R"(class="{} skin-{}")", root_.attribute("class").value(), skin);
        for (const auto attribute : root_.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "xmlns" || name == "xmlns:xlink" || std::ranges::count(own, name) > 0) continue;
            text += fmt::format(R"( {}="{}")", name, attribute.value());
        }
        return text;
    }

    Drawing blank_drawing(Node node, const std::string& skin) const {
        const std::string_view tile = node.attribute("data-tile").value();
        Drawing drawing{.root_attributes = root_attributes(skin),
                        .density = amount(node, "data-density", amount(root_, "data-density", world_density)),
                        .box = rectangle(node, "data-box"),
                        .tiles_x = tile == "x" || tile == "xy",
                        .tiles_y = tile == "y" || tile == "xy"};
        if (drawing.density == 0) throw SourceError(where(node), "data-density is 0");
        // Any other text, such as "yx", sets neither flag and is refused here.
        if (!tile.empty() && !((drawing.tiles_x || drawing.tiles_y) && drawing.box)) {
            throw SourceError(where(node), "data-tile is x, y or xy, and needs a data-box");
        }
        return drawing;
    }

    Outline outline(Node node, const std::string& skin) const {
        // These are the names that find_sprite in the rig builder puts together: head in wolf.svg
        // with skin red becomes wolf/head@red.
        std::string name = node.attribute("id").value();
        if (kind_ == SheetKind::pieces) name = source_.path.stem().string() + "/" + name;
        if (!skin.empty()) name += "@" + skin;

        Drawing drawing = blank_drawing(node, skin);
        // data-fps counts frames per second and is stored per step: at 60 steps a second, 12 would
        // become 0.2. Without it the value is 0.
        Outline result{.cut = {.sprite = {.name = name,
                                          .frames_per_step = amount(node, "data-fps", 0) / rt::steps_per_second,
                                          .border = amount(node, "data-border", 0)},
                               .where = where(node)},
                       .box = drawing.box,
                       .mask = rectangle(node, "data-mask")};

        std::vector<Node> frames;
        std::copy_if(node.begin(), node.end(), std::back_inserter(frames), is_frame);
        // A sprite without frames gets one null node, so the loop below still makes one drawing.
        if (frames.empty()) frames.emplace_back();
        for (Node frame : frames) {
            drawing.content = content(node, frame);
            result.frames.push_back(drawing);
        }
        return result;
    }

    const SourceFile& source_;
    SheetKind kind_;
    // Owns the nodes to which root_ and by_id_ are mere handles. Outlines hold text and numbers
    // instead, so they can outlive the sheet, as they do in cut_sheet.
    pugi::xml_document document_;
    Node root_;
    std::string styles_;
    std::map<std::string, Node, std::less<>> by_id_;
};

// Changes nothing but its own outline, which lets cut_sheet run many at once. The errors of
// rasterise know no place, so the name and place of the sprite are added here.
void render(Outline& outline) {
    CutSprite& cut = outline.cut;
    try {
        for (const Drawing& frame : outline.frames) cut.pictures.push_back(rasterise(frame));
    } catch (const std::runtime_error& error) {
        throw SourceError(cut.where, cut.sprite.name + ": " + error.what());
    }
    // Without a data-box the box goes around the paint of all frames together, so it is the same
    // for each of them. The mask falls back to that box.
    cut.sprite.box = outline.box.value_or(painted_area(cut.pictures));
    cut.sprite.mask = outline.mask.value_or(cut.sprite.box);
}

}  // namespace

std::vector<CutSprite> cut_sheet(const SourceFile& sheet, SheetKind kind) {
    std::vector<Outline> outlines = Sheet(sheet, kind).outlines();
    in_parallel(outlines.size(), [&](std::size_t i) { render(outlines[i]); });

    std::vector<CutSprite> sprites;
    // An index and not a pointer, because sprites moves its elements as it grows.
    std::size_t plain = 0;
    for (Outline& outline : outlines) {
        const bool skinned = outline.cut.sprite.name.find('@') != std::string::npos;
        if (!skinned) plain = sprites.size();
        // A skin is dropped when the pictures of all its frames equal the plain ones, and
        // find_sprite then falls back to the plain piece. The comparison has to come before the
        // move, which empties the outline.
        if (!skinned || outline.cut.pictures != sprites[plain].pictures) sprites.push_back(std::move(outline.cut));
    }
    return sprites;
}

}  // namespace bake
