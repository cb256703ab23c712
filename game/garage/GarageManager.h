#pragma once
// The garage of the game scene: the car catalogue and the 3-D preview that the garage screen,
// the home screen's free-trial offer and the continue offer show. A locked car type previews as
// a black silhouette; the chosen car turns on the platform under a spotlight and pops in with a
// squash and stretch. The chosen type and colour live in the store (Global).
//
// Every variant draws its previews with the garage's own copy of its body material, so tinting
// one variant (black for a locked type, white otherwise) leaves every other car alone, and the
// cars on the road keep the untinted material.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/tween/SequenceHandle.h"
#include "game/garage/CarCatalog.h"
#include "game/garage/CarType.h"

class GarageManager : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.2f;         // each of the four steps of the pop
  static constexpr float kUnlockEffSeconds = 1.0f;   // the unlock effect's life
  static constexpr const char* kUnlockEff = "Effect_GengHuangChe_A_01";
  static constexpr const char* kColor = "_Color";

  engine::Handle<engine::Camera> mCamera;
  engine::Handle<engine::Transform> CarEff;
  engine::Handle<engine::Transform> GarageCar;
  engine::Handle<engine::GameObject> CarPlatform;
  std::vector<engine::Handle<engine::GameObject>> CarPlatformEffs;
  int64_t unlockPrice = 100;  // rewritten every frame by the garage screen to its page's price
  int64_t unlockPrice2 = 1500;
  int64_t changeColorPrice = 100;
  int64_t adMoney = 100;
  std::vector<CarType> CarTypes;
  std::string CarPath = "Prefabs/Car/";
  bool IsSelectCar = false;  // a colour draw runs: car list taps are ignored
  float TryForFree_Y = 0.84f;
  float Garage_Y = 3.057292f;
  std::string carType;       // the free trial's drawn type
  int carColorRandom = -1;   // and its variant; -1 before any draw
  std::vector<std::string> lockCarType;

  static void DeclareFields(engine::Fields<GarageManager>& f);

  // The scene's garage (found on first use; null and one log line when the scene has none).
  static GarageManager* Instance();

  // Groups the catalogue, makes the paint copies, and puts a stored car that the catalogue no
  // longer holds back to the default car.
  void Awake() override;

  const CarCatalog& CarTypeDic() const { return catalog_; }
  engine::GameObject* Car() const { return car_.Get(); }

  void ShowCarEff(bool _show, bool isGarage);
  void ShowGarageCamera(bool _show);
  void ShowPlatform(bool _show);
  // Previews the player's car; opening the garage always unlocks the catalogue's first type.
  void LoadCarObj(bool canRotate);
  // Previews the car lent for the current level, or the player's when none is lent.
  void LoadTryCarObj(bool canRotate, const std::string& lentCarName);
  bool AllUnlockCar() const;
  // Draws a locked type and one of its variants uniformly and previews it in colour. Nothing
  // (and an error line) when every type is unlocked.
  void LoadRandomCar();
  // The drawn car's template name, or empty when no valid draw was made.
  std::string RandomCarName() const;
  // Lends the drawn car to the session for this level; false (nothing lent) without a draw.
  bool UseRandomCar();
  // Previews `type`: a locked type as the silhouette of its first variant; an unlocked one
  // becomes the player's car in its last chosen colour (and stays unlocked for good).
  void SelectCarType(const std::string& type, bool isLock);
  // Variant `colorIndex` of the player's type becomes the player's car.
  void SelectCarColor(int colorIndex);
  // Every variant back to its untinted colour (the garage closes).
  void ResetCarMat();
  // The unlock burst on the platform, gone after a second.
  void LoadEff();

  // Sets the preview colour of `carName`'s body: white, or black for a silhouette.
  void TintCar(const std::string& carName, const glm::vec4& color);
  // The same for every variant of `type`.
  void TintType(const std::string& type, const glm::vec4& color);
  // What `carName`'s previews are drawn with now (null for a car the catalogue does not hold).
  const engine::Material* PaintOf(const std::string& carName) const;

 private:
  // Destroys the current preview, keeping its rotation (identity when there was none).
  glm::quat ClearPreview();
  // `carName` under GarageCar with everything that drives it removed, painted with its copy.
  engine::GameObject* ShowPreview(const std::string& carName, const glm::quat& rotation, bool canRotate);
  void Pop(engine::GameObject& car);
  void UsePaint(engine::GameObject& car, const std::string& carName);
  void RepairStoredCar();

  CarCatalog catalog_;
  std::map<std::string, std::shared_ptr<engine::Material>> paints_;  // by car name
  engine::Handle<engine::GameObject> car_;
  engine::SequenceHandle pop_;
};
