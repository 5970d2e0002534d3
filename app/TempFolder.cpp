#include "app/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <random>
#endif

namespace fs = std::filesystem;

std::optional<std::string> TempFolder::Make(const std::string& stem) {
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return std::nullopt;
#ifdef _WIN32
    // No mkdtemp here: create_directory fails on a name that exists, so a taken name is
    // never shared, only skipped. The folder inherits the user's own temporary folder's
    // access list, which is private to the user.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = base / (stem + "-" + std::to_string(random() % 1000000000000ULL));
        if (fs::create_directory(folder, ec)) return folder.generic_string();
        if (ec) return std::nullopt;
    }
    return std::nullopt;
#else
    std::string pattern = (base / (stem + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return pattern;
#endif
}
