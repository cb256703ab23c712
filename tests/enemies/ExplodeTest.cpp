// Explode on a plain scene: pieces gathered when the component wakes, one impulse each.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/Explode.h"
#include "tests/core/SceneFixture.h"

namespace {

class Pieces : public SceneFixture {
 protected:
  // The position is in world space whatever the parent. With gravity off, a piece's velocity comes
  // from the impulse alone. The active state is set last, when collider, body and mass are in
  // place.
  engine::Rigidbody* Piece(engine::GameObject& parent, const glm::vec3& position, float mass, bool active = true) {
    engine::GameObject* piece = scene().CreateObject("Piece", &parent.transform());
    piece->transform().SetPosition(position);
    piece->AddComponent<engine::BoxCollider>();
    auto* body = piece->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetMass(mass);
    piece->SetActive(active);
    return body;
  }
};

TEST_F(Pieces, EveryPieceIsPushedAwayFromThePointByTheSameImpulse) {
  engine::GameObject* root = scene().CreateObject("Body");
  root->SetActive(false);  // woken once its pieces are in, as a template's copy is
  engine::Rigidbody* right = Piece(*root, {2, 1, 0}, 2);
  engine::Rigidbody* behind = Piece(*root, {0, 1, -3}, 0.5f);
  engine::Rigidbody* atPoint = Piece(*root, {0, 1, 0}, 1);
  // The limb sits under another piece, so the gathering has to go deeper than direct children.
  // From the blast point it is offset by (2, 2, 0), which is why it flies off diagonally.
  engine::GameObject* limb = scene().CreateObject("Limb", &right->transform());
  limb->transform().SetPosition({2, 3, 0});
  limb->AddComponent<engine::BoxCollider>();
  auto* limbBody = limb->AddComponent<engine::Rigidbody>();
  limbBody->SetUseGravity(false);
  root->AddComponent<Explode>();
  root->SetActive(true);
  auto* explode = root->GetComponent<Explode>();
  ASSERT_EQ(explode->rigidbodies.size(), 4u) << "every body below the object, nested ones too";

  explode->Exploded({0, 1, 0});
  // The impulse is 8 for each piece, so the speed is 8 / mass: 8 / 2 = 4 here and 8 / 0.5 = 16 for
  // the one behind. No frame runs in between, so nothing else changes the velocities.
  EXPECT_NEAR(glm::distance(right->Velocity(), glm::vec3(4, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(behind->Velocity(), glm::vec3(0, 0, -16)), 0, 1e-4);
  const float diagonal = 8 / std::sqrt(2.0f);  // mass 1: the unit direction (1, 1, 0) times 8
  EXPECT_NEAR(glm::distance(limbBody->Velocity(), glm::vec3(diagonal, diagonal, 0)), 0, 1e-4);
  EXPECT_EQ(atPoint->Velocity(), glm::vec3(0)) << "no direction, no push";
}

TEST_F(Pieces, AnObjectWithoutPiecesOrWithPiecesGoneIsLeftAlone) {
  engine::GameObject* root = scene().CreateObject("Empty");
  auto* explode = root->AddComponent<Explode>();
  EXPECT_TRUE(explode->rigidbodies.empty());
  explode->Exploded({0, 0, 0});

  engine::GameObject* burst = scene().CreateObject("Burst");
  burst->SetActive(false);
  engine::Rigidbody* kept = Piece(*burst, {1, 0, 0}, 1);
  engine::Rigidbody* lost = Piece(*burst, {-1, 0, 0}, 1);
  auto* pieces = burst->AddComponent<Explode>();
  burst->SetActive(true);
  // The list was gathered when the object woke, before this piece went. The frame completes the
  // destruction, and Exploded must then pass over the lost piece and still push the other.
  scene().Destroy(&lost->gameObject());
  RunFrames(1);
  pieces->Exploded({0, 0, 0});
  EXPECT_NEAR(glm::distance(kept->Velocity(), glm::vec3(8, 0, 0)), 0, 1e-4);
}

}  // namespace
