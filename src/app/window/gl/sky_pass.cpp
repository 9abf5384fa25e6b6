#include "app/window/gl/sky_pass.h"

namespace rm::app {
namespace {

// One triangle that covers the screen, made from the vertex number (no buffer). The far-plane
// point is linear across the screen before its divide, so each pixel gets it interpolated.
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFar;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vFar = uInverseViewProjection * vec4(p, 1.0, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec4 vFar;
uniform vec3 uCamera;
uniform vec3 uHorizon;
uniform vec3 uTop;
out vec4 fragColor;
void main() {
    vec3 dir = vFar.xyz / vFar.w - uCamera;
    float up = smoothstep(-0.02, 0.55, dir.y * inversesqrt(dot(dir, dir)));
    fragColor = vec4(mix(uHorizon, uTop, up), 1.0);
}
)";

}  // namespace

SkyPass::~SkyPass() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Init(std::string& error) {
    if (!program_.Build("sky", kSkyVertex, kSkyFragment, error)) return false;
    inverseViewProjection_ = program_.Uniform("uInverseViewProjection");
    camera_ = program_.Uniform("uCamera");
    horizon_ = program_.Uniform("uHorizon");
    top_ = program_.Uniform("uTop");
    glGenVertexArrays(1, &vao_);  // core profile draws need one bound, even an empty one
    return true;
}

void SkyPass::Draw(const DrawList& list) {
    // On the far plane, tested but not written: pixels a mesh has covered are skipped before
    // their colour is worked out.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    program_.Use();
    program_.Set(inverseViewProjection_, glm::inverse(list.projection * list.view));
    program_.Set(camera_, list.cameraPosition);
    program_.Set(horizon_, list.clearColor);
    program_.Set(top_, list.skyTop);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace rm::app
