#pragma once
// Spline: a smooth track through control points, measured by distance along it.
//
// The curve is a centripetal Catmull-Rom spline: it passes through every control point and, unlike
// the uniform kind, never loops or cusps between points that are unevenly spaced, which hand-placed
// track points always are. Positions are asked for by distance (arc length), so that an object
// moved by equal distances moves at an even speed whatever the spacing of the points.
//
// Control points are in the object's local space; results come back in world space. Distances are
// measured in local units (the same as world units while the track object is not scaled), and the
// table that maps distance to the curve is rebuilt lazily after the points change. Between table
// samples the curve parameter is interpolated with the curve's own speed at both ends (a cubic
// Hermite step), which keeps an object moved at constant speed even to about 0.1 %.

#include <cstddef>
#include <vector>

#include "platform/core/component.h"
#include "platform/math/math.h"

namespace rm {

class Spline : public Component {
    RM_COMPONENT(Spline)
public:
    Spline() = default;
    Spline(const Spline& other) = default;

    // Control points, in local space.
    const std::vector<Vec3>& points() const { return points_; }
    std::size_t pointCount() const { return points_.size(); }
    void SetPoints(std::vector<Vec3> points);
    void AddPoint(const Vec3& localPoint);
    /// Moves point INDEX; an index out of range is refused with an error line.
    void SetPoint(std::size_t index, const Vec3& localPoint);
    /// A closed spline runs from the last point back to the first.
    bool closed() const { return closed_; }
    void SetClosed(bool closed);

    /// The length of the curve in local units; 0 with fewer than two points.
    float Length() const;

    // Along the curve by DISTANCE from the start, clamped to [0, Length()] (wrapped when closed).
    Vec3 LocalPointAtDistance(float distance) const;
    /// The unit direction of travel in local space; +z when the curve has no length.
    Vec3 LocalTangentAtDistance(float distance) const;
    Vec3 PointAtDistance(float distance) const;
    Vec3 TangentAtDistance(float distance) const;
    /// Both of the above in one look-up, in world space.
    struct Placement {
        Vec3 position;
        Vec3 tangent;
    };
    Placement PlacementAtDistance(float distance) const;

    // Along the curve by fraction of its length, 0 at the first point and 1 at the end.
    Vec3 PointAtPercent(float percent) const { return PointAtDistance(percent * Length()); }
    Vec3 TangentAtPercent(float percent) const { return TangentAtDistance(percent * Length()); }

    /// Samples per unit of length in the distance table (at least kMinSamplesPerSegment a segment).
    static constexpr float kSamplesPerUnit = 4.f;
    static constexpr int kMinSamplesPerSegment = 16;

private:
    struct Sample {
        float distance;  // from the start of the curve
        float u;         // curve parameter: segment index plus the fraction within it
        // du/ds arriving at and leaving the sample; they differ where two segments meet.
        float slopeIn, slopeOut;
    };
    void Rebuild() const;
    /// Local position and unit tangent at a distance already clamped or wrapped.
    void LocalAt(float distance, Vec3* position, Vec3* tangent) const;
    /// The curve parameter at DISTANCE (already clamped or wrapped).
    float ParameterAt(float distance) const;
    float ClampDistance(float distance) const;
    /// Position and derivative (per unit of U) at curve parameter U.
    void Evaluate(float u, Vec3* position, Vec3* derivative) const;
    /// The same within SEGMENT at fraction F, so that a segment's end can be asked for exactly.
    void EvaluateSegment(int segment, float f, Vec3* position, Vec3* derivative) const;
    int SegmentCount() const;
    Vec3 ControlPoint(int i) const;

    // A segment's control points, knots and the knot spans' reciprocals, which every
    // evaluation of the segment needs and which change only with the points.
    struct Segment {
        Vec3 p0, p1, p2, p3;
        float t1, t2, t3;
        float r10, r21, r32, r20, r31;
    };

    std::vector<Vec3> points_;
    bool closed_ = false;
    // The distance table and the segments, caches of points_: rebuilt on the first query after
    // a change (every evaluation comes after one).
    mutable std::vector<Sample> table_;
    mutable std::vector<Segment> segments_;
    mutable bool dirty_ = true;
};

}  // namespace rm
