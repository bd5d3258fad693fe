/*
 * Writes events to files of JSON lines, and hands dependency checks and deep links back through a
 * dispatcher. Events are written at once, within Report, whereas the other answers arrive during a
 * later Advance.
 */
#include "platform/standins/StandInAnalytics.h"

#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/net/JsonView.h"

namespace kolbrix {
namespace {

nlohmann::ordered_json ToJson(const EventValue& value) {
    // By way of its shortest text, so that 0.05f is not written as 0.05000000074505806.
    if (const float* real = std::get_if<float>(&value)) return std::stod(fmt::format("{}", *real));
    return std::visit([](const auto& held) { return nlohmann::ordered_json(held); }, value);
}

}  // namespace

void EventLog::Report(const std::string& name, const EventParams& params) {
    if (fails) throw std::runtime_error("the sink is out of order");
    auto values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params) values[key] = ToJson(value);
    const std::string line = WriteJson({{"event", name}, {"params", values}}) + '\n';

    std::error_code missing;
    // Any error from file_size is taken as a file that is not there yet. Otherwise the limit is
    // checked before writing: 2,097,100 bytes plus a 60-byte line exceeds 2,097,152, so the file
    // is renamed and the append below starts a new one.
    const auto size = std::filesystem::file_size(path_, missing);
    if (missing) {
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
    } else if (size + line.size() > kMaxBytes) {
        std::filesystem::rename(path_, path_ + ".old");
    }
    if (!(std::ofstream(path_, std::ios::app) << line << std::flush)) throw std::runtime_error("cannot write " + path_);
}

std::shared_ptr<const AppServices::DependencyTask> StandInAppServices::CheckAndFixDependencies() {
    auto task = std::make_shared<DependencyTask>();
    // The caller holds this same task and sees it change; a stall never fills it in.
    dispatcher_.Answer(checking, [task](bool worked) { *task = {.isCompleted = true, .isAvailable = worked}; });
    return task;
}

void StandInAttribution::Start(const Settings&, std::function<void(const std::string&)> onAppOpen) {
    onAppOpen_ = std::move(onAppOpen);
}

void StandInAttribution::ReceiveLink(const std::string& data) {
    // onAppOpen_ is looked up when the answer runs, so what counts is whether Start has been
    // called by then.
    dispatcher_.Answer(linking, [this, data](bool worked) {
        if (worked && onAppOpen_) onAppOpen_(data);
    });
}

}  // namespace kolbrix
