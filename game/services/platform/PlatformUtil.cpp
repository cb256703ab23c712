/*
 * Forwards each request to engine::Application and adds log lines in development builds only.
 */
#include "game/services/platform/PlatformUtil.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

void PlatformUtil::BackToHome() {
  // Minimising comes first in the condition so that it is tried in every build, not just in
  // development ones.
  if (!engine::Application::MinimizeWindow() && engine::Application::IsDevelopmentBuild())
    engine::Log::Info("no window to send to the background");
}

void PlatformUtil::OpenUrl(const std::string& lnk) {
  if (engine::Application::IsDevelopmentBuild()) engine::Log::Info("going to open lnk:" + lnk);
  engine::Application::OpenURL(lnk);
}

std::string PlatformUtil::GetCurrentLanguage() { return engine::Application::PreferredLanguage(); }
