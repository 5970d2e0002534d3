#pragma once
#include <string>
#include <vector>

#include "engine/Device.h"

namespace backend {

// A device with no hardware: remembers what it was asked to do, for tests and bots.
class RecordingDevice : public engine::Device {
public:
    void Vibrate() override;
    void OpenURL(const std::string& url) override;

    int Vibrations() const { return vibrations_; }
    // Every URL opened, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    int vibrations_ = 0;
    std::vector<std::string> openedUrls_;
};

}  // namespace backend
