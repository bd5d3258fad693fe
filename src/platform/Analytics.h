#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kolbrix {

using EventValue = std::variant<int, float, bool, std::string>;
/// An event's parameters, in the order in which they are sent.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

/// Takes analytics events. Nothing waits for it; it throws when it cannot take one.
class EventSink {
public:
    virtual ~EventSink() = default;

    virtual void Report(const std::string& name, const EventParams& params) = 0;
};

/// The app-services analytics, which must check the device before it collects anything.
class AppServices : public EventSink {
public:
    struct DependencyTask {
        bool isCompleted = false;
        bool isAvailable = false;
    };

    virtual std::shared_ptr<const DependencyTask> CheckAndFixDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

/// The attribution service: takes in-app events, and reports the links that open the app.
class Attribution : public EventSink {
public:
    struct Settings {
        std::string appKey;
        std::string appId;
        bool debugLog = false;
        bool wantsConversionData = false;
    };

    /// `onAppOpen` gets the data of each deep link, on the main thread. It may hold tokens: never log it.
    virtual void Start(const Settings& settings, std::function<void(const std::string& data)> onAppOpen) = 0;
};

}  // namespace kolbrix
