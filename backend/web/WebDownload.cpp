/*
 * Reads a file from Emscripten's file system into a Blob and clicks a temporary link to it, making
 * the browser save it.
 */
#include "backend/web/WebDownload.h"

#include <emscripten.h>

bool WebDownload::Offer(const std::string& path, const std::string& name) {
    const int ok = EM_ASM_INT(
        {
            try {
                var bytes = FS.readFile(UTF8ToString($0));
                var link = document.createElement('a');
                link.href = URL.createObjectURL(new Blob([bytes], {type : 'application/octet-stream'}));
                link.download = UTF8ToString($1);
                document.body.appendChild(link);
                link.click();
                // Cleanup waits for a later task, because revoking the URL right after the click
                // could cancel the download.
                setTimeout(function() {
                    URL.revokeObjectURL(link.href);
                    link.remove();
                }, 0);
                return 1;
            } catch (e) {
                return 0;
            }
        },
        path.c_str(), name.c_str());
    return ok != 0;
}
