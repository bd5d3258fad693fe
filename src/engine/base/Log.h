// The three ways to say that something happened: a log line, a problem, and a fatal error.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kolbrix {

/// What a log line means for the player: news of the run, something amiss that the game gets round (no sound, a save
/// set aside), or something that failed (a save not written, a start that cannot go on).
enum class LogLevel { Info, Warning, Error };

/// One line of the log. Never pass it a token, a deep link or a pass phrase. Until `QuietStandardError` is called, as
/// in the driver, the tests and the benchmarks, every line goes to standard error.
void Log(std::string_view line, LogLevel level = LogLevel::Info);

/// From now on standard error carries only warnings and errors. The whole log waits in memory for `KeepLogIn`.
void QuietStandardError();

/// Writes the log to `path` from now on, the lines held so far first, after moving the last run's log to `previous`.
/// Only the first call of a run that keeps a file does anything.
/// When the file cannot be written, says so on standard error and keeps no log.
void KeepLogIn(const std::string& path, const std::string& previous);

/// Records a fault of ours that the game survives, such as a missing picture. Journey tests fail on any.
void ReportProblem(std::string description);

/// The fatal errors that a player can mend, told apart so that the game can say what to do about each.
enum class FatalCause {
    Other,
    FolderInUse,
    FolderUnusable,
    StoreDamaged,
    StoreInUse,
    StoreNotWritable,
    DiskFull,
    BadServicesFile
};

/// A fault that the game cannot run with. It passes through the frame loop, and its text is the program's last line.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    /// `place` is the folder or the file that the error is about.
    FatalError(FatalCause cause, std::string place, const std::string& message)
        : std::runtime_error(message), cause_(cause), place_(std::move(place)) {}

    FatalCause Cause() const { return cause_; }
    const std::string& Place() const { return place_; }

private:
    FatalCause cause_ = FatalCause::Other;
    std::string place_;
};

}  // namespace kolbrix
