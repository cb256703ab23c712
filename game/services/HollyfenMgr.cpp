#include "game/services/HollyfenMgr.h"

#include "game/services/HollyfenSDK.h"
#include "game/session/Global.h"

REGISTER_COMPONENT(HollyfenMgr);

void HollyfenMgr::Awake() {
  HollyfenSDK::Init();
  Click(_00001);
  HollyfenSDK::SetPersonalizedAdAgree(Global::Instance().IsPersonalizedExcitingAdOn());
  // The ad controller's issue adds AD.Instance.Check() here, which creates the ad controller.
}

void HollyfenMgr::Click(const std::string& name) {
  HollyfenSDK::LogClick(name);
  if (name == _00001) {
    HollyfenSDK::LogMainPageShow();
  } else if (name == _00024) {
    HollyfenSDK::LogGdprPageShow();
  } else if (name == _00025) {
    HollyfenSDK::LogGdprAgree();
  } else if (name == _00023) {
    HollyfenSDK::LogGdprDisagree();
  } else if (name == _00011 || name == _00012 || name == _00013) {
    HollyfenSDK::LogBuy(name);
  }
}

void HollyfenMgr::ClickRecordInt(const std::string& name, int32_t value01) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value01);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordInt(const std::string& name, int32_t value01, int32_t value02) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value01);
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_Y_INT, value02);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordString(const std::string& name, const std::string& value01) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_FLAG_STRING, value01);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::ClickRecordString(const std::string& name, const std::string& value01, int32_t value02) {
  Hashtable table;
  table.Set(HollyfenSDK::TEVOR_CLICK_FLAG_STRING, value01);
  table.Set(HollyfenSDK::TEVOR_CLICK_POSITION_X_INT, value02);
  HollyfenSDK::LogClick(name, table);
}

void HollyfenMgr::StartGDPR() { HollyfenSDK::LogGdprPageShow(); }
