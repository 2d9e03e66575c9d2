/*
 * Builds a rig from its source file and the SVG sheets it uses, then draws the chosen animations
 * as a grid of poses, one row to an animation. The options are first gathered into a request that
 * holds a dressed skeleton. Each row plays on a copy of that skeleton, and each pose is kept as a
 * list of pieces with its column and row. The drawing goes over these poses twice: once to find an
 * extent that fits them all, and once to paint.
 */
#include "bake/strip.hpp"

#include <sstream>

#include <fmt/core.h>

#include "bake/easel.hpp"
#include "bake/rig_builder.hpp"
#include "bake/rig_source.hpp"
#include "runtime/animation/skeleton.hpp"

namespace bake {
namespace {

constexpr double strip_width = 1900;

// An empty text gives no numbers, but an empty item between two commas makes std::stod throw,
// which draw_strip() reports as a bad option.
std::vector<double> comma_numbers(const std::string& text) {
    std::vector<double> numbers;
    std::istringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) numbers.push_back(std::stod(item));
    return numbers;
}

struct Request {
    // Carries the skin, attachments, bones and under= animation that all rows share. take_shots()
    // plays each row on a copy, so no row inherits the pose of the one before.
    rt::Skeleton dressed;
    std::vector<std::string> animations;
    // When at= fills this, it takes the place of the even spread and `frames` is ignored.
    std::vector<double> steps;
    int track = 0;
    int frames = 8;
    double scale = 0;

    void take(const std::string& option) {
        const std::size_t mark = option.find_first_of("=@");
        if (mark == std::string::npos) {
            if (dressed.frame_count(rt::AnimationId::named(option)) > 0) animations.push_back(option);
            return;
        }

        const std::string name = option.substr(0, mark);
        const std::string value = option.substr(mark + 1);
        if (option[mark] == '@') {
            const auto place = comma_numbers(value);
            // at() throws when fewer than three numbers are given; a fourth would be ignored.
            dressed.set_bone(rt::BoneId::named(name), {place.at(0), place.at(1), place.at(2)});
        } else if (name == "under") {
            dressed.play(rt::AnimationId::named(value));
            track = 1;
        } else if (name == "skin") {
            dressed.set_skin(rt::SkinId::named(value));
        } else if (name == "frames") {
            frames = std::max(1, std::stoi(value));
        } else if (name == "at") {
            steps = comma_numbers(value);
        } else if (name == "scale") {
            scale = std::stod(value);
        } else {
            // Whatever is not a known word is taken for a slot, so a slot named like one of the
            // words above cannot be reached.
            dressed.set_attachment(rt::SlotId::named(name),
                                   value.empty() ? rt::AttachmentId{} : rt::AttachmentId::named(value));
        }
    }

    std::vector<double> steps_of(int length) const {
        if (!steps.empty()) return steps;
        const int count = std::min(frames, length);
        std::vector<double> spread;
        spread.reserve(std::max(count, 0));
        // The test for the first step also keeps a single frame from dividing by zero.
        for (int i = 0; i < count; ++i) spread.push_back(i == 0 ? 0 : i * length / (count - 1));
        return spread;
    }
};

struct Shot {
    std::string label;
    rt::Vec2 cell;  ///< Column and row.
    std::vector<rt::PosedPiece> pieces;
};

std::vector<Shot> take_shots(const Request& request) {
    std::vector<Shot> shots;
    rt::Vec2 cell;
    for (const std::string& animation : request.animations) {
        rt::Skeleton skeleton = request.dressed;
        skeleton.restart(rt::AnimationId::named(animation), request.track);
        for (const double step : request.steps_of(skeleton.frame_count(request.track))) {
            skeleton.set_frame(step, request.track);
            rt::Skeleton::PieceBuffer buffer;
            // The pieces are copied into the shot because the buffer lasts for one step only.
            const auto pieces = skeleton.pieces({}, buffer);
            shots.push_back({fmt::format("{} {}", animation, step), cell, {pieces.begin(), pieces.end()}});
            ++cell.x;
        }
        cell = {0, cell.y + 1};
    }
    return shots;
}

void draw_shots(const std::vector<Shot>& shots, const rt::Rig& rig, const Pieces& pieces, double scale,
                const fs::path& png) {
    const auto picture = [&](const rt::PosedPiece& piece) -> const Picture& {
        return pieces.at(piece.sprite)->pictures.front();
    };
    // One extent serves all the shots, so every cell has the same size and the poses can be
    // compared. It starts from the mask, which is outlined in each cell.
    rt::Rect extent = rig.mask;
    double columns = 0;
    for (const Shot& shot : shots) {
        for (const auto& piece : shot.pieces) extent = joined(extent, bounds(picture(piece).paint, piece.transform));
        columns = std::max(columns, shot.cell.x + 1);
    }
    extent = extent.grown(4);
    // Without a scale the widest row is fitted to the strip, but never enlarged: 8 columns of 475
    // give 1900 / 3800 = 0.5.
    if (scale <= 0) scale = std::min(1.0, strip_width / (columns * extent.width()));

    // The label's height is added after scaling, since the text does not shrink with the poses.
    const rt::Vec2 cell = extent.size() * scale + rt::Vec2{0, Easel::label_height};
    Easel easel({cell.x * columns, cell.y * (shots.back().cell.y + 1)});
    for (const Shot& shot : shots) {
        const rt::Vec2 corner{shot.cell.x * cell.x, shot.cell.y * cell.y + Easel::label_height};
        // Moves the extent's top left corner onto the cell's. With that corner at (-50, -100), a
        // scale of 0.5 and a cell corner of (0, 20), the rig's origin lands on (25, 70).
        const auto placement = rt::Transform::of(corner - extent.corner() * scale, scale, scale, 0);
        easel.label(corner + rt::Vec2{4, -4}, shot.label);
        easel.outline(rig.mask, placement, Easel::mask_colour);
        for (const auto& piece : shot.pieces) {
            easel.picture(picture(piece), placement * piece.transform, piece.colour, piece.alpha, piece.blend);
        }
        easel.cross(placement.origin);
    }
    easel.save(png);
}

}  // namespace

void draw_strip(const fs::path& rig_file, std::span<const std::string> options, const fs::path& png) {
    const SourceFile file = SourceFile::read(rig_file);
    const auto neighbours = read_sources(rig_file.parent_path(), ".json");
    const std::vector<std::string> used = read_rig(file, neighbours).sheets;
    std::vector<CutSprite> sprites;
    for (const SourceFile& sheet : read_sources(rig_file.parent_path(), ".svg")) {
        // Only sheets that the rig names, by file name without extension, are worth cutting.
        if (std::ranges::count(used, sheet.path.stem().string()) == 0) continue;
        std::ranges::move(cut_sheet(sheet, SheetKind::pieces), std::back_inserter(sprites));
    }
    const Pieces pieces = index_pieces(sprites);
    const BuiltRig built = build_rig(file, neighbours, pieces);

    Request request{rt::Skeleton(built.rig)};
    for (const std::string& option : options) {
        try {
            request.take(option);
        } catch (const std::exception&) {
            // Replaces errors such as a failed number conversion with one that quotes the option.
            throw std::runtime_error(fmt::format("{} means nothing to {}", option, built.rig.name));
        }
    }
    if (request.animations.empty()) {
        for (const Name& name : built.names) {
            if (name.scope == "anim") request.animations.push_back(name.text);
        }
    }
    draw_shots(take_shots(request), built.rig, pieces, request.scale, png);
}

}  // namespace bake
