/*
 * Wraps the number of a GL object so that one wrapper at a time owns it and deletes it at its end;
 * 0 stands for none.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace platform::gl {

/// Owns one of GL's numbered objects.
template <void (*Create)(GLsizei, GLuint*), void (*Destroy)(GLsizei, const GLuint*)>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        // The old object passes to the other wrapper and is deleted with it, so assigning an empty
        // temporary frees it at once.
        std::swap(name_, other.name_);
        return *this;
    }
    ~Object() {
        if (name_ != 0) Destroy(1, &name_);
    }

    static Object create() {
        Object object;
        Create(1, &object.name_);
        return object;
    }

    explicit operator bool() const { return name_ != 0; }
    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
};

using Texture = Object<glGenTextures, glDeleteTextures>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace platform::gl
