#pragma once

#include <map>

#include "platform/Analytics.h"
#include "platform/standins/Dispatcher.h"

namespace kolbrix {

/// A sink that appends one line of JSON, {"event": name, "params": {...}}, for each event. A full
/// file is set aside as "<name>.old", replacing the one before it.
class EventLog final : public EventSink {
public:
    static constexpr std::size_t kMaxBytes = 2 << 20;

    explicit EventLog(std::string path) : path_(std::move(path)) {}

    void Report(const std::string& name, const EventParams& params) override;

    const std::string& Path() const { return path_; }

    /// Has Report throw, as a broken service would.
    bool fails = false;

private:
    std::string path_;
};

/// App services whose events go to an EventLog.
class StandInAppServices final : public AppServices {
public:
    explicit StandInAppServices(std::string path) : log(std::move(path)) {}

    void Report(const std::string& name, const EventParams& params) override { log.Report(name, params); }
    std::shared_ptr<const DependencyTask> CheckAndFixDependencies() override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }

    void Advance(float seconds) { dispatcher_.Advance(seconds); }

    EventLog log;
    Conduct checking;
    bool isCollecting = false;
    std::map<std::string, std::string> userProperties;

private:
    Dispatcher dispatcher_;
};

/// Attribution whose events go to an EventLog, and through which deep links enter the game.
class StandInAttribution final : public Attribution {
public:
    explicit StandInAttribution(std::string path) : log(std::move(path)) {}

    void Report(const std::string& name, const EventParams& params) override { log.Report(name, params); }
    void Start(const Settings& settings, std::function<void(const std::string&)> onAppOpen) override;

    /// A deep link opens the app. One that comes before Start is lost.
    void ReceiveLink(const std::string& data);
    void Advance(float seconds) { dispatcher_.Advance(seconds); }

    EventLog log;
    Conduct linking;

private:
    Dispatcher dispatcher_;
    std::function<void(const std::string&)> onAppOpen_;
};

}  // namespace kolbrix
