/*
 * Registers the stage tuning component and ties each value to the name it has in the content.
 */
#include "game/flow/StageMgr.h"

REGISTER_COMPONENT(StageMgr);

// StageChecks repeats some of these names in its failure paths, such as
// /components/StageMgr/Money, so a renamed field must change there too.
void StageMgr::DeclareFields(engine::Fields<StageMgr>& f) {
  f.Add("MoneySuccess", &StageMgr::MoneySuccess);
  f.Add("MoneyFailed", &StageMgr::MoneyFailed);
  f.Add("Money", &StageMgr::Money);
  f.Add("MoneyZombieCount", &StageMgr::MoneyZombieCount);
  f.Add("ZombieClownCount", &StageMgr::ZombieClownCount);
  f.Add("ZombieClownMoney", &StageMgr::ZombieClownMoney);
  f.Add("ClownMoveSpeed", &StageMgr::ClownMoveSpeed);
  f.Add("ClownRunRadius", &StageMgr::ClownRunRadius);
  f.Add("UnlockPropId", &StageMgr::UnlockPropId);
  f.Add("ClownClickAward", &StageMgr::ClownClickAward);
  f.Add("ClownClickCount", &StageMgr::ClownClickCount);
}
