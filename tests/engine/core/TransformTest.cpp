/*
 * Checks how position, rotation and scale pass from parent to child, what reparenting keeps, and
 * how children are found and ordered. Every test holds a Runtime while its objects exist, and
 * vectors are compared to within 1e-4 to allow for float rounding.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"

using namespace Quorvel::Engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ParentingKeepsOrResetsWorldValues) {
  Runtime runtime;
  GameObject* road = GameObject::Create("road");
  road->transform().SetPosition({0, 0, 100});
  road->transform().SetLocalScale({2, 2, 2});
  GameObject* note = GameObject::Create("note");
  note->transform().SetPosition({1, 0, 10});

  // Keeping the world values means working out new local ones: ((1, 0, 10) - (0, 0, 100)) / 2 is
  // (0.5, 0, -45). The local scale likewise has to become 0.5 for the world scale to stay 1.
  note->transform().SetParent(&road->transform(), true);
  ExpectNear(note->transform().position(), {1, 0, 10});
  ExpectNear(note->transform().localPosition(), {0.5f, 0, -45});
  ExpectNear(note->transform().lossyScale(), {1, 1, 1});

  GameObject* other = GameObject::Create("other");
  other->transform().SetLocalPosition({1, 0, 10});
  // Here the local values are kept and the world position changes: (0, 0, 100) + 2 * (1, 0, 10) is
  // (2, 0, 120).
  other->transform().SetParent(&road->transform(), false);
  ExpectNear(other->transform().position(), {2, 0, 120});

  // A move in world space is not multiplied by the road's scale, so the child goes from z 10 to
  // exactly -40.
  road->transform().Translate({0, 0, -50}, Space::World);
  ExpectNear(note->transform().position(), {1, 0, -40});
}

TEST(Transform, RotationsComposeAndEulerAnglesRoundTrip) {
  Runtime runtime;
  GameObject* parent = GameObject::Create("p");
  // A quarter turn about y carries forward, (0, 0, 1), to (1, 0, 0), and the child one unit ahead
  // goes with it.
  parent->transform().SetEulerAngles({0, 90, 0});
  GameObject* child = GameObject::Create("c", &parent->transform());
  child->transform().SetLocalPosition({0, 0, 1});
  ExpectNear(child->transform().position(), {1, 0, 0});
  ExpectNear(parent->transform().forward(), {1, 0, 0});
  // Several sets of angles can describe one rotation. These keep x below 90 degrees, where y and z
  // can still be told apart, and all angles between 0 and 360.
  for (Vector3 e : {Vector3(10, 20, 30), Vector3(80, 0, 350), Vector3(0, 270, 45)}) {
    ExpectNear(Math::EulerAngles(Math::Euler(e)), e);
  }
}

TEST(Transform, HierarchyQueriesAndSiblingOrder) {
  Runtime runtime;
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", &root->transform());
  GameObject* b = GameObject::Create("b", &root->transform());
  GameObject::Create("leaf", &b->transform());
  EXPECT_EQ(root->transform().Find("b/leaf")->gameObject().name, "leaf");
  EXPECT_EQ(root->transform().Find("missing"), nullptr);
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  // b is already a child of root, so accepting this would make each the ancestor of the other.
  root->transform().SetParent(&b->transform());  // a cycle is refused
  EXPECT_EQ(root->transform().parent(), nullptr);
}

}  // namespace
