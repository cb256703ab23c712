/*
 * Maps the three calls one to one onto the engine log's Info, Warning and Error levels.
 */
#include "game/services/platform/_Debug.h"

#include "engine/core/Log.h"

namespace CUtil {

void _Debug::Log(const std::string& message) { engine::Log::Info(message); }
void _Debug::LogWarning(const std::string& message) { engine::Log::Warning(message); }
void _Debug::LogError(const std::string& message) { engine::Log::Error(message); }

}  // namespace CUtil
