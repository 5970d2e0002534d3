#include "backend/win32/Win32Language.h"

#include <windows.h>

#include <vector>

namespace backend {

std::string Win32Language::UserLanguages() {
    ULONG count = 0, size = 0;
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) return "";
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return "";
    // A list of names, each ending in a zero, the list in a second zero; tags are ASCII.
    std::string out;
    for (ULONG i = 0; i + 1 < size; ++i) {
        const wchar_t c = names[i];
        if (c == 0) {
            if (!out.empty() && out.back() != ',') out += ',';
        } else if (c < 0x80) {
            out += char(c);
        }
    }
    while (!out.empty() && out.back() == ',') out.pop_back();
    return out;
}

}  // namespace backend
