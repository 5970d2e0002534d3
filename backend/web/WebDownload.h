#pragma once
#include <string>

// The page hands a file of its own file system to the browser as a download.
class WebDownload {
public:
    // Offers the file at `path` as `name`; false when it cannot be read.
    static bool Offer(const std::string& path, const std::string& name);
};
