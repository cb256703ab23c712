/*
 * Forwards session look-ups to a registered function; until SetFinder supplies one, Instance
 * returns null and logs the error only once.
 */
#include "game/session/Session.h"

#include "engine/core/Log.h"

namespace {

Session::Finder finder_ = nullptr;

}  // namespace

Session* Session::Instance() {
  if (finder_) return finder_();
  static bool reported = false;
  if (!reported) engine::Log::Error("The game has no session controller; calls to the session are skipped");
  reported = true;
  return nullptr;
}

void Session::SetFinder(Finder finder) { finder_ = finder; }
