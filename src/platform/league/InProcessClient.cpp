/*
 * Answers requests from a function, after a delay that the dispatcher counts. Send settles the
 * outcome at once, but the server runs only when the answer falls due.
 */
#include "platform/league/InProcessClient.h"

namespace kolbrix {

std::shared_ptr<const HttpCall> InProcessClient::Send(HttpRequest request) {
    Conduct chosen = conduct(request);
    // A delay of 30 under a limit of 10 becomes a time-out at 10; a delay equal to the limit is
    // still served.
    if (chosen.outcome == Conduct::Stalls || chosen.delay > request.timeLimit) {
        chosen = {Conduct::Stalls, request.timeLimit};
    }
    auto call = std::make_shared<HttpCall>();
    // Holds the call weakly: if the caller has dropped it by then, the server is never run.
    dispatcher_.After(chosen.delay, [this, chosen, request = std::move(request), awaited = std::weak_ptr(call)] {
        if (const auto live = awaited.lock()) *live = {.isDone = true, .response = Serve(request, chosen.outcome)};
    });
    return call;
}

HttpResponse InProcessClient::Serve(const HttpRequest& request, Conduct::Outcome outcome) const {
    if (outcome == Conduct::Stalls) return {.transportError = "Timed out"};
    if (outcome == Conduct::Fails) return {.transportError = "Connection refused"};
    HttpResponse response = server(request);
    if (response.body.size() > kMaxAnswerBytes) return {.transportError = "Answer too large"};
    return response;
}

}  // namespace kolbrix
