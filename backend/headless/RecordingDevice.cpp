/*
 * Turns each request into a counter step or a list entry.
 */
#include "backend/headless/RecordingDevice.h"

namespace backend {

void RecordingDevice::Vibrate() { ++vibrations_; }

void RecordingDevice::OpenURL(const std::string& url) { openedUrls_.push_back(url); }

}  // namespace backend
