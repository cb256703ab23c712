/*
 * Links the shared steering input to the CarEngine on the same object: Start installs the
 * listener, each value then drives one steering step, and a touch also sets the car going.
 */
#include "game/vehicle/CarUserControl.h"

#include <cmath>

#include "game/session/Session.h"
#include "game/vehicle/CarEngine.h"
#include "game/vehicle/InputManager.h"

REGISTER_COMPONENT(CarUserControl);

void CarUserControl::Start() {
  m_Car = GetComponent<CarEngine>();
  InputManager* input = InputManager::Instance();
  if (!input) return;
  // Through a handle: a destroyed car's listener then does nothing instead of calling freed memory.
  input->EventDrift = [self = engine::Handle<CarUserControl>(this)](float drift) {
    if (CarUserControl* control = self.Get()) control->OnDrift(drift);
  };
}

void CarUserControl::OnDrift(float _drift) {
  CarEngine* car = m_Car.Get();
  if (!car) return;
  car->Rotate(_drift);
  // A 0 has already reached Rotate above, which needs it to let the turn die down after release.
  if (std::abs(_drift) <= kTouchThreshold) return;
  if (Session* session = Session::Instance()) session->HideSteeringGuide();
  car->SetCanDrive(true);
}
