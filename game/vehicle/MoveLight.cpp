/*
 * Drives the whole loop from one timer, which keeps counting even while Ligth is empty. Start
 * fills it, so the first Update already restarts the sweep, and PutLightAtStart changes only the
 * local x.
 */
#include "game/vehicle/MoveLight.h"

#include "engine/core/Time.h"

REGISTER_COMPONENT(MoveLight);

void MoveLight::DeclareFields(engine::Fields<MoveLight>& f) {
  f.Add("Ligth", &MoveLight::Ligth);
  f.Add("speed", &MoveLight::speed);
  f.Add("deltaX", &MoveLight::deltaX);
  f.Add("loopTime", &MoveLight::loopTime);
}

void MoveLight::PutLightAtStart() {
  engine::Transform& t = Ligth->transform();
  glm::vec3 p = t.LocalPosition();
  p.x = -deltaX;
  t.SetLocalPosition(p);
}

void MoveLight::Start() {
  if (Ligth) PutLightAtStart();
  timer = loopTime;  // so that a sweep starts on the first frame
}

void MoveLight::Update() {
  const float dt = engine::Time::DeltaTime();
  timer += dt;
  if (!Ligth) return;
  // A restart does not wait for the sweep to finish: with deltaX 3, speed 2 and loopTime 2 the
  // highlight gets from -3 to about +1 before it jumps back.
  if (timer >= loopTime) {
    timer = 0;
    PutLightAtStart();
    Ligth->SetActive(true);
  }
  engine::Transform& t = Ligth->transform();
  if (t.LocalPosition().x < deltaX) t.SetLocalPosition(t.LocalPosition() + glm::vec3(speed * dt, 0, 0));
  else if (Ligth->ActiveSelf()) Ligth->SetActive(false);
}
