#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "runtime/geometry.hpp"
#include "runtime/graphics/look.hpp"
#include "runtime/id.hpp"

// Places in a picture are shares of its size: (0, 0) is its top-left corner and (1, 1) its bottom-right one.
// So a list does not depend on the window that shows it.
namespace rt {

constexpr Rect whole_picture{0, 0, 1, 1};

/// Red, green, blue and opacity, the first three multiplied by the last.
using Tint = std::array<std::uint8_t, 4>;

/// Adds nothing to whatever it is laid on. Read as one word, as comparing the array would call `memcmp`.
constexpr bool invisible(const Tint& tint) {
    return std::bit_cast<std::uint32_t>(tint) == 0;
}

struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Tint tint{};
    float edge = 0;  ///< Text only: the value of the distance field at which the ink ends.
};

/// Top left, top right, bottom left, bottom right.
using Quad = std::array<Vertex, 4>;

struct Uniform {
    UniformId id;
    std::array<float, 4> values{};

    bool operator==(const Uniform&) const = default;
};

/// What one shader is given. Unused entries have the empty id.
using Uniforms = std::array<Uniform, 8>;

/// Where a quad's pixels come from.
struct Source {
    enum Type { solid, page, text, surface };

    Type type = solid;
    int index = 0;  ///< Of the atlas page or of the surface.

    bool operator==(const Source&) const = default;
};

/// Everything that quads must have in common to share a draw call.
struct Material {
    Source source;
    Blend blend = Blend::normal;
    ShaderId shader;
    int uniforms = 0;  ///< Index into `Picture::uniforms`, if there is a shader.
    Rect clip = whole_picture;

    bool operator==(const Material&) const = default;
};

/// Consecutive quads of one material.
struct Batch {
    Material material;
    int first = 0;
    int count = 0;
    Rect bounds;
};

/// A background and all that has been drawn on it since. Clearing keeps the buffers.
struct Picture {
    Colour background = black;
    double background_alpha = 0;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::vector<Uniforms> uniforms;

    void clear(Colour colour, double alpha);
    void add(const Material& material, const Quad& quad, const Rect& bounds);
    /// The index under which a material finds these values.
    int keep(const Uniforms& values);
    bool shows(Source source) const;
};

/// A surface holds the way to draw its picture, not the pixels, so it does not matter which frames get rendered.
struct Surface {
    Picture picture;
    Vec2 size;
    double sharpness = 1;
    bool in_use = false;
    int owner = -1;              ///< The snapshot that this is a private copy for.
    std::uint64_t revision = 0;  ///< Changes with the picture, so a renderer knows when its pixels are stale.
};

/// One frame: the world on the screen surface, and the GUI layer over it.
struct DrawList {
    static constexpr int screen = 0;

    std::vector<Surface> surfaces = std::vector<Surface>(1);
    Picture gui;
    Vec2 gui_size{1, 1};

    const Picture& world() const { return surfaces[screen].picture; }
};

}  // namespace rt
