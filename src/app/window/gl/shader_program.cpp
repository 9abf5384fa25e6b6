/*
 * Compiles a vertex and a fragment source, links them and hands back the driver's log when a step
 * fails. Each source passes through ForThisGl on its way to the driver. The program name is 0
 * until Build reaches linking and again after a failed link, which tells the destructor whether
 * there is anything to delete.
 */
#include "app/window/gl/shader_program.h"

#include <glm/gtc/type_ptr.hpp>

namespace rm::app {
namespace {

/// SOURCE as the driver takes it. Shaders are written in GLSL 330 core; OpenGL ES 3.0 reads the
/// same language under its own version line, with default precisions for the fragment stage.
std::string ForThisGl(const char* source) {
    std::string text = source;
#if defined(RAILMAG_GLES)
    static const std::string desktop = "#version 330 core";
    if (text.compare(0, desktop.size(), desktop) == 0)
        text.replace(0, desktop.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                     "precision mediump sampler2D;");
#endif
    return text;
}

GLuint Compile(GLenum stage, const char* source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    const std::string text = ForThisGl(source);
    const char* lines = text.c_str();
    glShaderSource(shader, 1, &lines, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char why[2048] = {};
        glGetShaderInfoLog(shader, sizeof why, nullptr, why);
        log = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + why;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource,
                          const char* fragmentSource, std::string& error) {
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    // Skipped when the vertex stage failed, so the log keeps that first error.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource, log) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        error = "shader '" + name + "' does not compile: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[2048] = {};
        glGetProgramInfoLog(program_, sizeof text, nullptr, text);
        error = "shader '" + name + "' does not link: " + text;
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Set(GLint location, const Mat4& m) const {
    // glm stores matrices by column as GL expects, hence no transpose. The value goes to the
    // program in use, so call Use first.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace rm::app
