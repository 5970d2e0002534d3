#include "engine/SaveStatus.h"

#include "engine/Log.h"

namespace engine {

void SaveStatus::Failed(const std::string& reason) { Log::Error("saves are not being kept: " + reason); }

void SaveStatus::Succeeded() { Log::Info("saves are kept again"); }

}  // namespace engine
