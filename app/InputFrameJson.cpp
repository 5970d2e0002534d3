/*
 * Converts input frames to sparse JSON objects and back, with a missing key standing for false or
 * empty. Writer, reader and emptiness test each go through the same fields by hand, so a new field
 * has to be added to all three. Keys travel by name rather than by number.
 */
#include "app/InputFrameJson.h"

// NOTE: every field of engine::InputFrame must appear here, or replays lose that input.
nlohmann::json InputFrameJson::ToJson(const engine::InputFrame& f) {
    nlohmann::json j = nlohmann::json::object();
    // One position serves all four pointer flags. With none of them set it is left out, and the
    // frame read back has the default position.
    if (f.pointerPressed || f.pointerHeld || f.pointerReleased || f.pointerMoved)
        j["at"] = {f.pointerCanvas.x, f.pointerCanvas.y};
    if (f.pointerPressed) j["press"] = true;
    if (f.pointerHeld) j["held"] = true;
    if (f.pointerReleased) j["release"] = true;
    if (f.pointerMoved) j["move"] = true;
    if (!f.keysPressed.empty()) {
        nlohmann::json keys = nlohmann::json::array();
        for (engine::Key key : f.keysPressed) keys.push_back(engine::KeyName(key));
        j["keys"] = keys;
    }
    if (f.appPaused) j["pause"] = true;
    if (f.appResumed) j["resume"] = true;
    if (f.appQuit) j["quit"] = true;
    return j;
}

bool InputFrameJson::FromJson(const nlohmann::json& j, engine::InputFrame& f) {
    // Clears leftovers from an earlier frame, since missing keys must read as nothing happened.
    // After a false return the frame may be partly filled.
    f = {};
    if (!j.is_object()) return false;
    if (auto p = j.find("at"); p != j.end()) {
        if (!p->is_array() || p->size() != 2 || !(*p)[0].is_number() || !(*p)[1].is_number()) return false;
        f.pointerCanvas = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    }
    f.pointerPressed = j.value("press", false);
    f.pointerHeld = j.value("held", false);
    f.pointerReleased = j.value("release", false);
    f.pointerMoved = j.value("move", false);
    if (auto k = j.find("keys"); k != j.end()) {
        if (!k->is_array()) return false;
        for (const auto& name : *k) {
            if (!name.is_string()) return false;
            engine::Key key = engine::KeyFromName(name.get<std::string>());
            // One unknown name refuses the whole frame instead of quietly dropping a key press.
            if (key == engine::Key::Unknown) return false;
            f.keysPressed.push_back(key);
        }
    }
    f.appPaused = j.value("pause", false);
    f.appResumed = j.value("resume", false);
    f.appQuit = j.value("quit", false);
    return true;
}

// Asked by the window's recorder every tick, and nearly every tick is empty: said without
// building the JSON, from the same fields ToJson writes.
bool InputFrameJson::IsEmpty(const engine::InputFrame& f) {
    return !f.pointerPressed && !f.pointerHeld && !f.pointerReleased && !f.pointerMoved && f.keysPressed.empty() &&
           !f.appPaused && !f.appResumed && !f.appQuit;
}
