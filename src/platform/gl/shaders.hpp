#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <GLES3/gl3.h>

#include "runtime/graphics/draw_list.hpp"

namespace platform::gl {

/// One shader, compiled for one type of source.
class Program {
public:
    /// Where the driver does not take a shader, with the first thing that it said about it.
    struct NotCompiled : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// `shade` is the text of a file in `assets/shaders/`. Throws `NotCompiled`.
    Program(const std::string& shade, rt::Source::Type source);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// A window's top row is its last, and a texture's is its first.
    void use(bool top_row_first) const;
    /// Those that are not given are 0.
    void set(const rt::Uniforms& uniforms) const;

private:
    struct Input {
        rt::UniformId id;
        GLint location = 0;
        GLenum type = 0;
    };

    void list_inputs();

    GLuint name_ = 0;
    GLint downward_ = 0;
    std::vector<Input> inputs_;
};

/// The plain shader and those in the baked `shaders` folder, each compiled when it is first drawn with. Throws
/// `FatalError`.
class Shaders {
public:
    explicit Shaders(const std::filesystem::path& baked);

    const Program& program(rt::ShaderId shader, rt::Source::Type source);

private:
    struct Shader {
        std::filesystem::path file;  ///< None for the plain shader.
        std::string text;
        std::map<rt::Source::Type, Program> programs;
    };

    std::filesystem::path folder_;
    std::unordered_map<rt::ShaderId, Shader> shaders_;
};

}  // namespace platform::gl
