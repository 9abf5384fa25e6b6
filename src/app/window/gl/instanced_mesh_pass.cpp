#include "app/window/gl/instanced_mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rm::app {
namespace {

// Attribute locations 3..6 hold the model matrix's columns, 7 the colour.
constexpr GLuint kModel = 3, kColor = 7;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat3 m = mat3(iModel);
    // The inverse transpose of rotation * scale, without an inverse: m * (n / scale^2).
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-12)));
    vColor = iColor;
    gl_Position = uViewProjection * (iModel * vec4(aPosition, 1.0));
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    fragColor = vec4(vColor.rgb * (ambient + uLightColor * diffuse), vColor.a);
}
)";

// The slot of each mesh, kept between frames so sorting does not allocate.
std::vector<std::size_t>& SlotScratch() {
    thread_local std::vector<std::size_t> scratch;
    return scratch;
}

}  // namespace

InstancedMeshPass::~InstancedMeshPass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool InstancedMeshPass::Init(std::string& error) {
    if (!program_.Build("mesh", kVertex, kFragment, error)) return false;
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    lightColor_ = program_.Uniform("uLightColor");
    sky_ = program_.Uniform("uSky");
    ground_ = program_.Uniform("uGround");
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

void InstancedMeshPass::Sort(const DrawList& list, int screenHeight,
                             std::vector<Instance>& instances, std::vector<Batch>& batches) {
    constexpr std::size_t kinds = static_cast<std::size_t>(MeshKind::Count);
    constexpr std::size_t slots = 4 * kinds;  // (transparent, low detail, kind)
    const Mat4 viewProjection = list.projection * list.view;
    const Vec4 depthRow(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                        viewProjection[3][3]);
    const float pixelsPerUnit = list.projection[1][1] * static_cast<float>(screenHeight) * 0.5f;
    auto lowDetail = [&](const MeshDraw& m) {
        if (screenHeight <= 0 || m.kind == MeshKind::Cube || m.kind == MeshKind::Plane ||
            m.kind == MeshKind::Quad)
            return false;
        const float depth = glm::dot(depthRow, m.model[3]);  // clip w: distance along the view
        const Vec3 c0(m.model[0]), c1(m.model[1]), c2(m.model[2]);
        const float extent =
            std::sqrt(std::max({glm::dot(c0, c0), glm::dot(c1, c1), glm::dot(c2, c2)}));
        return depth > 0 && extent * pixelsPerUnit < kLowDetailPixels * depth;
    };
    auto slot = [&](const MeshDraw& m) {
        return (m.color.a < 1.f ? 2 * kinds : 0) + (lowDetail(m) ? kinds : 0) +
               static_cast<std::size_t>(m.kind);
    };
    auto drawn = [](const MeshDraw& m) { return m.kind != MeshKind::Count && m.color.a > 0.f; };

    // Counting sort on the slot: stable, so see-through meshes keep the list's order in a slot.
    std::size_t counts[slots] = {};
    std::vector<std::size_t>& slotOf = SlotScratch();
    slotOf.resize(list.meshes.size());
    for (std::size_t i = 0; i < list.meshes.size(); ++i)
        if (drawn(list.meshes[i])) ++counts[slotOf[i] = slot(list.meshes[i])];
    std::size_t starts[slots];
    std::size_t total = 0;
    batches.clear();
    for (std::size_t s = 0; s < slots; ++s) {
        starts[s] = total;
        if (counts[s])
            batches.push_back({static_cast<MeshKind>(s % kinds),
                               (s / kinds) % 2 ? MeshDetail::Low : MeshDetail::High, s >= 2 * kinds,
                               total, counts[s]});
        total += counts[s];
    }
    instances.resize(total);
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& m = list.meshes[i];
        if (!drawn(m)) continue;
        Instance& out = instances[starts[slotOf[i]]++];
        std::memcpy(out.model, glm::value_ptr(m.model), sizeof out.model);
        out.color[0] = m.color.r;
        out.color[1] = m.color.g;
        out.color[2] = m.color.b;
        out.color[3] = m.color.a;
    }
}

void InstancedMeshPass::Draw(const MeshCache& meshes, const DrawList& list, int screenHeight) {
    drawCalls_ = 0;
    Sort(list, screenHeight, instances_, batches_);
    if (instances_.empty()) return;

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance));
    if (instances_.size() > capacity_) capacity_ = instances_.size() * 2;
    // Fresh storage each frame (orphaning): the driver need not wait for last frame's draws.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances_.data());

    program_.Use();
    program_.Set(viewProjection_, list.projection * list.view);
    const float len = glm::length(list.lightDirection);
    program_.Set(lightDirection_, len > 0 ? list.lightDirection / len : Vec3(0, -1, 0));
    program_.Set(lightColor_, list.lightColor);
    program_.Set(sky_, list.skyAmbient);
    program_.Set(ground_, list.groundAmbient);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward-wound triangles seen through a left-handed camera turn clockwise on screen.
    glFrontFace(GL_CW);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    bool blending = false;
    for (const Batch& b : batches_) {
        if (b.transparent && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        const MeshCache::Mesh& mesh = meshes.Get(b.kind, b.detail);
        glBindVertexArray(mesh.vao);
        const std::size_t base = b.first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kModel + c);
            glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
            glVertexAttribDivisor(kModel + c, 1);
        }
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribDivisor(kColor, 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    if (blending) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
}

}  // namespace rm::app
