// Transforms: re-parenting that keeps the world placement, and Euler angles
// that come back as the rotation they were set from.
#include <cmath>
#include <string>

#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

// Compares component by component with an absolute tolerance, so a tolerance of 0 asks for exactly
// equal values.
void expectNear(Vec3 a, Vec3 b, float tol, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Two rotations are the same when they move the axes to the same places.
void expectSameRotation(Quat a, Quat b, const std::string& what) {
  // A quaternion and its negation are the same rotation, so comparing x, y, z and w could fail on
  // equal rotations. Where the three axes land settles the rotation without that ambiguity.
  for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
    expectNear(a.rotate(axis), b.rotate(axis), 1e-5f, what);
}

// A placement written as {} still has scale one, so the cases that leave the grandparent empty do
// not collapse their children to a point.
struct Placement {
  Vec3 position, euler;
  Vec3 scale{1, 1, 1};
};

struct ReparentCase {
  const char* name;
  Placement grandparent, parent, child;  // child given in world terms (no parent yet)
};

class ReparentTest : public EngineTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepsWorldPositionRotationAndScale) {
  const ReparentCase& c = GetParam();
  load([](Scene&) {});
  Scene& s = engine.scene();
  // The grandparent and the child have no parent when this runs, so their local angles and scale
  // are also their world ones. The parent's angles and scale are relative to the grandparent.
  auto place = [](GameObject& o, const Placement& p) {
    o.transform().setPosition(p.position);
    o.transform().setLocalEulerAngles(p.euler);
    o.transform().setLocalScale(p.scale);
  };
  GameObject& gp = s.create("GP");
  place(gp, c.grandparent);
  GameObject& parent = s.create("P", &gp);
  place(parent, c.parent);
  GameObject& child = s.create("C");
  place(child, c.child);
  Vec3 pos = child.transform().position();
  Quat rot = child.transform().rotation();
  Vec3 scale = child.transform().lossyScale();
  // An off-centre point depends on position, rotation and scale together, so it catches a wrong
  // combination that the separate checks might let through.
  Vec3 probeWorld = child.transform().transformPoint({0.3f, -0.7f, 0.2f});

  // Keeping the world placement means new local values. In ScaledAndTurnedParent the child at (3,
  // -1, 1) lies (2, -3, 1) from the parent; undoing the 90 degree turn gives (-3, -2, 1), and
  // undoing the scale of 2 gives a local position of (-1.5, -1, 0.5).
  child.transform().setParent(&parent.transform());
  EXPECT_EQ(child.transform().parent(), &parent.transform());
  expectNear(child.transform().position(), pos, 1e-4f, "position");
  expectSameRotation(child.transform().rotation(), rot, "rotation");
  expectNear(child.transform().lossyScale(), scale, 1e-4f, "scale");
  expectNear(child.transform().transformPoint({0.3f, -0.7f, 0.2f}), probeWorld, 1e-4f, "a point on the child");

  // With no parent, local and world values coincide, so the local ones must return to what was
  // captured before the first move.
  child.transform().setParent(nullptr);
  expectNear(child.transform().localPosition(), pos, 1e-4f, "back at the root");
  expectNear(child.transform().localScale(), scale, 1e-4f, "back at the root");

  // Without keeping the placement, the local values stay as they were.
  Vec3 local = child.transform().localPosition();
  // In the Plain case the local (4, -1, 0.5) is now read relative to the parent at (1, 2, 3),
  // which puts the child at (5, 1, 3.5).
  child.transform().setParent(&parent.transform(), false);
  expectNear(child.transform().localPosition(), local, 0, "local kept");
  expectNear(child.transform().position(), parent.transform().transformPoint(local), 1e-4f, "moved with the parent");
}

// An uneven parent scale combined with a turn would shear the child, which position, rotation and
// scale cannot express. The uneven parent here therefore comes without turns, and the turned
// parents scale evenly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReparentTest,
    ::testing::Values(
        ReparentCase{"Plain", {}, {{1, 2, 3}, {}, {1, 1, 1}}, {{4, -1, 0.5f}, {}, {1, 1, 1}}},
        ReparentCase{"ScaledAndTurnedParent", {}, {{1, 2, 0}, {0, 0, 90}, {2, 2, 2}}, {{3, -1, 1}, {0, 0, 30}, {1, 1, 1}}},
        ReparentCase{"UnevenScaleNoTurn", {}, {{-2, 0, 5}, {}, {2, 0.5f, 1}}, {{1, 1, 1}, {}, {0.5f, 3, 1}}},
        ReparentCase{"FlippedAboutY", {}, {{0, 0, 2}, {0, 180, 0}, {3, 3, 3}}, {{1, 1, -4}, {0, 0, 10}, {1, 2, 1}}},
        ReparentCase{"NestedUnderTurnedGrandparent",
                     {{5, 5, 0}, {0, 0, 270}, {0.5f, 0.5f, 0.5f}},
                     {{1, 0, 0}, {90, 0, 0}, {2, 2, 2}},
                     {{-3, 2, 7}, {0, 90, 0}, {1.5f, 1.5f, 1.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

// std::fmod keeps the sign of its first argument, so -90 stays -90 there and needs the added turn
// to become 270.
float wrapDegrees(float a) {
  a = std::fmod(a, 360.f);
  return a < 0 ? a + 360.f : a;
}

TEST(EulerAngles, EveryQuarterTurnCombinationRoundTrips) {
  const float quarters[] = {0, 90, 180, 270};
  for (float x : quarters)
    for (float y : quarters)
      for (float z : quarters) {
        Vec3 e{x, y, z};
        std::string what = "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
        Quat q = Quat::euler(e);
        Vec3 back = q.toEuler();
        for (float a : {back.x, back.y, back.z}) {
          EXPECT_GE(a, 0.f) << what;
          EXPECT_LT(a, 360.f) << what;
        }
        // Different angles can name one rotation: (180, 0, 0) equals (0, 180, 180). The full set
        // of combinations is therefore compared as rotations, not as angles.
        expectSameRotation(Quat::euler(back), q, what);
        // Away from the x = ±90 lock and the x = 180 alias the angles themselves come back.
        if (x == 0) {
          EXPECT_NEAR(back.x, 0, 1e-3f) << what;
          // An angle of 0 may read back as 359.9999. Adding 0.001 before wrapping turns that into
          // 0.0009 instead of an error of almost 360, and the tolerance of 0.002 leaves room for
          // the shift.
          EXPECT_NEAR(wrapDegrees(back.y + 1e-3f), y, 2e-3f) << what;
          EXPECT_NEAR(wrapDegrees(back.z + 1e-3f), z, 2e-3f) << what;
        }
      }
}

TEST(EulerAngles, SingleAxisAnglesReadBackExactlyAndApplyZThenXThenY) {
  for (float a : {0.f, 30.f, 90.f, 135.f, 270.f, 359.f}) {
    EXPECT_NEAR(Quat::euler({0, 0, a}).toEuler().z, a, 1e-3f) << a;
    EXPECT_NEAR(Quat::euler({0, a, 0}).toEuler().y, a, 1e-3f) << a;
  }
  // The x axis gets its own values because 135 about x is the same rotation as (45, 180, 180), so
  // reading 135 back cannot be demanded.
  EXPECT_NEAR(Quat::euler({90, 0, 0}).toEuler().x, 90, 1e-3f);
  EXPECT_NEAR(Quat::euler({270, 0, 0}).toEuler().x, 270, 1e-3f);
  EXPECT_NEAR(Quat::euler({45, 30, 60}).toEuler().x, 45, 1e-3f);

  // z = 90 turns x onto y; x = 90 then turns y onto z; y = 90 then turns z onto x.
  expectNear(Quat::euler({0, 0, 90}).rotate({1, 0, 0}), {0, 1, 0}, 1e-6f, "z");
  expectNear(Quat::euler({90, 0, 90}).rotate({1, 0, 0}), {0, 0, 1}, 1e-6f, "z then x");
  expectNear(Quat::euler({90, 90, 90}).rotate({1, 0, 0}), {1, 0, 0}, 1e-6f, "z then x then y");
}

using TransformTest = EngineTest;

TEST_F(TransformTest, ChildEulerAnglesComposeWithTheParent) {
  load([](Scene&) {});
  GameObject& parent = engine.scene().create("P");
  GameObject& child = engine.scene().create("C", &parent);
  parent.transform().setLocalEulerAngles({0, 0, 90});
  child.transform().setLocalEulerAngles({0, 0, 45});
  EXPECT_NEAR(child.transform().eulerAngles().z, 135, 1e-3f);
  // This sets the world rotation, so the parent's 90 is taken out: 10 - 90 = -80, which reads back
  // as 280.
  child.transform().setRotation(Quat::euler({0, 0, 10}));
  EXPECT_NEAR(child.transform().localEulerAngles().z, 280, 1e-3f);
}

}  // namespace
}  // namespace ss::test
