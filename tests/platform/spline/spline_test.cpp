/*
 * Checks a curve that runs through its control points and is measured by arc length, so that
 * points and tangents can be asked for by distance or by fraction of the length. Straight tracks
 * give exact answers to compare with; a winding one with uneven spacing is sampled finely to check
 * even steps and smooth direction. The rest covers what changes the answers: edited points, the
 * track object's own transform, closing the loop, and tracks too short to have a direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/spline/spline.h"
#include "support/engine_fixture.h"
#include "support/expect_near.h"

namespace rm {
namespace {

using test::EngineTest;

using test::ExpectNear;

// A winding track with points spaced unevenly, as hand-placed points are.
const std::vector<Vec3> kWinding = {{0, 0, 0},     {0, 0, 3},   {2, 0, 12},
                                    {2.5f, 0, 13}, {-4, 1, 25}, {0, 0, 40}};

class SplineTest : public EngineTest {
protected:
    // Each call makes a new object in the scene, which owns the spline; the reference is good for
    // as long as that object lives.
    Spline& MakeSpline(std::vector<Vec3> points) {
        Spline& s = scene().CreateObject("track").AddComponent<Spline>();
        s.SetPoints(std::move(points));
        return s;
    }
};

TEST_F(SplineTest, StraightTrackIsMeasuredExactlyAndRunsAlongItsPoints) {
    Spline& s = MakeSpline({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}});
    EXPECT_NEAR(s.Length(), 20.f, 1e-3f);
    ExpectNear(s.PointAtPercent(0.25f), {0, 0, 5});
    ExpectNear(s.PointAtDistance(13), {0, 0, 13});
    ExpectNear(s.TangentAtPercent(0.7f), {0, 0, 1});
    // Beyond the ends an open track stops at them.
    ExpectNear(s.PointAtDistance(-4), {0, 0, 0});
    ExpectNear(s.PointAtDistance(25), {0, 0, 20});
}

TEST_F(SplineTest, EqualDistancesAreEqualStepsWhateverThePointSpacing) {
    Spline& s = MakeSpline(kWinding);
    const float length = s.Length();
    // The first and last points are 40 apart in a straight line, so a winding track through them
    // must be longer. If it is not, the step size below means nothing, hence the assert.
    ASSERT_GT(length, 40.f);
    const int steps = 400;
    const float step = length / steps;
    Vec3 previous = s.PointAtDistance(0);
    for (int i = 1; i <= steps; ++i) {
        const Vec3 p = s.PointAtDistance(step * static_cast<float>(i));
        // A chord this short is within a hair of the arc it spans.
        EXPECT_NEAR(glm::length(p - previous), step, step * 0.001f) << "step " << i;
        previous = p;
    }
}

TEST_F(SplineTest, CurvePassesThroughEveryControlPointWithASmoothTangent) {
    Spline& s = MakeSpline(kWinding);
    const float length = s.Length();
    // Starts far above any real distance, so the first sample always replaces it.
    std::vector<float> nearest(kWinding.size(), 1e9f);
    Vec3 previousTangent = s.TangentAtDistance(0);
    // Samples 0.01 apart put one within about 0.005 of each control point, which is what allows
    // the 0.01 limit at the end. A coarser step would need a looser limit.
    for (float d = 0; d <= length; d += 0.01f) {
        const Vec3 p = s.PointAtDistance(d);
        for (std::size_t i = 0; i < kWinding.size(); ++i)
            nearest[i] = std::min(nearest[i], glm::length(p - kWinding[i]));
        // The tangent agrees with the direction the points actually move in, and never jumps.
        const Vec3 tangent = s.TangentAtDistance(d);
        // The direction is taken across 0.005 on either side, cut off at the ends of the track,
        // where only one side is left.
        const Vec3 ahead = s.PointAtDistance(std::min(d + 0.005f, length)) -
                           s.PointAtDistance(std::max(d - 0.005f, 0.f));
        // Normalizing a vector of almost no length would give noise or NaN, so such a sample is
        // skipped.
        if (glm::length(ahead) > 1e-4f) {
            EXPECT_GT(glm::dot(tangent, glm::normalize(ahead)), 0.999f) << "at " << d;
        }
        // A dot product of 0.99 is a turn of about 8 degrees, far more than a smooth curve makes
        // in 0.01 units but less than a corner would.
        EXPECT_GT(glm::dot(tangent, previousTangent), 0.99f) << "at " << d;
        previousTangent = tangent;
    }
    for (std::size_t i = 0; i < kWinding.size(); ++i) EXPECT_LT(nearest[i], 0.01f) << "point " << i;
}

TEST_F(SplineTest, ChangingPointsRebuildsTheDistanceTable) {
    Spline& s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(s.Length(), 10.f, 1e-3f);
    s.AddPoint({0, 0, 30});
    EXPECT_NEAR(s.Length(), 30.f, 1e-3f);
    // Moves the last point back from 30 to 15, so the track must get shorter as well as longer
    // when its points change.
    s.SetPoint(2, {0, 0, 15});
    EXPECT_NEAR(s.Length(), 15.f, 1e-3f);
    ExpectNear(s.PointAtPercent(1), {0, 0, 15});
    s.SetPoints({{0, 0, 0}, {5, 0, 0}});
    ExpectNear(s.TangentAtPercent(0.5f), {1, 0, 0});

    // Index 7 of 2 points is refused with a log line, and the length of 5 from the points just set
    // stays as it was.
    s.SetPoint(7, {1, 1, 1});
    EXPECT_TRUE(log.Contains("spline 'track': no point 7 to move (it has 2)"));
    EXPECT_NEAR(s.Length(), 5.f, 1e-3f);
}

TEST_F(SplineTest, PointsAreLocalToTheTrackObject) {
    Spline& s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    s.transform().SetPosition({5, 1, 0});
    s.transform().SetEulerAngles({0, 90, 0});  // the track now runs along +x
    // 4 units along local +z become +x after the 90 degree turn, and adding the object's position
    // (5, 1, 0) gives (9, 1, 0). The tangent below is turned but not moved.
    ExpectNear(s.PointAtDistance(4), {9, 1, 0});
    ExpectNear(s.TangentAtDistance(4), {1, 0, 0});
}

TEST_F(SplineTest, ClosedTrackWrapsAround) {
    Spline& s = MakeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    const float open = s.Length();
    s.SetClosed(true);
    const float length = s.Length();
    // The side from the last point back to the first is 10 units straight across; the bound is a
    // little lower, as closing may also reshape the curve near its ends.
    EXPECT_GT(length, open + 9.f);  // the closing side counts
    // On a closed track a distance wraps and does not stop at the end: 3 past the length is 3 from
    // the start, and -2 is 2 before the end.
    ExpectNear(s.PointAtDistance(length + 3), s.PointAtDistance(3));
    ExpectNear(s.PointAtDistance(-2), s.PointAtDistance(length - 2));
    ExpectNear(s.PointAtDistance(length), s.PointAtDistance(0));
}

TEST_F(SplineTest, DegenerateTracksGiveFiniteAnswers) {
    struct Case {
        const char* name;
        std::vector<Vec3> points;
        float length;
    };
    // The first three have no length, so a fraction of it cannot be found by dividing; the last
    // hides an empty segment inside a track that is otherwise 10 long.
    const Case cases[] = {
        {"no points", {}, 0},
        {"one point", {{1, 2, 3}}, 0},
        {"coincident pair", {{1, 0, 0}, {1, 0, 0}}, 0},
        {"repeated middle point", {{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}}, 10},
    };
    for (const Case& c : cases) {
        Spline& s = MakeSpline(c.points);
        EXPECT_NEAR(s.Length(), c.length, 1e-3f) << c.name;
        for (float p : {0.f, 0.5f, 1.f}) {
            const Vec3 point = s.PointAtPercent(p), tangent = s.TangentAtPercent(p);
            // One check for all three axes: NaN or infinity in any of them makes the sum not
            // finite.
            EXPECT_TRUE(std::isfinite(point.x + point.y + point.z)) << c.name << " at " << p;
            // Even where there is no direction to take, the tangent must have unit length, so
            // callers can turn objects by it without checking.
            EXPECT_NEAR(glm::length(tangent), 1.f, 1e-4f) << c.name << " at " << p;
        }
        if (!c.points.empty()) ExpectNear(s.PointAtPercent(0), c.points.front());
    }
}

}  // namespace
}  // namespace rm
