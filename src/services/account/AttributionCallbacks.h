#pragma once

#include "engine/scene/Component.h"
#include "platform/Analytics.h"

namespace kolbrix {

/// Starts the attribution service and passes on the links that open the app. It lasts the whole run.
class AttributionCallbacks : public Component {
public:
    /// A deep link's data. It may hold tokens: never log it.
    static inline Event<const std::string&> SendData;

    /// The key and the app id are taken from the services' settings.
    Attribution::Settings settings;

private:
    void Start() override;
};

}  // namespace kolbrix
