#pragma once
// ShaderProgram: a linked GLSL program (written as 330 core; see gl_api.h) and its uniform
// locations.

#include "app/window/gl/gl_api.h"

#include <string>

#include "platform/math/math.h"

namespace rm::app {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links; on failure returns false with ERROR holding NAME and the GL log.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    void Set(GLint location, const Mat4& m) const;
    void Set(GLint location, const Vec3& v) const { glUniform3f(location, v.x, v.y, v.z); }
    void Set(GLint location, const Color& c) const { glUniform3f(location, c.r, c.g, c.b); }
    void Set(GLint location, int i) const { glUniform1i(location, i); }

private:
    GLuint program_ = 0;
};

}  // namespace rm::app
