#pragma once

#include "engine/net/JsonView.h"

namespace kolbrix {

/// The JSON file in which a stand-in remembers things from one run to the next. Stand-ins keep out
/// of the preferences: like the real services, they must not forget when the game wipes those.
class StateFile {
public:
    explicit StateFile(std::string path) : path_(std::move(path)) {}

    /// An absent value when the file is missing or damaged.
    JsonView Read() const;
    /// Replaces the file in one step, so that a kill leaves the old state or the new one.
    bool Write(const nlohmann::ordered_json& state) const;

private:
    std::string path_;
};

}  // namespace kolbrix
