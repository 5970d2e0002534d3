#pragma once
#include <string>
#include <vector>

namespace testsupport {

// Command-line input for a headless player (never the bot, so the runs count among the
// best): runs of about twenty seconds, each thrown into the same rhythm with Space until a
// knife hits, then Space on whatever the end offers; so every run scores the same.
std::vector<std::string> RepeatedRuns(int ticks);

// The bot's throws and keys of a recorded session as a player's own input: the same game,
// played by a "player" whose runs count.
std::vector<std::string> AsPlayerInput(const std::string& sessionFile);

// A run's file unpacked, changed by `edit` on its text, packed again into `to`.
bool EditRunFile(const std::string& from, const std::string& to, const std::string& find, const std::string& put);

}  // namespace testsupport
