#pragma once
// The screen "UILevelShow": the level number and, during a run, a row of stage dots (passed,
// current, still to come). On the home screen it shows the level number only.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class UILevelShow : public engine::Component {
 public:
  static constexpr const char* UIName = "UILevelShow";
  // Which entry of stageSpriteArr a dot shows.
  static constexpr int kStageToCome = 0;
  static constexpr int kStageCurrent = 1;
  static constexpr int kStagePassed = 2;

  engine::Handle<engine::ui::Text> levelNumText;
  engine::Handle<engine::GameObject> stageParent;  // holder of the dots
  engine::Handle<engine::GameObject> stageItem;    // one dot with an Image, kept inactive
  std::vector<std::string> stageSpriteArr;         // sprite names: to come, current, passed
  float stageSpacing = 110;                        // canvas units between dot centres
  std::deque<engine::Handle<engine::GameObject>> stageItemQueue;

  static void DeclareFields(engine::Fields<UILevelShow>& f);

  // Level number and one dot per stage, all made in this frame.
  void SetLevelStage(int level, int stage, int totalStage);
  void ChangeLevelNum(int value);
  void HideStage();

 private:
  void ClearStageItems();
  void AddStageItem(int index, int totalStage, int spriteIndex);
};
