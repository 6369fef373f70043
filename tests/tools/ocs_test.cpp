#include "tools/dxf_fixup/ocs.h"

#include <gtest/gtest.h>

namespace dxf_fixup {
namespace {

// Axes by the arbitrary axis algorithm, worked out by hand:
//   N = (0, 0, -1): Ax = Wy x N = (-1, 0, 0), Ay = N x Ax = (0, 1, 0)
//   N = (1, 0, 0):  Ax = Wz x N = (0, 1, 0),  Ay = N x Ax = (0, 0, 1)
//   N = (1, 1, 1)/sqrt 3: Ax = (-1, 1, 0)/sqrt 2, Ay = (-1, -1, 2)/sqrt 6
// and the world point is x Ax + y Ay + elevation N.
TEST(Ocs, WorldPointsOfPlaneCoordinates) {
  const struct {
    Point3 ocs, normal, world;
  } cases[] = {
      {{1.0, 7.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 7.0, 0.0}},
      {{1.0, 7.0, 2.0}, {0.0, 0.0, 3.0}, {1.0, 7.0, 2.0}},   // normal of any length
      {{1.0, 7.0, 2.0}, {0.0, 0.0, 0.0}, {1.0, 7.0, 2.0}},   // no normal: world z
      {{1.0, 7.0, 2.0}, {0.0, 0.0, -1.0}, {-1.0, 7.0, -2.0}},  // mirrored
      {{1.0, 7.0, 2.0}, {1.0, 0.0, 0.0}, {2.0, 1.0, 7.0}},
      // x = -1/sqrt2 - 4/sqrt6 + 5/sqrt3, y = 1/sqrt2 - 4/sqrt6 + 5/sqrt3,
      // z = 8/sqrt6 + 5/sqrt3
      {{1.0, 4.0, 5.0}, {1.0, 1.0, 1.0}, {0.546651403, 1.960864965, 6.152737670}},
  };
  for (const auto& c : cases) {
    const Point3 p = OcsToWcs(c.ocs, c.normal);
    EXPECT_NEAR(p.x, c.world.x, 1e-9);
    EXPECT_NEAR(p.y, c.world.y, 1e-9);
    EXPECT_NEAR(p.z, c.world.z, 1e-9);
  }
}

TEST(Ocs, MirroredPlaneKeepsCoordinatesExact) {
  const Point3 p = OcsToWcs({12345.678, -0.00049, 0.0}, {0.0, 0.0, -1.0});
  EXPECT_EQ(p.x, -12345.678);
  EXPECT_EQ(p.y, -0.00049);
}

}  // namespace
}  // namespace dxf_fixup
