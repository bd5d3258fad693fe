#pragma once

#include "engine/net/Http.h"
#include "engine/net/JsonView.h"

namespace kolbrix {

/// The two shapes in which the stand-in servers answer.
HttpResponse JsonAnswer(const nlohmann::ordered_json& body);
HttpResponse Refusal(int status, const std::string& reason);

/// A fresh token that needs no escaping.
std::string NewToken();

}  // namespace kolbrix
