#pragma once
// The player car's drive and drift controller, on the car's root object.
//
// The car runs forward by itself (moving its transform, never pushing its rigid body) at a
// speed that eases toward a target speed, but only once a touch has started it and while its
// ground probe hits the "Ground" layer. Steering arrives once per physics step as -1, 0 or +1
// (Rotate): while held, the root swings about the midpoint of wheels[0] and wheels[1], the drift
// body "Base" yaws out toward driftAngle, the chassis rolls toward leanAngle and the front wheels
// steer in; after release the turn glides on ever slower, the body straightens, and once the turn
// has died the body's leftover yaw is folded into the heading. docs/Driving.md walks through it
// with numbers.
//
// Child objects are found by path below the root ("Base", "Base/Chasis", "Base/TrailRL" ...);
// a missing one leaves its field empty and whatever uses it is skipped. The props the car carries
// (CreateProp) are run by the PropMount component on the same object.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
}
class PropMount;

class CarEngine : public engine::Component {
 public:
  // ---- Per-car tuning (template fields; the values here are the defaults) ------------------
  float speed = 10;              // current speed; the template's value is the cruising speed
  float rotateSpeed = 200;       // upper bound of the turn rate value
  float rotateMinSpeed = 200;    // lower bound of the turn rate value while steering
  float rotateSpeedAdd = 100;    // growth of the turn rate value per second while steering
  float rotateSpeedDec = 300;    // decay of the turn rate value per second after release
  float recorrectSpeed = 5;      // rate at which the body's drift yaw returns to 0 after release
  float driftAngle = 50;         // degrees of "Base" yaw while steering (sign follows steering)
  float leanAngle = 10;          // degrees of chassis roll while steering
  float leanReturnSpeed = 5;     // rate at which the roll returns to 0 once settled
  engine::Handle<engine::Transform> chassis;             // optional: the object that rolls
  std::vector<engine::Handle<engine::Transform>> wheels;  // entries 0 and 1 make the pivot
  int frontWheels = 2;           // leading entries of `wheels` that steer
  engine::Handle<engine::Transform> mCenterOfMass;       // optional centre-of-mass marker

  // ---- Children found by path -------------------------------------------------------------
  engine::Handle<engine::Transform> BaseTrans;  // "Base", the drift body
  engine::Handle<engine::Transform> Chasis;     // "Base/Chasis"
  engine::Handle<engine::GameObject> TrailRL, TrailRR, TrailFL, TrailFR, Dust;
  engine::Handle<engine::Transform> WheelRL, WheelRR, WheelFL, WheelFR;
  engine::Handle<engine::Transform> Prop_DianJu, Prop_HuoJianPao, Prop_PengHuoQiL, Prop_PengHuoQiR;

  // Wheel steering never goes past this, whatever driftAngle says.
  static constexpr float kMaxWheelSteer = 40;
  // The ground probe: from this far above the root, this far down, against "Ground" only.
  static constexpr float kProbeLift = 0.2f;
  static constexpr float kProbeLength = 0.3f;
  // The wreck: the chassis is blown from ahead of the car, the wheels from its centre.
  static constexpr float kChassisBlast = 400;
  static constexpr float kWheelBlast = 200;
  static constexpr float kBlastRadius = 4;
  static constexpr float kChassisBlastAhead = 2;

  static void DeclareFields(engine::Fields<CarEngine>& f);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  bool CanDrive() const { return canDrive; }
  // False also silences the drift and engine loops; either way the trails and dust follow.
  void SetCanDrive(bool value);
  void CanShowEff(bool _show);
  void SetTargetSpeed(float v) { TargetSpeed = v; }
  float GetTargetSpeed() const { return TargetSpeed; }
  // One steering step with -1 (left), 0 (no touch) or +1 (right).
  void Rotate(float rotateDirection);
  // The body's box collider and the wheels' sphere colliders on or off.
  void EnableCar(bool _enable);
  // The chassis drops back onto its springs: up 0.3, then down with a bounce.
  void DoSpringback();
  // Removes the trails and the dust (a display car shows neither).
  void DestroyEff();
  // Breaks the car into loose physics pieces: the chassis and the four wheels fly apart.
  void ExplodeCar();
  // Hands prop `propid` to the car's PropMount; a car without one logs that it cannot carry props.
  void CreateProp(int propid);
  // Removes the car's props (nothing to do on a car without a PropMount).
  void ClearProp();

  // State read by the session, the camera and tests.
  bool IsGround() const { return isGround; }
  float CurrentRotateSpeed() const { return currentRotateSpeed; }
  int DriftSoundIndex() const { return randomDriftIndex; }
  int DriveSoundIndex() const { return randomDriveIndex; }
  // The car has been broken into pieces (the camera shakes on it).
  bool IsWrecked() const { return wrecked; }

 private:
  void Turn(float d);
  float RateIncrease(float d);
  void Damp(float e);
  void Settle();
  void WheelPass(float steerTarget, float steerRate, float spinFactor);
  // Turns the root about the world up axis through the midpoint of wheels[0] and wheels[1].
  void SwingAboutPivot(float degrees);
  void ProbeGround();
  void FindChildren();
  void FindWheels();
  void FindEffects();
  engine::Transform* FindChild(const char* path) const;
  PropMount* Props() const;
  template <class H>
  void FindIfEmpty(H& field, const char* path);

  float TargetSpeed = 0;
  float currentRotateSpeed = 0;
  float lastDir = 0;
  bool canDrive = false;
  bool isGround = false;
  bool last = false;
  bool last_left = false;
  bool wrecked = false;
  int randomDriftIndex = 1;
  int randomDriveIndex = 1;
  engine::Handle<engine::Rigidbody> mRigidbody;
  engine::Handle<engine::Transform> thisTransform;
};
