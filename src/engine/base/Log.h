// The three ways to say that something happened: a log line, a problem, and a fatal error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kolbrix {

/// One line on standard error. Never pass it a token, a deep link or a pass phrase.
void Log(std::string_view line);

/// Records a fault of ours that the game survives, such as a missing picture. Journey tests fail on any.
void ReportProblem(std::string description);

/// A fault that the game cannot run with. It passes through the frame loop, and its text is the program's last line.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kolbrix
