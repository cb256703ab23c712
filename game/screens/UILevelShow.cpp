/*
 * Writes the level number and rebuilds the row of stage dots on each SetLevelStage call. Old dots
 * are detached and destroyed, then one is spawned per stage, placed around the holder's centre and
 * given the sprite for its state. stageItemQueue remembers the dots so that the next call can
 * remove them.
 */
#include "game/screens/UILevelShow.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/session/ResMgr.h"

REGISTER_COMPONENT(UILevelShow);

void UILevelShow::DeclareFields(engine::Fields<UILevelShow>& f) {
  f.Add("levelNumText", &UILevelShow::levelNumText);
  f.Add("stageParent", &UILevelShow::stageParent);
  f.Add("stageItem", &UILevelShow::stageItem);
  f.Add("stageSpriteArr", &UILevelShow::stageSpriteArr);
  f.Add("stageSpacing", &UILevelShow::stageSpacing);
}

void UILevelShow::SetLevelStage(int level, int stage, int totalStage) {
  ClearStageItems();
  if (stageParent) stageParent->SetActive(true);
  ChangeLevelNum(level);
  for (int i = 1; i <= totalStage; ++i) {
    // Stages count from 1: at stage 2 of 4, dot 1 is passed, dot 2 is current, and dots 3 and 4
    // are to come.
    const int sprite = i < stage ? kStagePassed : i == stage ? kStageCurrent : kStageToCome;
    AddStageItem(i, totalStage, sprite);
  }
}

void UILevelShow::ChangeLevelNum(int value) {
  if (engine::ui::Text* text = levelNumText.Get()) text->text = std::to_string(value);
}

void UILevelShow::HideStage() {
  if (stageParent) stageParent->SetActive(false);
}

void UILevelShow::ClearStageItems() {
  // Taken out of the holder at once, so the new dots are its only children in this frame.
  for (auto& item : stageItemQueue) {
    if (!item) continue;
    item->transform().SetParent(nullptr, false);
    GetScene()->Destroy(item.Get());
  }
  stageItemQueue.clear();
}

// With 3 dots at a spacing of 110 the x positions are -110, 0 and 110; with 2 dots they are -55
// and 55.
void UILevelShow::AddStageItem(int index, int totalStage, int spriteIndex) {
  ResMgr* res = ResMgr::Instance();
  engine::GameObject* item = res && stageParent ? res->SpawnModel(stageItem.Get()) : nullptr;
  if (!item) return;
  item->transform().SetParent(&stageParent->transform(), false);
  item->transform().SetAsLastSibling();
  item->transform().SetLocalScale(glm::vec3(1));
  // The row is centred on the holder.
  if (auto* rect = item->GetComponent<engine::ui::RectTransform>())
    rect->anchoredPosition.x = (static_cast<float>(index) - static_cast<float>(totalStage + 1) / 2) * stageSpacing;
  // An index past the end of stageSpriteArr leaves the dot with the picture it was spawned with.
  if (auto* image = item->GetComponent<engine::ui::Image>();
      image && spriteIndex < static_cast<int>(stageSpriteArr.size()))
    image->sprite = stageSpriteArr[spriteIndex];
  item->SetActive(true);
  stageItemQueue.emplace_back(item);
}
