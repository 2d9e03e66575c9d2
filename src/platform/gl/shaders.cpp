/*
 * Builds GL programs by joining a `shade` text to a preamble and a `picture` function chosen by
 * the type of source. `Shaders` reads the texts at once but compiles a pair of shader and source
 * only when `program` is first asked for it, so a GL context must be current by then. A caller
 * takes the program, calls `use` and then `set`, because uniforms go to whichever program is
 * bound.
 */
#include "platform/gl/shaders.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/baked_file.hpp"
#include "runtime/fatal_error.hpp"
#include "runtime/graphics/typeface.hpp"

namespace platform::gl {
namespace {

// Places run from 0 to 1. With `vk_downward` at -1, a y of 0 becomes -1 * -1 = 1, GL's upper edge;
// with 1 it stays at -1, the framebuffer's first row.
constexpr const char* vertex_shader = R"(#version 300 es
layout(location = 0) in vec2 a_place;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_tint;
layout(location = 3) in float a_edge;
uniform float vk_downward;
out vec2 v_uv;
out vec4 v_tint;
out float v_edge;
void main() {
    v_uv = a_uv;
    v_tint = a_tint;
    v_edge = a_edge;
    gl_Position = vec4((a_place * 2.0 - 1.0) * vec2(1.0, vk_downward), 0.0, 1.0);
})";

// docs/shaders.md tells what a shader file may count on.
constexpr const char* preamble = R"(#version 300 es
precision highp float;
uniform sampler2D vk_texture;
in vec2 v_uv;
in vec4 v_tint;
in float v_edge;
out vec4 vk_pixel;
vec4 shade(vec2 uv);
void main() { vk_pixel = shade(v_uv); }
)";

constexpr const char* plain_shader = "vec4 shade(vec2 uv) { return picture(uv); }";

std::string picture_function(rt::Source::Type source) {
    using rt::Typeface;
    // How far the field falls from the outline to one texel away from it.
    constexpr double field_per_texel = Typeface::field_at(0) - Typeface::field_at(1 / Typeface::texels_per_em);
    switch (source) {
        case rt::Source::solid: return "vec4 picture(vec2 uv) { return v_tint; }";
        case rt::Source::page: return "vec4 picture(vec2 uv) { return texture(vk_texture, uv) * v_tint; }";
        case rt::Source::surface:
            // The colour is multiplied by its alpha only after filtering; a page's texels are used
            // as they come.
            return R"(vec4 picture(vec2 uv) {
                vec4 texel = texture(vk_texture, uv);
                return vec4(texel.rgb * texel.a, texel.a) * v_tint;
            })";
        case rt::Source::text:
            // The edge is smoothed over one pixel, however large the text is drawn.
            return "const float field_per_texel = 1.0 / " + std::to_string(std::lround(1 / field_per_texel)) + R"(.0;
            vec4 picture(vec2 uv) {
                float field_per_pixel = length(dFdy(v_uv) * vec2(textureSize(vk_texture, 0))) * field_per_texel;
                return v_tint * clamp((texture(vk_texture, uv).r - v_edge) / field_per_pixel + 0.5, 0.0, 1.0);
            })";
    }
    return {};
}

std::string first_complaint(GLuint object, void (*read_log)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 512> log{};
    read_log(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

/// Returns what is wrong with it, if anything.
std::string attach(GLuint program, GLenum stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* letters = text.c_str();
    glShaderSource(shader, 1, &letters, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::string complaint = compiled ? "" : first_complaint(shader, glGetShaderInfoLog);
    // Attached even when it did not compile: linking then fails, and the constructor has one place
    // to throw from.
    glAttachShader(program, shader);
    // Only marks the shader for deletion, since GL keeps it while it is attached to the program.
    glDeleteShader(shader);
    return complaint;
}

}  // namespace

Program::Program(const std::string& shade, rt::Source::Type source) : name_(glCreateProgram()) {
    std::string complaint = attach(name_, GL_VERTEX_SHADER, vertex_shader);
    complaint += attach(name_, GL_FRAGMENT_SHADER, preamble + picture_function(source) + "\n#line 1\n" + shade);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (complaint.empty()) complaint = first_complaint(name_, glGetProgramInfoLog);
        // The destructor does not run when the constructor throws, so the name is deleted here,
        // after its log is read.
        glDeleteProgram(name_);
        throw NotCompiled(complaint);
    }
    downward_ = glGetUniformLocation(name_, "vk_downward");
    list_inputs();
}

Program::~Program() {
    glDeleteProgram(name_);
}

// Lists the uniforms that the linked program really uses; one that the driver dropped as unused is
// not among them. Names that begin with `vk_` belong to the preamble and stay out of reach of
// `set`.
void Program::list_inputs() {
    GLint count = 0;
    glGetProgramiv(name_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name_, index, name.size(), nullptr, &size, &type, name.data());
        if (std::string_view(name.data()).starts_with("vk_")) continue;
        inputs_.push_back({rt::UniformId::named(name.data()), glGetUniformLocation(name_, name.data()), type});
    }
}

void Program::use(bool top_row_first) const {
    glUseProgram(name_);
    glUniform1f(downward_, top_row_first ? 1 : -1);
}

void Program::set(const rt::Uniforms& uniforms) const {
    for (const Input& input : inputs_) {
        const auto* given = std::ranges::find(uniforms, input.id, &rt::Uniform::id);
        // A program keeps its uniforms between draws, so one that is not given is overwritten, or
        // the last draw's value would show.
        const auto values = given == uniforms.end() ? rt::Uniform{}.values : given->values;
        switch (input.type) {
            case GL_FLOAT: glUniform1fv(input.location, 1, values.data()); break;
            case GL_FLOAT_VEC2: glUniform2fv(input.location, 1, values.data()); break;
            case GL_FLOAT_VEC3: glUniform3fv(input.location, 1, values.data()); break;
            case GL_FLOAT_VEC4: glUniform4fv(input.location, 1, values.data()); break;
            default: break;
        }
    }
}

Shaders::Shaders(const std::filesystem::path& baked) : folder_(baked / "shaders") {
    // The default id stands for the plain shader, and its empty path is how `program` tells it
    // from the others.
    shaders_[{}] = {{}, plain_shader};
    for (const auto& path : rt::files_in(folder_, ".frag")) {
        shaders_[rt::ShaderId::named(path.stem().string())] = {path, rt::read_file(path)};
    }
}

const Program& Shaders::program(rt::ShaderId shader, rt::Source::Type source) {
    const auto found = shaders_.find(shader);
    if (found == shaders_.end()) throw rt::FatalError("a shader is missing from " + folder_.string());
    auto& [file, text, programs] = found->second;
    try {
        // Compiles only when the source has no entry yet. If the constructor throws, nothing is
        // inserted. Map entries stay where they are, so the returned reference outlives later
        // additions.
        return programs.try_emplace(source, text, source).first->second;
    } catch (const Program::NotCompiled& complaint) {
        // This also ends the recursion below: if the plain shader fails too, its error is thrown
        // in place of the one that blames the file.
        if (file.empty()) {
            throw rt::FatalError(
                "the graphics driver cannot compile the game's shaders (" + std::string(complaint.what()) + ")",
                "Install or update the system's graphics drivers, then start the game again.");
        }
        // Where the driver takes the plain shader, it is the file that is likelier to blame, but either may be.
        program({}, source);
        throw rt::FatalError("the shader " + file.string() + " does not compile (" + complaint.what() +
                                 "): the file is damaged, or the graphics driver cannot take it",
                             "Build or install the game again, and if this comes back, install or update the "
                             "system's graphics drivers.");
    }
}

}  // namespace platform::gl
