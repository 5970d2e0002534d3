#pragma once
#include <string>

namespace engine {
class Engine;
}

// Builds the whole authored scene into an engine: camera, background, controller and
// templates, pools, player state with the content, audio, screens.
class GameScene {
public:
    struct Options {
        std::string contentDir;  // the content folder to play
        bool debugKeys = false;  // A, S, H, K, J, E act
        // False where the app cannot end itself (a web page: its player leaves it). The pause
        // card then offers no quit, and back on the home screen stays there.
        bool canQuit = true;
        // The language of this run (--language); empty: the saved choice, else `systemLanguage`,
        // else English.
        std::string language;
        std::string systemLanguage;
        bool watchBar = false;   // a run being watched: its bar over everything
        // The sounds are made later, when the caller calls SceneAssets::StartSound (a window
        // once its home screen shows, so that the synthesis does not compete with opening it).
        bool soundLater = false;
    };
    // False, with a message naming the file and what is wrong, when the content cannot be
    // played; nothing is built then.
    static bool Build(engine::Engine& e, const Options& options, std::string& error);
};
