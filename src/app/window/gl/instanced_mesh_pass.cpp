/*
 * Draws the frame's meshes with instancing: one draw call covers every instance of the same
 * category, detail level and mesh kind. Prepare must run before the draw calls each frame; it
 * sorts the draw list into instance records and batches, then uploads the records to the next
 * buffer of a small ring. DrawSolid then draws the opaque meshes and outline shells, and
 * DrawSeeThrough the blended ones, both reading the same batches and the buffer Prepare filled
 * last. Init must have succeeded first, and all but the sorting needs a current GL context.
 */
#include "app/window/gl/instanced_mesh_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rm::app {
namespace {

// Attribute locations 3..6 hold the model matrix's columns, 7 the colour, 8 the look
// (emissive, soft disc, outline pixels); 9 is the mesh's own vertex colour (MeshCache).
constexpr GLuint kModel = 3, kColor = 7, kParams = 8;

// Shared by both programs; the shell program is built with SHELL defined. Keeping the outline's
// work out of the plain program matters: software GL runs every vertex through it.
const char* kVertexBody = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iParams;
layout(location = 9) in vec4 aColor;  // tints the material's colour; white by default
uniform mat4 uViewProjection;
uniform vec2 uScreenSize;
uniform vec3 uCamera;
uniform vec2 uFogRange;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out float vFog;
flat out vec2 vLook;
void main() {
    mat3 m = mat3(iModel);
    // The inverse transpose of rotation * scale, without an inverse: m * (n / scale^2).
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = m * (aNormal / max(scale2, vec3(1e-12)));
#ifdef SHELL
    vColor = iColor;  // an outline is one colour, whatever the mesh's own
#else
    vColor = iColor * aColor;
#endif
    vUv = aUv;
    vLook = iParams.xy;
    vec4 world = iModel * vec4(aPosition, 1.0);
    // Fog changes slowly over a surface: per vertex, which software GL pays for far less often
    // than per pixel.
    float fog = clamp((distance(uCamera, world.xyz) - uFogRange.x) / (uFogRange.y - uFogRange.x),
                      0.0, 1.0);
    vFog = fog * fog;
    vec4 clip = uViewProjection * world;
#ifdef SHELL
    // An outline shell: every vertex pushed out from the centre by a fixed number of pixels, so
    // the rim is as wide near as far. The centre's direction, not the normal, keeps a box's
    // split corners together.
    float len = length(aPosition);
    vec3 out_ = len > 1e-6 ? m * (aPosition / len) : vNormal;
    vec2 dir = (uViewProjection * vec4(out_, 0.0)).xy;
    float d = length(dir);
    if (d > 1e-6) clip.xy += dir / d * iParams.z * 2.0 / uScreenSize * clip.w;
#endif
    gl_Position = clip;
}
)";

// Lights from the sky above and the ground below plus one directional light: a normal with y = 1
// takes the full sky colour, y = -1 the ground, y = 0 half of each. Emissive 1 shows the plain
// colour unlit, but fog is mixed in last, so glowing meshes fade with distance too. A soft disc is
// opaque at uv (0.5, 0.5) and reaches alpha 0 at distance 0.5 from there, which hides the quad's
// corners.
const char* kInstancedFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in float vFog;
flat in vec2 vLook;  // emissive, soft disc
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 lit = vColor.rgb * (ambient + uLightColor * diffuse);
    vec3 rgb = mix(lit, vColor.rgb, vLook.x);
    float alpha = vColor.a;
    if (vLook.y > 0.5) alpha *= 1.0 - smoothstep(0.3, 1.0, length(vUv * 2.0 - 1.0));
    fragColor = vec4(mix(rgb, uFog, vFog), alpha);
}
)";

// The slot of each mesh, kept between frames so sorting does not allocate.
std::vector<std::size_t>& SlotScratch() {
    // One vector per thread. It still holds the previous call's slots, so the caller must resize
    // it and read only entries it has written.
    thread_local std::vector<std::size_t> scratch;
    return scratch;
}

}  // namespace

// The GL context must still be current here.
InstancedMeshPass::~InstancedMeshPass() {
    for (GLuint b : instanceBuffers_)
        if (b) glDeleteBuffers(1, &b);
}

InstancedMeshPass::Level InstancedMeshPass::LevelFor(MeshKind kind, float pixels) {
    // Flat shapes are the same at every level.
    if (pixels <= 0 || kind == MeshKind::Cube || kind == MeshKind::Plane ||
        kind == MeshKind::Quad)
        return Level::High;
    // Tested before the low level, so a small mesh whose kind has no coarse cut falls through to
    // the next line instead of asking for a cut that does not exist.
    if (pixels < kCoarseDetailPixels && MeshCache::HasCoarseCut(kind)) return Level::Coarse;
    return pixels < kLowDetailPixels ? Level::Low : Level::High;
}

bool InstancedMeshPass::Init(std::string& error) {
    for (int i = 0; i < 2; ++i) {
        Program& p = programs_[i];
        // GLSL wants #version ahead of everything else, so the SHELL define goes between it and
        // the shared body.
        const std::string vertex =
            std::string("#version 330 core\n") + (i ? "#define SHELL 1\n" : "") + kVertexBody;
        if (!p.shader.Build(i ? "mesh outline" : "mesh", vertex.c_str(), kInstancedFragment, error))
            return false;
        p.viewProjection = p.shader.Uniform("uViewProjection");
        p.lightDirection = p.shader.Uniform("uLightDirection");
        p.lightColor = p.shader.Uniform("uLightColor");
        p.sky = p.shader.Uniform("uSky");
        p.ground = p.shader.Uniform("uGround");
        p.screenSize = p.shader.Uniform("uScreenSize");
        p.camera = p.shader.Uniform("uCamera");
        p.fog = p.shader.Uniform("uFog");
        p.fogRange = p.shader.Uniform("uFogRange");
    }
    // Reached only when both programs have built; a failed build returns earlier with the reason
    // in error.
    glGenBuffers(kBuffers, instanceBuffers_);
    return true;
}

void InstancedMeshPass::SetUniforms(const Program& p, const DrawList& list, int screenWidth,
                                    int screenHeight) const {
    // glUniform writes to the program in use, so this has to come before the values.
    p.shader.Use();
    p.shader.Set(p.viewProjection, list.projection * list.view);
    const float len = glm::length(list.lightDirection);
    // The shader takes this as a unit vector. A zero direction cannot be normalized and becomes
    // straight down.
    p.shader.Set(p.lightDirection, len > 0 ? list.lightDirection / len : Vec3(0, -1, 0));
    p.shader.Set(p.lightColor, list.lightColor);
    p.shader.Set(p.sky, list.skyAmbient);
    p.shader.Set(p.ground, list.groundAmbient);
    glUniform2f(p.screenSize, static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    p.shader.Set(p.camera, list.cameraPosition);
    // Fog takes the background's colour, so far meshes melt into it.
    p.shader.Set(p.fog, list.clearColor);
    // The shader divides by end minus start, so the range is kept at least 1 wide: start 50 and
    // end 50 become 50 to 51.
    glUniform2f(p.fogRange, list.fogStart, std::max(list.fogEnd, list.fogStart + 1.f));
}

void InstancedMeshPass::Sort(const DrawList& list, int screenHeight,
                             std::vector<Instance>& instances, std::vector<Batch>& batches) {
    // Both passes below must skip by this same test, or the counts would not match the instances
    // written.
    auto drawn = [](const MeshDraw& m) { return m.kind != MeshKind::None && m.color.a > 0.f; };
    // Kinds run from the built-in shapes up to the highest model the list draws.
    std::size_t kinds = static_cast<std::size_t>(MeshKind::FirstModel);
    for (const MeshDraw& m : list.meshes)
        if (drawn(m)) kinds = std::max(kinds, static_cast<std::size_t>(m.kind) + 1);
    // (category, level, kind); categories: opaque, outline shells, see-through.
    const std::size_t levels = kMeshDetailCount, perCategory = levels * kinds,
                      slots = 3 * perCategory;
    const Mat4 viewProjection = list.projection * list.view;
    // The bottom row of the matrix, picked out of glm's columns. Its dot product with a position
    // gives clip w alone, without a full transform.
    const Vec4 depthRow(viewProjection[0][3], viewProjection[1][3], viewProjection[2][3],
                        viewProjection[3][3]);
    // Pixels that one unit covers at depth 1. With a projection scale of 2 and a height of 1000
    // this is 1000, so a mesh 2 units across at depth 10 spans 200 pixels.
    const float pixelsPerUnit = list.projection[1][1] * static_cast<float>(screenHeight) * 0.5f;
    // Pixels across the mesh's unit box, scaled; 0 when unknown.
    auto pixels = [&](const MeshDraw& m) {
        const float depth = glm::dot(depthRow, m.model[3]);  // clip w: distance along the view
        // Also keeps the division below away from zero and from meshes behind the camera. LevelFor
        // answers 0 with the high level.
        if (screenHeight <= 0 || depth <= 0 || m.softDisc) return 0.f;
        const Vec3 c0(m.model[0]), c1(m.model[1]), c2(m.model[2]);
        // The longest axis decides, so a long thin mesh keeps the detail its length needs.
        const float extent =
            std::sqrt(std::max({glm::dot(c0, c0), glm::dot(c1, c1), glm::dot(c2, c2)}));
        return extent * pixelsPerUnit / depth;
    };
    auto slot = [&](const MeshDraw& m) {
        // An outline wins over transparency: a shell with alpha below 1 still lands in category 1
        // and is drawn unblended with the solid meshes.
        const std::size_t category =
            m.outlinePixels > 0 ? 1 : (m.color.a < 1.f || m.softDisc ? 2 : 0);
        return category * perCategory +
               static_cast<std::size_t>(LevelFor(m.kind, pixels(m))) * kinds +
               static_cast<std::size_t>(m.kind);
    };

    // Counting sort on the slot: stable, so see-through meshes keep the list's order in a slot.
    thread_local std::vector<std::size_t> counts, starts;
    counts.assign(slots, 0);
    starts.resize(slots);
    std::vector<std::size_t>& slotOf = SlotScratch();
    slotOf.resize(list.meshes.size());
    // First pass: count each slot's instances and remember the slot, so the size on screen is
    // worked out once per mesh. Entries of skipped meshes keep old values and are never read.
    for (std::size_t i = 0; i < list.meshes.size(); ++i)
        if (drawn(list.meshes[i])) ++counts[slotOf[i] = slot(list.meshes[i])];
    std::size_t total = 0;
    batches.clear();
    for (std::size_t s = 0; s < slots; ++s) {
        starts[s] = total;
        // Takes the slot number apart again. With 10 kinds and 3 levels, slot 74 is kind 4 (74 %
        // 10), level 1 (7 % 3) and see-through (74 >= 60). Slots are visited in rising order, so
        // the batches come out opaque, then shells, then see-through, which DrawBatches relies on.
        if (counts[s])
            batches.push_back({static_cast<MeshKind>(s % kinds),
                               static_cast<Level>((s / kinds) % levels), s >= 2 * perCategory,
                               s >= perCategory && s < 2 * perCategory, total, counts[s]});
        total += counts[s];
    }
    instances.resize(total);
    for (std::size_t i = 0; i < list.meshes.size(); ++i) {
        const MeshDraw& m = list.meshes[i];
        if (!drawn(m)) continue;
        // Second pass: starts now serves as each slot's write cursor and moves on with every
        // instance. The batches took their own copy of the first index before this.
        Instance& out = instances[starts[slotOf[i]]++];
        std::memcpy(out.model, glm::value_ptr(m.model), sizeof out.model);
        out.color[0] = m.color.r;
        out.color[1] = m.color.g;
        out.color[2] = m.color.b;
        out.color[3] = m.color.a;
        out.params[0] = m.emissive;
        out.params[1] = m.softDisc ? 1.f : 0.f;
        out.params[2] = m.outlinePixels;
        out.params[3] = 0;
    }
}

void InstancedMeshPass::Prepare(const DrawList& list, int /*screenWidth*/, int screenHeight) {
    drawCalls_ = 0;
    triangles_ = 0;
    Sort(list, screenHeight, instances_, batches_);
    // With no instances there are no batches either, so the draw calls return early and the ring
    // need not advance.
    if (instances_.empty()) return;
    // Moves to another buffer so that writing does not have to wait for the GPU to finish reading
    // the one filled last.
    buffer_ = (buffer_ + 1) % kBuffers;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[buffer_]);
    std::size_t& capacity = capacities_[buffer_];
    // Grows to double the need, so 100 instances make room for 200 and small rises in later frames
    // do not reallocate. Each buffer of the ring tracks its own capacity.
    if (instances_.size() > capacity) {
        capacity = instances_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Instance)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                    instances_.data());
}

void InstancedMeshPass::DrawSolid(const MeshCache& meshes, const DrawList& list, int screenWidth,
                                  int screenHeight) {
    DrawBatches(meshes, list, screenWidth, screenHeight, false);
}

void InstancedMeshPass::DrawSeeThrough(const MeshCache& meshes, const DrawList& list,
                                       int screenWidth, int screenHeight) {
    DrawBatches(meshes, list, screenWidth, screenHeight, true);
}

void InstancedMeshPass::DrawBatches(const MeshCache& meshes, const DrawList& list,
                                    int screenWidth, int screenHeight, bool transparent) {
    // See-through batches all sit at the end, so the first one splits the list in two. Without
    // one, first equals end and the see-through half is empty.
    const auto first = std::find_if(batches_.begin(), batches_.end(),
                                    [](const Batch& b) { return b.transparent; });
    const auto begin = transparent ? first : batches_.begin();
    const auto end = transparent ? batches_.end() : first;
    if (begin == end) return;

    // glVertexAttribPointer records whichever buffer is bound here, and binding a vertex array
    // leaves this binding alone, so once is enough for the whole loop.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffers_[buffer_]);
    SetUniforms(programs_[0], list, screenWidth, screenHeight);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward-wound triangles seen through a left-handed camera turn clockwise on screen.
    glFrontFace(GL_CW);
    if (transparent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through meshes are still hidden by solid ones in front, but do not write depth, so
        // they cannot cut holes in each other.
        glDepthMask(GL_FALSE);
    }
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    bool shells = false;
    for (auto it = begin; it != end; ++it) {
        const Batch& b = *it;
        if (b.shell != shells) {
            // A shell shows only its inside, so the object itself covers all but the rim.
            glCullFace(b.shell ? GL_FRONT : GL_BACK);
            // Uniforms belong to a program, so they are sent again at each switch. The sort puts
            // shells together after the opaque batches, so this happens at most once in a solid
            // pass.
            SetUniforms(programs_[b.shell ? 1 : 0], list, screenWidth, screenHeight);
            shells = b.shell;
        }
        const MeshCache::Mesh& mesh = meshes.Get(b.kind, b.level);
        glBindVertexArray(mesh.vao);
        // The batch's first instance is chosen by byte offset. The vertex array belongs to the
        // mesh and may hold another batch's or frame's offsets, so the pointers are set again for
        // every batch.
        const std::size_t base = b.first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kModel + c);
            glVertexAttribPointer(kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(base + c * 4 * sizeof(float)));
            // A divisor of 1 advances the attribute once per instance rather than once per vertex.
            glVertexAttribDivisor(kModel + c, 1);
        }
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, color)));
        glVertexAttribDivisor(kColor, 1);
        glEnableVertexAttribArray(kParams);
        glVertexAttribPointer(kParams, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + offsetof(Instance, params)));
        glVertexAttribDivisor(kParams, 1);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
        ++drawCalls_;
        // A mesh of 36 indices drawn 10 times adds 12 * 10 = 120.
        triangles_ += static_cast<long>(mesh.indexCount / 3) * static_cast<long>(b.count);
    }
    if (transparent) {
        glDisable(GL_BLEND);
        // Must be restored: with depth writes off, a later depth clear would do nothing.
        glDepthMask(GL_TRUE);
    }
    // Unbound so that later attribute or index buffer calls cannot alter the last mesh's vertex
    // array. Depth testing and the clockwise front face stay set after this.
    glBindVertexArray(0);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
}

}  // namespace rm::app
