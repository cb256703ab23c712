#pragma once
// The physics of one scene, on Bullet. Made on first use (scene.System<PhysicsWorld>()),
// normally by the first collider or rigid body that is enabled.
//
// Each fixed step of the engine's frame, after the components' FixedUpdate, OnPhysicsStep:
//   1. applies what changed since the last step: colliders, bodies and joints enabled,
//      disabled or edited;
//   2. takes up transforms the game moved: static colliders, characters and kinematic bodies
//      go there, dynamic bodies are teleported there (keeping their velocity); colliders that
//      were re-parented or rescaled are regrouped;
//   3. steps Bullet once by dt, without substeps;
//   4. writes the dynamic bodies' poses back to their transforms;
//   5. delivers OnTriggerEnter for the trigger contacts that started in this step.
//
// Trigger events. Two colliders give one event when they start to overlap, if at least one of
// them is a trigger, at least one moves with a rigid body (kinematic or not) or is a character
// controller, and their layers collide: two static colliders never give events. Each side's
// object gets OnTriggerEnter(other collider) on its active, enabled components, and so does the
// object of the side's rigid body when that is another object (a parent). Events of a step go
// out in the order of the colliders' creation, through weak handles: a callback may disable or
// destroy anything. A pair that separates and overlaps again gives a new event; disabling a
// collider ends its contacts, and a disabled collider gives none.
//
// Collisions between bodies are filtered by the layer of each body's object (the rigid body's,
// the static collider's). Queries filter each collider by its own object's layer, see the
// world as the last step left it plus colliders enabled since (SyncTransforms takes up moved
// transforms before the next step), hit triggers unless told QueryTriggers::Ignore, and do not
// hit a collider that the ray starts inside.
//
// The same scene and inputs give bit-identical results: objects are built, stepped and reported
// in creation order, never in address order.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerTracker.h"

class btCollisionDispatcher;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace engine {

class CharacterController;
class Collider;
class Joint;
class Rigidbody;
class Transform;
namespace physics {
class LayerFilter;
class PhysicsObject;
}  // namespace physics

enum class QueryTriggers { Hit, Ignore };

class PhysicsWorld : public SceneSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  void OnPhysicsStep(float dt) override;
  void OnSceneUnload() override;

  glm::vec3 Gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // The nearest hit along the ray (the direction need not be of unit length; a zero one hits
  // nothing). Rays longer than 10 km are cut there.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t layerMask,
               RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Hit);
  // Every collider the ray hits, nearest first, each once.
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     uint32_t layerMask, QueryTriggers triggers = QueryTriggers::Hit);
  // The colliders touching the sphere, in their creation order, each once.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       uint32_t layerMask = PhysicsLayers::kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Hit);
  // Applies pending changes and moves Bullet's objects to where their transforms are now.
  void SyncTransforms();

  // Figures for tests and benchmarks.
  int LastStepTriggerEvents() const { return triggers_.LastEnterCount(); }
  int ContactManifoldCount() const;

 private:
  friend class CharacterController;
  friend class Collider;
  friend class Joint;
  friend class Rigidbody;

  // Called by the components.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void ColliderChanged(Collider& c);
  void AddRigidbody(Rigidbody& rb);
  void RemoveRigidbody(Rigidbody& rb);
  void RigidbodyChanged(Rigidbody& rb);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  void JointChanged(Joint& joint);
  // Builds what is pending; every query and step starts with it.
  void Flush();
  // Sweeps the character's capsule from its centre `from` along unit `direction` for
  // `distance` against solid colliders its layer collides with.
  bool SweepCharacter(const CharacterController& c, const glm::vec3& from, const glm::vec3& direction,
                      float distance, float& hitDistance, glm::vec3& normal);
  // Puts the character's capsule where its transform is now.
  void PlaceCharacter(CharacterController& c);

  void MarkPending(Collider& c);
  void Resolve(Collider& c);
  void Detach(Collider& c);
  Rigidbody* NearestRigidbody(const Collider& c, std::vector<const Transform*>& chain) const;
  static bool ChainIntact(const Collider& c);
  // Colliders of `o` whose parents changed are found again at the next Flush.
  void CheckParenting(const physics::PhysicsObject& o);
  void MarkDirty(Rigidbody& rb);
  void BuildBody(Rigidbody& rb);
  void DestroyBody(Rigidbody& rb);
  physics::PhysicsObject* AddObject(std::unique_ptr<physics::PhysicsObject> object);
  void RemoveObject(physics::PhysicsObject* object);
  void InsertIntoBullet(physics::PhysicsObject& object);
  void RemoveFromBullet(physics::PhysicsObject& object);
  void Refilter();
  void RebuildJoints();
  void ReleaseJoints(const btRigidBody* body);
  void DropConstraint(Joint& joint);
  btRigidBody* BodyOf(const Rigidbody* rb) const;

  // Moves Bullet's objects to their transforms (and pending MovePosition targets). Static
  // objects that moved are woken for the coming step when `stepping`.
  void SyncObjects(bool stepping);
  void ApplyMove(Rigidbody& rb);
  void PutStaticsToSleep();
  void WriteBack();
  void SortDynamicOrder();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<physics::LayerFilter> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  physics::TriggerTracker triggers_;
  uint64_t layerVersion_ = 0;

  std::vector<Collider*> colliders_;  // registered (each knows its slot)
  std::vector<Collider*> pending_;    // registered, owner to be (re)found
  std::vector<Rigidbody*> bodies_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<Joint*> joints_;
  bool jointsDirty_ = false;
  std::vector<std::unique_ptr<physics::PhysicsObject>> objects_;
  std::vector<physics::PhysicsObject*> dynamicOrder_;  // dynamic bodies, parents first
  std::vector<physics::PhysicsObject*> wokenStatics_;
  bool orderDirty_ = false;
  bool unloading_ = false;
  uint64_t seenLayerChanges_ = 0;  // GameObject::LayerChanges() at the last sync
  bool movesAsked_ = false;        // a body may have a MovePosition / MoveRotation pending
};

}  // namespace engine
