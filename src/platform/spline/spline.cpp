/*
 * Turns a list of control points into a curve that can be read by distance. Setters change the
 * points or the closed flag and mark the caches stale; Length and ParameterAt rebuild them on
 * demand, filling the segments' knots first and then the distance table sampled from them. A
 * distance query clamps or wraps its input, looks up the curve parameter, evaluates one segment
 * there and, for world results, applies the object's transform last. Evaluation reads the cached
 * segments without checking for staleness, so a call that rebuilds must come before it.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace rm {

namespace {
// Knot spacing of the centripetal form: the square root of the distance between points. The floor
// keeps coincident points from dividing by zero; such a segment simply has no length.
float KnotStep(const Vec3& a, const Vec3& b) {
    // Points 4 units apart get a step of 2, points 1 unit apart a step of 1.
    return std::max(std::sqrt(glm::length(b - a)), 1e-4f);
}
}  // namespace

void Spline::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    dirty_ = true;
}

void Spline::AddPoint(const Vec3& localPoint) {
    points_.push_back(localPoint);
    // No rebuild here: a hundred points added in a row cost one rebuild, at the next query.
    dirty_ = true;
}

void Spline::SetPoint(std::size_t index, const Vec3& localPoint) {
    if (index >= points_.size()) {
        Log::Error("spline '" + (IsAttached() ? gameObject().name() : name()) + "': no point " +
                   std::to_string(index) + " to move (it has " + std::to_string(points_.size()) +
                   ")");
        return;
    }
    points_[index] = localPoint;
    dirty_ = true;
}

void Spline::SetClosed(bool closed) {
    if (closed_ == closed) return;
    closed_ = closed;
    dirty_ = true;
}

int Spline::SegmentCount() const {
    const int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    // Three points make two segments when open and three when closed, the last running back to
    // point 0. Two points cannot close and stay a single segment.
    return closed_ && n >= 3 ? n : n - 1;
}

Vec3 Spline::ControlPoint(int i) const {
    const int n = static_cast<int>(points_.size());
    // The % operator keeps the sign of its left side, so n is added before the second one: with n
    // = 4, index -1 becomes 3 and index 5 becomes 1.
    if (closed_ && n >= 3) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
    // An open end continues straight on, so the curve leaves its end points along the chord.
    if (i < 0) return 2.f * points_[0] - points_[1];
    if (i >= n)
        return 2.f * points_[static_cast<std::size_t>(n - 1)] -
               points_[static_cast<std::size_t>(n - 2)];
    return points_[static_cast<std::size_t>(i)];
}

void Spline::Evaluate(float u, Vec3* position, Vec3* derivative) const {
    // The end of the curve has u equal to the segment count: with 3 segments, u = 3 becomes
    // segment 2 at fraction 1 instead of an index past the array. There must be at least one
    // segment, or the clamp's bounds would cross.
    const int s = std::clamp(static_cast<int>(std::floor(u)), 0, SegmentCount() - 1);
    EvaluateSegment(s, std::clamp(u - static_cast<float>(s), 0.f, 1.f), position, derivative);
}

void Spline::EvaluateSegment(int s, float f, Vec3* position, Vec3* derivative) const {
    const Segment& g = segments_[static_cast<std::size_t>(s)];
    const Vec3 &p0 = g.p0, &p1 = g.p1, &p2 = g.p2, &p3 = g.p3;
    const float t0 = 0, t1 = g.t1, t2 = g.t2, t3 = g.t3;
    // The curve covers only the middle knot span: f = 0 gives p1 and f = 1 gives p2, while p0 and
    // p3 just shape the bend.
    const float t = t1 + f * (t2 - t1);
    const float r10 = g.r10, r21 = g.r21, r32 = g.r32, r20 = g.r20, r31 = g.r31;

    // Barry and Goldman's pyramid of linear blends, carrying each blend's derivative along.
    const Vec3 a1 = ((t1 - t) * p0 + (t - t0) * p1) * r10;
    const Vec3 a2 = ((t2 - t) * p1 + (t - t1) * p2) * r21;
    const Vec3 a3 = ((t3 - t) * p2 + (t - t2) * p3) * r32;
    const Vec3 b1 = ((t2 - t) * a1 + (t - t0) * a2) * r20;
    const Vec3 b2 = ((t3 - t) * a2 + (t - t1) * a3) * r31;
    if (position) *position = ((t2 - t) * b1 + (t - t1) * b2) * r21;
    if (derivative) {
        const Vec3 da1 = (p1 - p0) * r10, da2 = (p2 - p1) * r21, da3 = (p3 - p2) * r32;
        // Product rule: b1 changes through its weights, which gives a2 - a1, and through a1 and a2
        // themselves.
        const Vec3 db1 = (a2 - a1 + (t2 - t) * da1 + (t - t0) * da2) * r20;
        const Vec3 db2 = (a3 - a2 + (t3 - t) * da2 + (t - t1) * da3) * r31;
        // dC/df: the 1 / (t2 - t1) of dC/dt cancels against dt/df = t2 - t1.
        *derivative = b2 - b1 + (t2 - t) * db1 + (t - t1) * db2;
    }
}

namespace {
// du/ds from the curve's speed; a stretch with no length (coincident points) gets none.
float Slope(const Vec3& derivative) {
    const float speed = glm::length(derivative);
    // The 0 also serves as a mark: ParameterAt sees it and falls back to linear interpolation.
    return speed > 1e-6f ? 1.f / speed : 0.f;
}
}  // namespace

void Spline::Rebuild() const {
    // Cleared ahead of the early return, so a spline with too few points is not rebuilt on every
    // query.
    dirty_ = false;
    table_.clear();
    segments_.clear();
    const int segments = SegmentCount();
    if (segments == 0) return;
    for (int s = 0; s < segments; ++s) {
        Segment g;
        g.p0 = ControlPoint(s - 1);
        g.p1 = ControlPoint(s);
        g.p2 = ControlPoint(s + 1);
        g.p3 = ControlPoint(s + 2);
        const float t0 = 0;
        g.t1 = t0 + KnotStep(g.p0, g.p1);
        g.t2 = g.t1 + KnotStep(g.p1, g.p2);
        g.t3 = g.t2 + KnotStep(g.p2, g.p3);
        // Each knot span divides several times in an evaluation: its reciprocal is taken once.
        g.r10 = 1.f / (g.t1 - t0);
        g.r21 = 1.f / (g.t2 - g.t1);
        g.r32 = 1.f / (g.t3 - g.t2);
        g.r20 = 1.f / (g.t2 - t0);
        g.r31 = 1.f / (g.t3 - g.t1);
        segments_.push_back(g);
    }
    float distance = 0;
    Vec3 previous, derivative;
    for (int s = 0; s < segments; ++s) {
        const float chord = glm::length(ControlPoint(s + 1) - ControlPoint(s));
        // A chord of 10 units gets 40 samples; one of 2 units would get 8 and is raised to 16.
        const int samples =
            std::max(kMinSamplesPerSegment, static_cast<int>(std::ceil(chord * kSamplesPerUnit)));
        for (int k = 0; k <= samples; ++k) {
            const float f = static_cast<float>(k) / static_cast<float>(samples);
            Vec3 p;
            EvaluateSegment(s, f, &p, &derivative);
            if (k == 0) {
                // A segment's start is the previous one's end: only the slope leaving it is new.
                if (table_.empty())
                    table_.push_back({0.f, 0.f, Slope(derivative), Slope(derivative)});
                else
                    table_.back().slopeOut = Slope(derivative);
                previous = p;
                continue;
            }
            // Arc length is summed from short straight steps, so it never decreases along the
            // table, as the binary search in ParameterAt requires.
            distance += glm::length(p - previous);
            previous = p;
            const float slope = Slope(derivative);
            table_.push_back({distance, static_cast<float>(s) + f, slope, slope});
        }
    }
}

float Spline::Length() const {
    if (dirty_) Rebuild();
    return table_.empty() ? 0.f : table_.back().distance;
}

float Spline::ClampDistance(float distance) const {
    const float length = Length();
    // On a closed curve of length 10, distance 12 wraps to 2. A closed curve without length falls
    // through to the clamp, which gives 0.
    if (closed_ && SegmentCount() >= 3 && length > 0) return math::Repeat(distance, length);
    return math::Clamp(distance, 0.f, length);
}

float Spline::ParameterAt(float distance) const {
    if (dirty_) Rebuild();
    // Finds the first sample strictly beyond the distance. Where coincident points leave several
    // samples at one distance, the last of them becomes the lower neighbour.
    auto after = std::upper_bound(table_.begin(), table_.end(), distance,
                                  [](float d, const Sample& s) { return d < s.distance; });
    // Also catches an empty table, before back() is read below.
    if (after == table_.begin()) return 0.f;
    if (after == table_.end()) return table_.back().u;
    const Sample& a = *(after - 1);
    const Sample& b = *after;
    const float h = b.distance - a.distance;
    if (h <= 0) return a.u;
    const float x = (distance - a.distance) / h;
    const float linear = a.u + x * (b.u - a.u);
    if (a.slopeOut == 0 || b.slopeIn == 0) return linear;
    // Cubic Hermite in distance, with du/ds at both ends.
    const float x2 = x * x, x3 = x2 * x;
    // Multiplying by h turns the slopes from per unit of distance into per unit of x. With u from
    // 1 to 1.25, h = 1, slopeOut 0.5 and slopeIn 0.25, the middle gives 1.15625 where linear gives
    // 1.125.
    const float u = (2 * x3 - 3 * x2 + 1) * a.u + (x3 - 2 * x2 + x) * h * a.slopeOut +
                    (-2 * x3 + 3 * x2) * b.u + (x3 - x2) * h * b.slopeIn;
    // Keeps a steep slope from pushing u outside its two samples, which would place the object
    // behind or ahead of them.
    return std::clamp(u, a.u, b.u);
}

void Spline::LocalAt(float distance, Vec3* position, Vec3* tangent) const {
    // Must come before any evaluation, since there is no segment to read: a lone point is returned
    // as it is, and no points give the origin.
    if (SegmentCount() == 0) {
        if (position) *position = points_.empty() ? Vec3(0) : points_[0];
        if (tangent) *tangent = Vec3(0, 0, 1);
        return;
    }
    const float u = ParameterAt(distance);
    Vec3 d;
    Evaluate(u, position, tangent ? &d : nullptr);
    if (!tangent) return;
    const float len = glm::length(d);
    if (len > 1e-6f) {
        *tangent = d / len;
        return;
    }
    // A segment between coincident points has no direction of its own: use its neighbours' chord.
    const int s = std::clamp(static_cast<int>(std::floor(u)), 0, SegmentCount() - 1);
    const Vec3 chord = ControlPoint(s + 2) - ControlPoint(s - 1);
    *tangent = glm::length(chord) > 1e-6f ? glm::normalize(chord) : Vec3(0, 0, 1);
}

Vec3 Spline::LocalPointAtDistance(float distance) const {
    Vec3 p;
    // ClampDistance calls Length, so the caches are fresh by the time LocalAt runs.
    LocalAt(ClampDistance(distance), &p, nullptr);
    return p;
}

Vec3 Spline::LocalTangentAtDistance(float distance) const {
    Vec3 t;
    LocalAt(ClampDistance(distance), nullptr, &t);
    return t;
}

Vec3 Spline::PointAtDistance(float distance) const {
    return transform().TransformPoint(LocalPointAtDistance(distance));
}

Vec3 Spline::TangentAtDistance(float distance) const { return PlacementAtDistance(distance).tangent; }

Spline::Placement Spline::PlacementAtDistance(float distance) const {
    Vec3 p, t;
    LocalAt(ClampDistance(distance), &p, &t);
    const Mat4 toWorld = transform().localToWorldMatrix();
    // The w of 0 leaves out the object's translation, which must not affect a direction; the
    // position below uses 1. Scale can still change the length, hence the division by len.
    const Vec3 v = Vec3(toWorld * Vec4(t, 0));
    const float len = glm::length(v);
    return {Vec3(toWorld * Vec4(p, 1)), len > 1e-6f ? v / len : transform().forward()};
}

}  // namespace rm
